// Where the HUD goes for a caret, a window or neither, near and over the work area's edges.

#include "host/common/hud_placement.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(HudPlacement, FollowsTheCaretTheWindowOrTheWorkAreaAndStaysInside) {
    const HudRect area{0, 0, 1280, 800};
    struct Case {
        const char* name;
        HudPlacementInput in;
        HudPlacement out;
    };
    const Case cases[] = {
        {"under the caret",
         {200, 40, 1.0, HudRect{500, 300, 2, 18}, HudRect{100, 100, 800, 600}, area},
         {401, 326, "caret"}},
        {"scaled gap under the caret",
         {200, 40, 1.5, HudRect{500, 300, 2, 18}, std::nullopt, area},
         {401, 330, "caret"}},
        {"above a caret near the bottom",
         {200, 40, 1.0, HudRect{500, 760, 2, 18}, std::nullopt, area},
         {401, 712, "caretAbove"}},
        {"an empty caret counts as none",
         {200, 40, 1.0, HudRect{500, 300, 0, 0}, HudRect{100, 100, 800, 600}, area},
         {400, 600, "window"}},
        {"low in the window",
         {200, 40, 1.0, std::nullopt, HudRect{100, 100, 800, 600}, area},
         {400, 600, "window"}},
        {"a one-pixel window counts as none",
         {200, 40, 1.0, std::nullopt, HudRect{100, 100, 1, 600}, area},
         {540, 640, "workArea"}},
        {"low on the work area", {200, 40, 1.0, std::nullopt, std::nullopt, area}, {540, 640, "workArea"}},
        {"clamped at the left edge",
         {200, 40, 1.0, HudRect{10, 300, 2, 18}, std::nullopt, area},
         {8, 326, "caret"}},
        {"clamped at the right edge",
         {200, 40, 1.0, HudRect{1275, 300, 2, 18}, std::nullopt, area},
         {1072, 326, "caret"}},
        {"clamped at the top",
         {200, 40, 1.0, HudRect{500, 20, 2, 10}, std::nullopt, HudRect{0, 0, 1280, 60}},
         {401, 8, "caretAbove"}},
        {"wider than the work area: the right bound wins",
         {1300, 40, 1.0, std::nullopt, std::nullopt, area},
         {-28, 640, "workArea"}},
        {"work area of a second screen",
         {200, 40, 1.0, std::nullopt, std::nullopt, HudRect{1280, 0, 1920, 1080}},
         {2140, 920, "workArea"}},
    };
    for (const Case& c : cases) EXPECT_EQ(placeHud(c.in), c.out) << c.name;
}

}  // namespace
}  // namespace vantor
