#pragma once
// The three lists with their sizes.

#include "app_ui_kit/observable_binding.h"
#include "app_ui_kit/screen_page.h"

namespace vantor::ui {

class MainWindow;

class DictionariesSection : public ScreenPage {
public:
    explicit DictionariesSection(MainWindow& window);

private:
    ObservableBinding bindings_;
};

}  // namespace vantor::ui
