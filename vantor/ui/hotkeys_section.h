#pragma once
// The five hotkeys, each row opening the picker for its action.

#include "app_ui_kit/observable_binding.h"
#include "app_ui_kit/screen_page.h"

namespace vantor::ui {

class MainWindow;

class HotkeysSection : public ScreenPage {
public:
    explicit HotkeysSection(MainWindow& window);

private:
    ObservableBinding bindings_;
};

}  // namespace vantor::ui
