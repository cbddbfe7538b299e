/*
 * Feeds a time-ordered queue from any thread and empties it on the Qt thread. post and startTimer
 * push an entry under the mutex and call wake(), which queues one runDue() call with Qt; runDue()
 * runs what is due, then wakes itself again or arms a timer.
 */
#include "app_ui_kit/qt_event_loop.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <algorithm>

namespace vantor::ui {

namespace {

// Qt's events get their turn after this many entries even when more are due at once.
constexpr int kEntriesPerTurn = 256;

}  // namespace

struct QtEventLoop::Pump {
    QObject context;
    QTimer nextDue;
};

QtEventLoop::QtEventLoop() : origin_(std::chrono::steady_clock::now()), pump_(std::make_unique<Pump>()) {
    pump_->nextDue.setSingleShot(true);
    pump_->nextDue.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pump_->nextDue, &QTimer::timeout, &pump_->context, [this] { runDue(); });
}

// Spawned tasks go first, while the queue and the pump still exist.
QtEventLoop::~QtEventLoop() {
    destroySpawnedTasks();
    pump_->nextDue.stop();
    queue_.discardAll(mutex_);
}

std::int64_t QtEventLoop::nowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - origin_)
        .count();
}

void QtEventLoop::post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queue_.push(nowMs(), std::move(work));
    }
    wake();
}

runtime::TimerId QtEventLoop::startTimer(std::int64_t delayMs, std::function<void()> callback) {
    runtime::TimerId id;
    {
        std::lock_guard lock(mutex_);
        id = queue_.push(nowMs() + std::max<std::int64_t>(delayMs, 0), std::move(callback));
    }
    wake();
    return id;
}

void QtEventLoop::cancelTimer(runtime::TimerId id) {
    std::lock_guard lock(mutex_);
    queue_.cancel(id);
}

// The queued connection moves the call to the Qt thread and, even when already there, keeps the
// work from running inside post().
void QtEventLoop::wake() {
    if (wakePending_.exchange(true)) return;
    QMetaObject::invokeMethod(
        &pump_->context, [this] { runDue(); }, Qt::QueuedConnection);
}

void QtEventLoop::runDue() {
    // Cleared before the queue is read: an entry pushed from now on asks for a new run instead of
    // being missed.
    wakePending_ = false;
    std::unique_lock lock(mutex_);
    for (int ran = 0; ran < kEntriesPerTurn; ++ran) {
        auto entry = queue_.popDue(nowMs());
        if (!entry) break;
        // The callback may post or cancel, which takes this same non-recursive mutex and would
        // deadlock.
        lock.unlock();
        entry->second();
        entry.reset();  // captures die outside the lock too
        lock.lock();
    }
    lock.unlock();
    std::optional<std::int64_t> next;
    {
        std::lock_guard lock(mutex_);
        next = queue_.nextDueMs();
    }
    if (!next) {
        pump_->nextDue.stop();
        return;
    }
    const std::int64_t wait = std::max<std::int64_t>(*next - nowMs(), 0);
    if (wait == 0) {
        wake();
        return;
    }
    // The cap of one day, 86,400,000 ms, keeps the wait within int. A longer wait just fires
    // early, finds nothing due and is armed again.
    pump_->nextDue.start(static_cast<int>(std::min<std::int64_t>(wait, 24LL * 3600 * 1000)));
}

}  // namespace vantor::ui
