#pragma once
// The window's look in the light and the dark theme, as one style sheet.

#include <QString>
#include <string>

namespace vantor::ui {

class WindowStyle {
public:
    // "dark" is dark, "light" light; anything else follows the system's palette.
    static bool isDark(const std::string& themeModeKey);
    static QString sheet(bool dark);
};

}  // namespace vantor::ui
