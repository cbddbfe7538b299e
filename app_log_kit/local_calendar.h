#pragma once
// The platform's thread-safe conversion of a time to local calendar fields.

#include <ctime>

namespace vantor {

std::tm localCalendarTime(std::time_t seconds);

}  // namespace vantor
