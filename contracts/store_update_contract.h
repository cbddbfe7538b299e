#pragma once
// "app_ui_kit/store_update": the installed store package's version, the store's newer one, and
// starting its installation. Errors carry a code below and a failure text.

#include <string_view>

namespace vantor::contracts::store_update {

inline constexpr std::string_view kChannel = "app_ui_kit/store_update";

namespace method {
inline constexpr const char* packageVersion = "packageVersion";  // -> "1.2.3.4"
inline constexpr const char* check = "check";                    // -> {version}
inline constexpr const char* start = "start";                    // -> null once the install started
}  // namespace method

namespace key {
inline constexpr const char* version = "version";
}  // namespace key

namespace error {
inline constexpr const char* noPackage = "no_package";
inline constexpr const char* checkFailed = "check_failed";
inline constexpr const char* noUpdates = "no_updates";
inline constexpr const char* startFailed = "start_failed";
}  // namespace error

}  // namespace vantor::contracts::store_update
