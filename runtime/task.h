#pragma once
// Task<T>: a lazily started C++20 coroutine. Nothing runs until the task is awaited (or
// spawned); its result or exception reaches the awaiter. A task remembers the loop it runs
// on (inherited from its awaiter, or given to spawn), which is where sleepFor and
// withTimeout take their timers from. Destroying a suspended task destroys its frame, and
// with it every awaiter it holds, which cancel their timers and pending replies.
//
// Two rules for writing coroutines here:
// * A coroutine lambda keeps what it uses in parameters, not captures: the closure object is
//   usually gone before the coroutine finishes (`spawn(loop, [](T* x) -> Task<void> {...}(x))`).
// * No brace-initialised temporary (`Args{a, b}`, `{a, b}`, `Value::Map{{...}}`) inside a
//   co_await expression: GCC 12 destroys such a temporary twice or refuses to compile it. Build
//   it in a local variable first and await with the variable.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "runtime/event_loop.h"

namespace runtime {

template <class T = void>
class Task;

// Thrown to the awaiter of withTimeout when the task did not finish in time.
class TimeoutError : public std::runtime_error {
public:
    explicit TimeoutError(std::int64_t ms)
        : std::runtime_error("timed out after " + std::to_string(ms) + " ms"), ms_(ms) {}
    std::int64_t ms() const { return ms_; }

private:
    std::int64_t ms_;
};

namespace detail {

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    EventLoop* loop = nullptr;
    std::exception_ptr error;

    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            if (auto next = self.promise().continuation) return next;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <class U = T>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
    T take() {
        if (error) std::rethrow_exception(error);
        return std::move(*value);
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void take() {
        if (error) std::rethrow_exception(error);
    }
};

// The loop of the coroutine that awaits, when it is one of ours.
template <class P>
EventLoop* loopOf(std::coroutine_handle<P> awaiting) {
    if constexpr (requires { awaiting.promise().loop; }) {
        return awaiting.promise().loop;
    } else {
        return nullptr;
    }
}

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return handle_ && handle_.done(); }

    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return !handle || handle.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept {
            handle.promise().continuation = awaiting;
            if (!handle.promise().loop) handle.promise().loop = detail::loopOf(awaiting);
            return handle;
        }
        T await_resume() {
            if (!handle) throw std::logic_error("awaited an empty task");
            return handle.promise().take();
        }
    };
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }
    Awaiter operator co_await() & noexcept { return Awaiter{handle_}; }

    // For the runtime's own drivers: binds the task to a loop before it starts.
    void bindLoop(EventLoop& loop) {
        if (handle_) handle_.promise().loop = &loop;
    }
    Handle handle() const { return handle_; }

private:
    void reset() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }
    Handle handle_;
};

namespace detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

}  // namespace detail

// The loop the awaiting task runs on: `EventLoop& loop = co_await currentLoop();`.
struct CurrentLoopAwaiter {
    EventLoop* loop = nullptr;
    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> awaiting) {
        loop = detail::loopOf(awaiting);
        if (!loop) throw std::logic_error("task is not bound to a loop");
        return false;  // resume at once
    }
    EventLoop& await_resume() const noexcept { return *loop; }
};
inline CurrentLoopAwaiter currentLoop() {
    return {};
}

// Suspends for `ms` on the loop's clock. Destroying the suspended task cancels the timer.
class SleepAwaiter {
public:
    SleepAwaiter(EventLoop* loop, std::int64_t ms) : loop_(loop), ms_(ms) {}
    SleepAwaiter(const SleepAwaiter&) = delete;
    SleepAwaiter& operator=(const SleepAwaiter&) = delete;
    ~SleepAwaiter() {
        if (armed_) loop_->cancelTimer(timer_);
    }

    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        if (!loop_) loop_ = detail::loopOf(awaiting);
        if (!loop_) throw std::logic_error("sleepFor outside a task bound to a loop");
        armed_ = true;
        timer_ = loop_->startTimer(ms_, [this, awaiting] {
            armed_ = false;
            awaiting.resume();
        });
    }
    void await_resume() const noexcept {}

private:
    EventLoop* loop_;
    std::int64_t ms_;
    TimerId timer_ = 0;
    bool armed_ = false;
};

inline SleepAwaiter sleepFor(std::int64_t ms) {
    return SleepAwaiter(nullptr, ms);
}
inline SleepAwaiter sleepFor(EventLoop& loop, std::int64_t ms) {
    return SleepAwaiter(&loop, ms);
}

namespace detail {

// Runs the awaited task in a driver coroutine and races it against a timer. When the timer
// wins, the driver (and the task inside it) is destroyed, which cancels whatever it waits for.
template <class T>
class TimeoutAwaiter {
public:
    TimeoutAwaiter(Task<T> task, std::int64_t ms) : task_(std::move(task)), ms_(ms) {}
    TimeoutAwaiter(const TimeoutAwaiter&) = delete;
    TimeoutAwaiter& operator=(const TimeoutAwaiter&) = delete;
    ~TimeoutAwaiter() {
        if (armed_) loop_->cancelTimer(timer_);
    }

    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) {
        loop_ = loopOf(awaiting);
        if (!loop_) throw std::logic_error("withTimeout outside a task bound to a loop");
        driver_ = drive(std::move(task_), this);
        driver_.bindLoop(*loop_);
        driver_.handle().promise().continuation = awaiting;
        armed_ = true;
        timer_ = loop_->startTimer(ms_, [this, awaiting] {
            armed_ = false;
            timedOut_ = true;
            driver_ = Task<void>();
            awaiting.resume();
        });
        return driver_.handle();
    }
    T await_resume() {
        if (armed_) {
            armed_ = false;
            loop_->cancelTimer(timer_);
        }
        if (timedOut_) throw TimeoutError(ms_);
        if (error_) std::rethrow_exception(error_);
        if constexpr (!std::is_void_v<T>) return std::move(*value_);
    }

private:
    static Task<void> drive(Task<T> task, TimeoutAwaiter* self) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
            } else {
                self->value_.emplace(co_await std::move(task));
            }
        } catch (...) {
            self->error_ = std::current_exception();
        }
    }

    using Stored = std::conditional_t<std::is_void_v<T>, char, T>;
    Task<T> task_;
    std::int64_t ms_;
    EventLoop* loop_ = nullptr;
    Task<void> driver_;
    TimerId timer_ = 0;
    bool armed_ = false;
    bool timedOut_ = false;
    std::optional<Stored> value_;
    std::exception_ptr error_;
};

}  // namespace detail

// Awaits the task for at most `ms` on the loop's clock; throws TimeoutError after that, and
// the unfinished task is destroyed (its timers and pending replies are cancelled).
template <class T>
Task<T> withTimeout(Task<T> task, std::int64_t ms) {
    co_return co_await detail::TimeoutAwaiter<T>(std::move(task), ms);
}

}  // namespace runtime
