#pragma once
// The HUD on X11: an override-redirect window that takes no input (its input shape is empty,
// so clicks go through) placed near the active window, hidden again after a while. Sounds are
// not played on this desktop yet, and the backend says so.

#include <cstdint>
#include <string>

#include "host/common/hint_backend.h"
#include "host/common/one_shot_timer.h"
#include "host/x11/x11_connection.h"
#include "runtime/event_loop.h"

namespace vantor::x11 {

class X11Hints final : public HintBackend {
public:
    static constexpr int kShowMs = 2500;

    X11Hints(const std::string& displayName, runtime::EventLoop& loop);
    ~X11Hints() override;

    bool canShowHud() const override { return connection_.ok(); }
    void showHud(const std::u16string& text) override;

    bool canPlaySounds() const override { return false; }
    void setSoundSamples(const SoundSamples&) override {}
    void playSound(const std::string&) override {}
    void keyClick(int) override {}

    // The HUD window, 0 before the first text; for tests.
    unsigned long hudWindow() const { return window_; }
    bool hudVisible() const { return visible_; }

private:
    bool create();
    void hide();

    X11Connection connection_;
    OneShotTimer hideTimer_;
    unsigned long window_ = 0;
    void* fontSet_ = nullptr;
    std::string text_;
    bool visible_ = false;
};

}  // namespace vantor::x11
