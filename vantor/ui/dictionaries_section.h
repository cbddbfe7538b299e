#pragma once
// The three lists with their sizes, and Save and Load for all three in one file.

#include <string>

#include "app_ui_kit/observable_binding.h"
#include "app_ui_kit/screen_page.h"

namespace vantor::ui {

class MainWindow;

class DictionariesSection : public ScreenPage {
public:
    explicit DictionariesSection(MainWindow& window);

    // The ends of the two flows, after the file dialogs: write the lists to `path` (".vtd"
    // added when missing), or read `path` and, once the user confirms, merge it into the lists.
    void exportTo(const std::string& path);
    void importFrom(const std::string& path);

private:
    void chooseExportFile_();
    void chooseImportFile_();

    MainWindow& window_;
    ObservableBinding bindings_;
};

}  // namespace vantor::ui
