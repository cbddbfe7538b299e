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
        : time_(time),
          level_(level),
          label_(std::move(label)),
          message_(std::move(message)),
          error_(std::move(error)),
          stack_(std::move(stack)) {}

    const LogTime& time() const { return time_; }
    AppLogLevel level() const { return level_; }
    const std::string& label() const { return label_; }
    const std::string& message() const { return message_; }
    const std::optional<std::string>& error() const { return error_; }
    const std::optional<std::string>& stack() const { return stack_; }

    // The message, then a line feed and the error when there is one, then a line feed and the
    // stack when there is one.
    std::string fullText() const {
        std::string text = message_;
        if (error_) text += "\n" + *error_;
        if (stack_) text += "\n" + *stack_;
        return text;
    }

    bool operator==(const LogEntry&) const = default;

private:
    LogTime time_;
    AppLogLevel level_;
    std::string label_;
    std::string message_;
    std::optional<std::string> error_;
    std::optional<std::string> stack_;
};

}  // namespace vantor
