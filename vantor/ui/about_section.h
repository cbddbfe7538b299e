#pragma once
// Version, agreements, information and diagnostics (the app log, typing diagnostics and the
// log folder). Update checks come with the updater.

#include "app_ui_kit/observable_binding.h"
#include "app_ui_kit/screen_page.h"

namespace vantor::ui {

class MainWindow;

class AboutSection : public ScreenPage {
public:
    explicit AboutSection(MainWindow& window);

private:
    ObservableBinding bindings_;
};

}  // namespace vantor::ui
