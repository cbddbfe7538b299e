#pragma once
// Thrown when a reply comes after its action was given up: nothing more may be typed for it.

#include <stdexcept>

namespace vantor {

class ActionAbandoned : public std::runtime_error {
public:
    ActionAbandoned() : std::runtime_error("given up after the time-out") {}
};

}  // namespace vantor
