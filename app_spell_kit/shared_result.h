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
    explicit SharedResult(runtime::EventLoop& loop) : _state(std::make_shared<State>(loop)) {}

    static SharedResult ready(runtime::EventLoop& loop, T value) {
        SharedResult result(loop);
        result._state->value.emplace(std::move(value));
        return result;
    }

    bool done() const { return _state->value.has_value(); }
    const T* peek() const { return _state->value ? &*_state->value : nullptr; }

    // The first value wins; later calls are ignored.
    void set(T value) {
        if (_state->value) return;
        _state->value.emplace(std::move(value));
        for (const Waiter& waiter : _state->waiters) {
            std::weak_ptr<State> weak = _state;
            _state->loop.post([weak, id = waiter.id] {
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

    bool sameAs(const SharedResult& other) const { return _state == other._state; }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<typename SharedResult::State> state) : _state(std::move(state)) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter() {
            if (_id) std::erase_if(_state->waiters, [this](const Waiter& w) { return w.id == *_id; });
        }
        bool await_ready() const noexcept { return _state->value.has_value(); }
        void await_suspend(std::coroutine_handle<> awaiting) {
            _id = ++_state->lastId;
            _state->waiters.push_back({*_id, awaiting});
        }
        T await_resume() {
            _id.reset();
            if (!_state->value) throw std::logic_error("shared result resumed without a value");
            return *_state->value;
        }

    private:
        std::shared_ptr<typename SharedResult::State> _state;
        std::optional<std::uint64_t> _id;
    };

    Awaiter operator co_await() const { return Awaiter(_state); }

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

    std::shared_ptr<State> _state;
};

}  // namespace vantor
