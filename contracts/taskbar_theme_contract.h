#pragma once
// "vantor/taskbar_theme": an event stream of one boolean, true while the taskbar is light. The
// host sends the value when app starts listening and then on each change.

#include <string_view>

namespace vantor::contracts::taskbar_theme {

inline constexpr std::string_view kChannel = "vantor/taskbar_theme";

}  // namespace vantor::contracts::taskbar_theme
