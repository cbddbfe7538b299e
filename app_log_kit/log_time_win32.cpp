// LogTime::localNow on Windows.
#include <chrono>
#include <ctime>

#include "app_log_kit/log_time.h"

namespace vantor {

LogTime LogTime::localNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_s(&local, &seconds);
    const auto micros = duration_cast<microseconds>(now.time_since_epoch()).count() % 1'000'000;
    return {local.tm_year + 1900,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec,
            static_cast<int>(micros < 0 ? micros + 1'000'000 : micros)};
}

}  // namespace vantor
