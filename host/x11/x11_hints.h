#pragma once
// The HUD on X11: an override-redirect window that takes no input (its input shape is empty,
// so clicks go through) placed near the active window, hidden again after a while. Key sounds
// go through the sound server (PulseAudio or PipeWire), in the sample of the current layout.

#include <cstdint>
#include <string>

#include "host/common/hint_backend.h"
#include "host/common/layout_backend.h"
#include "host/common/one_shot_timer.h"
#include "host/linux/pulse_key_sounds.h"
#include "host/x11/x11_connection.h"
#include "runtime/event_loop.h"

namespace vantor::x11 {

class X11Hints final : public HintBackend {
public:
    static constexpr int kShowMs = 2500;

    // `diag` gets the sound server's comings and goings, on the loop.
    X11Hints(const std::string& displayName, runtime::EventLoop& loop, LayoutBackend& layouts,
             linux_host::PulseKeySounds::Diag diag);
    ~X11Hints() override;

    bool canShowHud() const override { return connection_.ok(); }
    void showHud(const std::u16string& text) override;

    bool canPlaySounds() const override { return sounds_.canPlay(); }
    SoundDecoder& soundDecoder() override { return sounds_.decoder(); }
    void setSoundSamples(const SoundTable& samples) override { sounds_.setSamples(samples); }
    void playSound(const std::string& name) override { sounds_.play(name); }
    void stopSound() override { sounds_.stop(); }
    void keyClick(int) override { sounds_.keyClick(); }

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
    linux_host::PulseKeySounds sounds_;
};

}  // namespace vantor::x11
