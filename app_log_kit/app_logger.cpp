#include "app_log_kit/app_logger.h"

#include <iostream>
#include <memory>

#include "app_log_kit/print_classifier.h"
#include "vantor/settings/store/prefs_store.h"

namespace vantor {

AppLogger::AppLogger(runtime::EventLoop& loop, LogFileSink::FolderResolver resolveFolder, Clock clock)
    : _loop(loop), _clock(std::move(clock)), _sink(loop, std::move(resolveFolder)) {}

AppLogger::~AppLogger() {
    if (_capturing) runtime::setDebugPrintSink(std::move(_previousSink));
}

std::optional<std::string> AppLogger::restoreEnabled(PrefsStore& prefs) {
    _prefs = &prefs;
    try {
        _enabled.set(prefs.getBool(kEnabledKey).value_or(true));
        return std::nullopt;
    } catch (const std::exception& e) {
        return e.what();
    }
}

void AppLogger::setEnabled(bool value) {
    if (!_enabled.set(value)) return;
    if (_prefs) _prefs->setBool(kEnabledKey, value);
}

void AppLogger::log(std::string message) {
    add(LogEntry(_clock(), AppLogLevel::info, "log", std::move(message)));
}

void AppLogger::error(std::string label, std::string message, std::optional<std::string> error,
                      std::optional<std::string> stack) {
    add(LogEntry(_clock(), AppLogLevel::error, std::move(label), std::move(message), std::move(error),
                 std::move(stack)));
}

void AppLogger::add(LogEntry entry) {
    if (_entryCallback) _entryCallback(entry);
    if (!_enabled.value()) return;
    _record(std::move(entry));
}

void AppLogger::_record(LogEntry entry) {
    if (!_replaying) _sink.append(entry);
    _store.add(std::move(entry));
}

void AppLogger::addPrinted(std::string_view line, std::string_view defaultLabel) {
    if (!_enabled.value()) return;
    _record(LogEntry(_clock(), PrintClassifier::levelOf(line), PrintClassifier::labelOf(line, defaultLabel),
                     std::string(line)));
}

std::size_t AppLogger::replayPersisted() {
    std::vector<LogEntry> entries = _sink.replayTail();
    const std::size_t count = entries.size();
    _replaying = true;
    _store.addAll(std::move(entries));
    _replaying = false;
    return count;
}

void AppLogger::capturePrints(std::string defaultLabel) {
    if (_capturing) return;
    _capturing = true;
    _loopThread = std::this_thread::get_id();
    auto label = std::make_shared<const std::string>(std::move(defaultLabel));
    // The previous sink is shared with the new one, which outlives nothing: the destructor
    // puts the previous one back before this object goes away.
    auto previous = std::make_shared<runtime::DebugPrintSink>();
    *previous = runtime::setDebugPrintSink([this, previous, label](std::string_view line) {
        if (*previous)
            (*previous)(line);
        else
            std::cerr << line << '\n';
        if (std::this_thread::get_id() == _loopThread) {
            addPrinted(line, *label);
        } else {
            // The journal belongs to the loop thread.
            std::weak_ptr<bool> alive = _alive;
            _loop.post([this, alive, text = std::string(line), label] {
                if (alive.lock()) addPrinted(text, *label);
            });
        }
    });
    _previousSink = *previous;
}

bool AppLogger::clear() {
    _store.clear();
    return _sink.clear();
}

}  // namespace vantor
