#pragma once
// The desktop's light and dark choices, as Windows keeps them for the current user.

#include <cstdint>
#include <optional>

namespace vantor::win32 {

// A DWORD below HKEY_CURRENT_USER "Software\Microsoft\Windows\CurrentVersion\Themes\Personalize".
std::optional<std::uint32_t> personalizeValue(const wchar_t* name);
// True while the taskbar is light ("SystemUsesLightTheme" reads 1).
bool taskbarIsLight();
// Gives `window` (an HWND) a dark title bar when apps use the dark theme; leaves it alone when
// the choice cannot be read.
void applyTitleBarTheme(void* window);

}  // namespace vantor::win32
