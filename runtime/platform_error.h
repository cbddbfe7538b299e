#pragma once
// The errors a method call can end with, as the caller sees them.

#include <stdexcept>
#include <string>

#include "runtime/value.h"

namespace runtime {

// An error reply: a machine-readable code, a message and optional details.
class PlatformError : public std::runtime_error {
public:
    PlatformError(std::string code, std::string message = {}, Value details = {});

    const std::string& code() const { return code_; }
    const std::string& message() const { return message_; }
    const Value& details() const { return details_; }

    friend bool operator==(const PlatformError& a, const PlatformError& b) {
        return a.code_ == b.code_ && a.message_ == b.message_ && a.details_ == b.details_;
    }

private:
    std::string code_;
    std::string message_;
    Value details_;
};

// The other side has no handler for the channel or does not know the method. A handler
// throws it to give the not-implemented reply.
class NotImplementedError : public std::runtime_error {
public:
    NotImplementedError(std::string channel, std::string method);
    const std::string& channel() const { return channel_; }
    const std::string& method() const { return method_; }

private:
    std::string channel_;
    std::string method_;
};

}  // namespace runtime
