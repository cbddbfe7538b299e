#pragma once
// "vantor/notifications": balloon notices on the tray icon, and the click on one.

#include <cstddef>
#include <string_view>

namespace vantor::contracts::notifications {

inline constexpr std::string_view kChannel = "vantor/notifications";

namespace method {
inline constexpr const char* show = "show";        // app to host {title, body} -> bool: shown
inline constexpr const char* clicked = "clicked";  // host to app, no arguments
}  // namespace method

namespace key {
inline constexpr const char* title = "title";
inline constexpr const char* body = "body";
}  // namespace key

// What the shell keeps of each, in UTF-16 units.
inline constexpr std::size_t kTitleUnits = 63;
inline constexpr std::size_t kBodyUnits = 255;

}  // namespace vantor::contracts::notifications
