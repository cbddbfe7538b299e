/*
 * Funnels entries from direct calls and from captured prints into one private step that feeds the
 * journal file and the in-memory store. The enabled switch is tested before that step, while
 * replayed entries go straight to the store. Prints caught on another thread are posted to the
 * event loop, because this class takes no locks of its own.
 */
#include "app_log_kit/app_logger.h"

#include <iostream>
#include <memory>

#include "app_log_kit/print_classifier.h"
#include "prefs_kit/prefs_store.h"

namespace vantor {

AppLogger::AppLogger(runtime::EventLoop& loop, LogFileSink::FolderResolver resolveFolder, Clock clock)
    : loop_(loop), clock_(std::move(clock)), sink_(loop, std::move(resolveFolder)) {}

AppLogger::~AppLogger() {
    // Without a capture previousSink_ is empty, and installing it would displace a sink this
    // object never replaced.
    if (capturing_) runtime::setDebugPrintSink(std::move(previousSink_));
}

std::optional<std::string> AppLogger::restoreEnabled(PrefsStore& prefs) {
    // Kept before the read, so that setEnabled can still write the preference after a read that
    // threw.
    prefs_ = &prefs;
    try {
        enabled_.set(prefs.getBool(kEnabledKey).value_or(true));
        return std::nullopt;
    } catch (const std::exception& e) {
        return e.what();
    }
}

void AppLogger::setEnabled(bool value) {
    if (!enabled_.set(value)) return;
    if (prefs_) prefs_->setBool(kEnabledKey, value);
}

void AppLogger::log(std::string message) {
    add(LogEntry(clock_(), AppLogLevel::info, "log", std::move(message)));
}

void AppLogger::error(std::string label, std::string message, std::optional<std::string> error,
                      std::optional<std::string> stack) {
    add(LogEntry(clock_(), AppLogLevel::error, std::move(label), std::move(message), std::move(error),
                 std::move(stack)));
}

void AppLogger::add(LogEntry entry) {
    // Runs ahead of the switch, so the callback hears entries even while journaling is off.
    // Printed lines skip it, since addPrinted goes directly to record_.
    if (entryCallback_) entryCallback_(entry);
    if (!enabled_.value()) return;
    record_(std::move(entry));
}

void AppLogger::record_(LogEntry entry) {
    // The sink must read the entry before the store takes it by move.
    if (!replaying_) sink_.append(entry);
    store_.add(std::move(entry));
}

void AppLogger::addPrinted(std::string_view line, std::string_view defaultLabel) {
    if (!enabled_.value()) return;
    record_(LogEntry(clock_(), PrintClassifier::levelOf(line), PrintClassifier::labelOf(line, defaultLabel),
                     std::string(line)));
}

std::size_t AppLogger::replayPersisted() {
    std::vector<LogEntry> entries = sink_.replayTail();
    const std::size_t count = entries.size();
    replaying_ = true;
    store_.addAll(std::move(entries));
    replaying_ = false;
    return count;
}

void AppLogger::capturePrints(std::string defaultLabel) {
    // A second capture would wrap the first, and each line would be journaled twice.
    if (capturing_) return;
    capturing_ = true;
    // The calling thread is taken for the loop's thread, so this has to be called there.
    loopThread_ = std::this_thread::get_id();
    auto label = std::make_shared<const std::string>(std::move(defaultLabel));
    // The previous sink is shared with the new one, which outlives nothing: the destructor
    // puts the previous one back before this object goes away.
    auto previous = std::make_shared<runtime::DebugPrintSink>();
    *previous = runtime::setDebugPrintSink([this, previous, label](std::string_view line) {
        // The holder is filled by the assignment around this lambda, as the earlier sink is known
        // only once the new one is installed.
        if (*previous)
            (*previous)(line);
        else
            std::cerr << line << '\n';
        if (std::this_thread::get_id() == loopThread_) {
            addPrinted(line, *label);
        } else {
            // The journal belongs to the loop thread.
            std::weak_ptr<bool> alive = alive_;
            // The line is copied because its view may end with the print call. The weak pointer
            // turns the work into nothing when the logger is gone before the loop runs it.
            loop_.post([this, alive, text = std::string(line), label] {
                if (alive.lock()) addPrinted(text, *label);
            });
        }
    });
    previousSink_ = *previous;
}

bool AppLogger::clear() {
    store_.clear();
    return sink_.clear();
}

}  // namespace vantor
