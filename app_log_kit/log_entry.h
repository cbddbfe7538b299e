#pragma once
// One journal line: when, how serious, from which area, and what.

#include <optional>
#include <string>

#include "app_log_kit/app_log_level.h"
#include "app_log_kit/log_time.h"

namespace vantor {

class LogEntry {
public:
    LogEntry(LogTime time, AppLogLevel level, std::string label, std::string message,
             std::optional<std::string> error = std::nullopt, std::optional<std::string> stack = std::nullopt)
        : _time(time),
          _level(level),
          _label(std::move(label)),
          _message(std::move(message)),
          _error(std::move(error)),
          _stack(std::move(stack)) {}

    const LogTime& time() const { return _time; }
    AppLogLevel level() const { return _level; }
    const std::string& label() const { return _label; }
    const std::string& message() const { return _message; }
    const std::optional<std::string>& error() const { return _error; }
    const std::optional<std::string>& stack() const { return _stack; }

    // The message, then a line feed and the error when there is one, then a line feed and the
    // stack when there is one.
    std::string fullText() const {
        std::string text = _message;
        if (_error) text += "\n" + *_error;
        if (_stack) text += "\n" + *_stack;
        return text;
    }

    bool operator==(const LogEntry&) const = default;

private:
    LogTime _time;
    AppLogLevel _level;
    std::string _label;
    std::string _message;
    std::optional<std::string> _error;
    std::optional<std::string> _stack;
};

}  // namespace vantor
