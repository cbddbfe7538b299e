/*
 * Builds the what() texts of the two exceptions and keeps their parts for the accessors.
 */
#include "runtime/platform_error.h"

namespace runtime {

// The base is initialised first, so the strings are read before being moved from.
PlatformError::PlatformError(std::string code, std::string message, Value details)
    : std::runtime_error("PlatformError(" + code + ", " + message + ")"),
      code_(std::move(code)),
      message_(std::move(message)),
      details_(std::move(details)) {}

NotImplementedError::NotImplementedError(std::string channel, std::string method)
    : std::runtime_error("no implementation found for method " + method + " on channel " + channel),
      channel_(std::move(channel)),
      method_(std::move(method)) {}

}  // namespace runtime
