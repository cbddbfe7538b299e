#pragma once
// A result that many coroutines may await at once, set once by whoever produces it. Waiters
// are resumed through the loop, never inside set(); a waiter that is destroyed before its turn
// (for example by a time-out) is simply forgotten.

#include <coroutine>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "runtime/event_loop.h"

namespace vantor {

template <class T>
class SharedResult {
public:
    explicit SharedResult(runtime::EventLoop& loop) : state_(std::make_shared<State>(loop)) {}

    static SharedResult ready(runtime::EventLoop& loop, T value) {
        SharedResult result(loop);
        result.state_->value.emplace(std::move(value));
        return result;
    }

    bool done() const { return state_->value.has_value(); }
    const T* peek() const { return state_->value ? &*state_->value : nullptr; }

    // The first value wins; later calls are ignored.
    void set(T value) {
        if (state_->value) return;
        state_->value.emplace(std::move(value));
        for (const Waiter& waiter : state_->waiters) {
            std::weak_ptr<State> weak = state_;
            state_->loop.post([weak, id = waiter.id] {
                auto state = weak.lock();
                if (!state) return;
                for (auto it = state->waiters.begin(); it != state->waiters.end(); ++it) {
                    if (it->id != id) continue;
                    auto handle = it->handle;
                    state->waiters.erase(it);
                    handle.resume();
                    return;
                }
            });
        }
    }

    bool sameAs(const SharedResult& other) const { return state_ == other.state_; }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<typename SharedResult::State> state) : state_(std::move(state)) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter() {
            if (id_) std::erase_if(state_->waiters, [this](const Waiter& w) { return w.id == *id_; });
        }
        bool await_ready() const noexcept { return state_->value.has_value(); }
        void await_suspend(std::coroutine_handle<> awaiting) {
            id_ = ++state_->lastId;
            state_->waiters.push_back({*id_, awaiting});
        }
        T await_resume() {
            id_.reset();
            if (!state_->value) throw std::logic_error("shared result resumed without a value");
            return *state_->value;
        }

    private:
        std::shared_ptr<typename SharedResult::State> state_;
        std::optional<std::uint64_t> id_;
    };

    Awaiter operator co_await() const { return Awaiter(state_); }

private:
    struct Waiter {
        std::uint64_t id;
        std::coroutine_handle<> handle;
    };
    struct State {
        explicit State(runtime::EventLoop& l) : loop(l) {}
        runtime::EventLoop& loop;
        std::optional<T> value;
        std::vector<Waiter> waiters;
        std::uint64_t lastId = 0;
    };

    std::shared_ptr<State> state_;
};

}  // namespace vantor
