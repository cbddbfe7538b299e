#include "host/win32/win32_theme.h"

#include <windows.h>
// windows.h first: the headers below need its types.
#include <dwmapi.h>

namespace vantor::win32 {

namespace {

constexpr const wchar_t* kPersonalize = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
// DWMWA_USE_IMMERSIVE_DARK_MODE, which older SDK headers lack.
constexpr DWORD kDarkModeAttribute = 20;

}  // namespace

std::optional<std::uint32_t> personalizeValue(const wchar_t* name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, kPersonalize, name, RRF_RT_REG_DWORD, nullptr, &value, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

bool taskbarIsLight() {
    return personalizeValue(L"SystemUsesLightTheme") == 1u;
}

void applyTitleBarTheme(void* window) {
    const auto light = personalizeValue(L"AppsUseLightTheme");
    if (!light || !window) return;
    const BOOL dark = *light == 0 ? TRUE : FALSE;
    DwmSetWindowAttribute(static_cast<HWND>(window), kDarkModeAttribute, &dark, sizeof dark);
}

}  // namespace vantor::win32
