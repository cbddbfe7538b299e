#pragma once
// The HUD and key sounds on Windows: a dark, rounded, click-through layered pop-up near the
// caret that never takes the foreground and fades after 2.5 s; samples played from memory
// with PlaySound, the key click by the foreground window's layout.

#include <atomic>
#include <memory>
#include <string>

#include "host/common/hint_backend.h"
#include "host/common/hud_placement.h"
#include "host/win32/media_foundation_decoder.h"
#include "runtime/event_loop.h"

namespace vantor::win32 {

class Win32Hints final : public HintBackend {
public:
    static constexpr int kShowMs = 2500;
    static constexpr int kFadeStepMs = 30;
    static constexpr int kOpacity = 235;

    // Lives on `loop`'s thread, which must pump window messages.
    explicit Win32Hints(runtime::EventLoop& loop);
    ~Win32Hints() override;
    Win32Hints(const Win32Hints&) = delete;
    Win32Hints& operator=(const Win32Hints&) = delete;

    bool canShowHud() const override { return true; }
    void showHud(const std::u16string& text) override;
    bool canPlaySounds() const override { return true; }
    SoundDecoder& soundDecoder() override { return decoder_; }
    void setSoundSamples(const SoundTable& samples) override;
    void playSound(const std::string& name) override;
    void stopSound() override;
    // From the keyboard hook's thread: the layout is read there, the sample played on the loop.
    void keyClick(int vk) override;

    // For tests: the HUD window (an HWND, null before the first text), whether it shows, its
    // opacity and where the last showing placed it.
    void* hudWindow() const { return window_; }
    bool hudVisible() const;
    int opacity() const { return opacity_; }
    const HudPlacement& placement() const { return placement_; }
    const std::u16string& text() const { return text_; }

private:
    static std::intptr_t __stdcall windowProc(void* window, unsigned message, std::uintptr_t w,
                                              std::intptr_t l);
    bool create();
    void paint();
    void onTimer(std::uintptr_t id);

    runtime::EventLoop& loop_;
    MediaFoundationDecoder decoder_;
    SoundTable samples_;
    SoundImage playing_;  // kept until the next sound or stop: the player reads it in place
    void* window_ = nullptr;
    std::u16string text_;
    int opacity_ = 0;
    double scale_ = 1.0;
    HudPlacement placement_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vantor::win32
