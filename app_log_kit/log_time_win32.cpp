// Local calendar time on Windows.
#include <ctime>

#include "app_log_kit/local_calendar.h"

namespace vantor {

std::tm localCalendarTime(std::time_t seconds) {
    std::tm local{};
    localtime_s(&local, &seconds);
    return local;
}

}  // namespace vantor
