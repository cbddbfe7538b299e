#include "host/common/hud_placement.h"

#include <algorithm>
#include <cmath>

namespace vantor {

namespace {

constexpr int kCaretGap = 8;
constexpr int kWindowBottomGap = 60;
constexpr int kWorkAreaBottomGap = 120;
constexpr int kEdgeMargin = 8;  // unscaled

int scaled(int length, double scale) {
    return static_cast<int>(std::lround(length * scale));
}

}  // namespace

HudPlacement placeHud(const HudPlacementInput& in) {
    HudPlacement out;
    const HudRect& area = in.workArea;
    if (in.caret && in.caret->width > 0 && in.caret->height > 0) {
        const HudRect& caret = *in.caret;
        out.x = caret.x + caret.width / 2 - in.width / 2;
        out.y = caret.bottom() + scaled(kCaretGap, in.scale);
        out.reason = "caret";
        if (out.y + in.height > area.bottom()) {
            out.y = caret.y - in.height - scaled(kCaretGap, in.scale);
            out.reason = "caretAbove";
        }
    } else if (in.window && in.window->width > 1) {
        out.x = in.window->x + in.window->width / 2 - in.width / 2;
        out.y = in.window->bottom() - in.height - scaled(kWindowBottomGap, in.scale);
        out.reason = "window";
    } else {
        out.x = area.x + area.width / 2 - in.width / 2;
        out.y = area.bottom() - in.height - scaled(kWorkAreaBottomGap, in.scale);
        out.reason = "workArea";
    }
    // The upper bound wins when the HUD is wider than the work area.
    out.x = std::min(std::max(out.x, area.x + kEdgeMargin), area.right() - in.width - kEdgeMargin);
    out.y = std::min(std::max(out.y, area.y + kEdgeMargin), area.bottom() - in.height - kEdgeMargin);
    return out;
}

}  // namespace vantor
