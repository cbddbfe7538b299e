#pragma once
// A one-time signal a coroutine can await: the handler of a queued method awaits the moment
// its job has run. Completing before anyone waits is remembered; a waiter whose coroutine is
// destroyed is forgotten.

#include <coroutine>
#include <memory>

namespace vantor {

class Completion {
    struct State {
        bool done = false;
        std::coroutine_handle<> waiter;
    };

public:
    void complete() const {
        state_->done = true;
        if (auto waiter = std::exchange(state_->waiter, {})) waiter.resume();
    }
    bool done() const { return state_->done; }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<State> state) : state_(std::move(state)) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter() {
            if (suspended_ && !state_->done) state_->waiter = {};
        }
        bool await_ready() const noexcept { return state_->done; }
        void await_suspend(std::coroutine_handle<> waiter) noexcept {
            suspended_ = true;
            state_->waiter = waiter;
        }
        void await_resume() const noexcept {}

    private:
        std::shared_ptr<State> state_;
        bool suspended_ = false;
    };

    Awaiter operator co_await() const noexcept { return Awaiter(state_); }

private:
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace vantor
