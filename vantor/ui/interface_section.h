#pragma once
// Theme and language. "System" removes the stored language, so the system's one applies.

#include "app_ui_kit/screen_page.h"

namespace vantor::ui {

class MainWindow;

class InterfaceSection : public ScreenPage {
public:
    explicit InterfaceSection(MainWindow& window);
};

}  // namespace vantor::ui
