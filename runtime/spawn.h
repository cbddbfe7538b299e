#pragma once
// spawn: starts a task without awaiting it. The task runs at once up to its first suspension
// and then on the loop; an exception it lets out is printed ("[Task] ..."), never lost and
// never thrown at the caller. A task still suspended when the loop is destroyed is destroyed
// with it. Call it on the loop's thread (from elsewhere, post a call to it).

#include <coroutine>
#include <exception>

#include "runtime/event_loop.h"
#include "runtime/task.h"

namespace runtime {

namespace detail {

void reportSpawnFailure(std::exception_ptr error) noexcept;

struct DetachedPromise;

struct Detached {
    using promise_type = DetachedPromise;
    std::coroutine_handle<DetachedPromise> handle;
};

struct DetachedPromise {
    EventLoop* loop = nullptr;

    Detached get_return_object() noexcept {
        return {std::coroutine_handle<DetachedPromise>::from_promise(*this)};
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { reportSpawnFailure(std::current_exception()); }
    ~DetachedPromise() {
        if (loop) loop->releaseTask(std::coroutine_handle<DetachedPromise>::from_promise(*this));
    }
};

template <class T>
Detached runDetached(Task<T> task) {
    co_await std::move(task);
}

}  // namespace detail

template <class T>
void spawn(EventLoop& loop, Task<T> task) {
    task.bindLoop(loop);
    detail::Detached detached = detail::runDetached(std::move(task));
    detached.handle.promise().loop = &loop;
    loop.adoptTask(detached.handle);
    detached.handle.resume();
}

}  // namespace runtime
