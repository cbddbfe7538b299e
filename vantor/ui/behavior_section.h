#pragma once
// Start-up, automatic fixing, hints and key sounds. The typing-only rows come and go with
// "Auto-fix while typing"; a switch turned on explains itself in a sheet.

#include <string>
#include <utility>
#include <vector>

#include "app_ui_kit/observable_binding.h"
#include "app_ui_kit/screen_page.h"

namespace vantor::ui {

class MainWindow;

class BehaviorSection : public ScreenPage {
public:
    explicit BehaviorSection(MainWindow& window);

private:
    void fillMain_();
    void fillSounds_();
    void pickSound_(const std::string& layoutId, const std::string& layoutName);
    std::string soundTitle_(const std::string& layoutId) const;

    MainWindow& window_;
    QWidget* main_;
    QWidget* sounds_;
    std::vector<std::pair<std::string, std::string>> layouts_;
    ObservableBinding bindings_;
};

}  // namespace vantor::ui
