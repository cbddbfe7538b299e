#pragma once
// Start-up, automatic fixing, hints and key sounds. The typing-only rows come and go with
// "Auto-fix while typing"; a switch turned on explains itself in a sheet.

#include <string>
#include <utility>
#include <vector>

#include "app_ui_kit/observable_binding.h"
#include "app_ui_kit/screen_page.h"
#include "vantor/settings/sound_choice.h"

namespace vantor::ui {

class MainWindow;

class BehaviorSection : public ScreenPage {
public:
    explicit BehaviorSection(MainWindow& window);

    // A file the user chose for a layout's click: refused with a sheet unless it is WAV or
    // MP3 audio up to 1 MiB; else stored and played once.
    void useSoundFile(const std::string& layoutId, const std::string& path);

private:
    void fillMain_();
    // The administrator-window switch: a change that takes a restart is confirmed first.
    void switchAdminWindows_(bool on);
    void fillSounds_();
    void pickSound_(const std::string& layoutId, const std::string& layoutName);
    void chooseSoundFile_(const std::string& layoutId);
    void storeSound_(const std::string& layoutId, const SoundChoice& choice);
    std::string soundTitle_(const std::string& layoutId) const;

    MainWindow& window_;
    QWidget* main_;
    QWidget* sounds_;
    std::vector<std::pair<std::string, std::string>> layouts_;
    ObservableBinding bindings_;
};

}  // namespace vantor::ui
