#pragma once
// Where the HUD goes: under the caret when there is one (above it when there is no room
// below), else low in the foreground window, else low on the work area; always inside the
// work area with a small margin. A pure function, shared by every desktop.

#include <optional>
#include <string>

namespace vantor {

struct HudRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool operator==(const HudRect&) const = default;
};

struct HudPlacementInput {
    int width = 0;  // the HUD's size
    int height = 0;
    double scale = 1.0;  // the screen's DPI over 96
    std::optional<HudRect> caret;
    std::optional<HudRect> window;  // the foreground window
    HudRect workArea;
};

struct HudPlacement {
    int x = 0;
    int y = 0;
    std::string reason;  // "caret", "caretAbove", "window", "workArea"

    bool operator==(const HudPlacement&) const = default;
};

HudPlacement placeHud(const HudPlacementInput& input);

}  // namespace vantor
