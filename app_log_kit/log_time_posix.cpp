// Local calendar time on POSIX systems.
#include <ctime>

#include "app_log_kit/local_calendar.h"

namespace vantor {

std::tm localCalendarTime(std::time_t seconds) {
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace vantor
