#pragma once
// The HUD on X11: a dark, rounded override-redirect window (so it never takes the focus and
// stays above the windows the window manager stacks) whose input shape is empty, so clicks go
// through. The text is wrapped in a box of fixed width and drawn with Xft into the window's
// background, which the server repaints by itself. It stands near the caret when the
// accessibility service knows one, else low in the active window, else low on the work area;
// after a while it fades through _NET_WM_WINDOW_OPACITY (seen only where a compositor runs)
// and hides. Key sounds go through the sound server (PulseAudio or PipeWire), in the sample
// of the current layout.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/common/hint_backend.h"
#include "host/common/hud_placement.h"
#include "host/common/layout_backend.h"
#include "host/common/one_shot_timer.h"
#include "host/linux/pulse_key_sounds.h"
#include "host/x11/x11_connection.h"
#include "runtime/event_loop.h"

namespace vantor::x11 {

class X11Hints final : public HintBackend {
public:
    static constexpr int kShowMs = 2500;
    static constexpr int kFadeStepMs = 30;
    static constexpr int kOpacity = 235;
    static constexpr int kOpacityStep = 24;
    static constexpr int kBoxWidth = 420;  // scaled, like the lengths below
    static constexpr int kMarginX = 14;
    static constexpr int kMarginY = 9;
    static constexpr int kCornerDiameter = 10;

    // The caret of the focused element in screen coordinates, when one is known.
    using CaretSource = std::function<std::optional<HudRect>()>;

    // `diag` gets the sound server's comings and goings, on the loop.
    X11Hints(const std::string& displayName, runtime::EventLoop& loop, LayoutBackend& layouts,
             linux_host::PulseKeySounds::Diag diag, CaretSource caret = {});
    ~X11Hints() override;

    bool canShowHud() const override { return connection_.ok(); }
    void showHud(const std::u16string& text) override;

    bool canPlaySounds() const override { return sounds_.canPlay(); }
    SoundDecoder& soundDecoder() override { return sounds_.decoder(); }
    void setSoundSamples(const SoundTable& samples) override { sounds_.setSamples(samples); }
    void playSound(const std::string& name) override { sounds_.play(name); }
    void stopSound() override { sounds_.stop(); }
    void keyClick(int) override { sounds_.keyClick(); }

    // Lengths are multiplied by this: Xft.dpi, else the screen's own DPI, over 96.
    static double scaleFor(std::optional<double> xftDpi, int screenWidthPx, int screenWidthMm);

    // For tests: the HUD window (0 before the first text), whether it shows, its opacity, the
    // lines it shows and where it went.
    unsigned long hudWindow() const { return window_; }
    bool hudVisible() const { return visible_; }
    int opacity() const { return opacity_; }
    const std::vector<std::string>& lines() const { return lines_; }
    const HudPlacement& placement() const { return placement_; }
    double scale() const { return scale_; }

private:
    bool create();
    void openFont();
    int scaled(int length) const;
    int textWidth(std::string_view text) const;
    int lineHeight() const;
    int ascent() const;
    HudRect workArea();
    std::optional<HudRect> activeWindowRect();
    void paint(int width, int height, int textWidth);
    void shape(int width, int height);
    void applyOpacity();
    void fadeStep();
    void hide();

    X11Connection connection_;
    OneShotTimer showTimer_;
    OneShotTimer fadeTimer_;
    CaretSource caret_;
    unsigned long window_ = 0;
    void* xftFont_ = nullptr;  // XftFont, or when Xft finds none:
    void* fontSet_ = nullptr;  // an XFontSet of the core fonts
    double scale_ = 1.0;
    std::vector<std::string> lines_;
    HudPlacement placement_;
    int opacity_ = 0;
    bool visible_ = false;
    linux_host::PulseKeySounds sounds_;
};

}  // namespace vantor::x11
