// Which icon the tray shows, and the light-taskbar rule for its pixels.

#include "vantor/services/tray/tray_icon_choice.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

struct IconCase {
    bool attention, flashing, phaseOn, light;
    TrayIconKind kind;
};

TEST(TrayIcon, AttentionShowsSteadyOrInTheBlinksOnPhase) {
    using K = TrayIconKind;
    const IconCase cases[] = {
        {false, false, true, false, K::normal},   {false, true, true, false, K::normal},
        {true, false, true, false, K::attention}, {true, false, false, false, K::attention},
        {true, true, true, false, K::attention},  {true, true, false, false, K::normal},
        {true, true, true, true, K::attention},   {false, false, true, true, K::normal},
    };
    for (const IconCase& c : cases) {
        const TrayIconChoice choice = TrayIconRule::choose(c.attention, c.flashing, c.phaseOn, c.light);
        EXPECT_EQ(choice.kind, c.kind) << c.attention << c.flashing << c.phaseOn << c.light;
        EXPECT_EQ(choice.lightVariant, c.light);
    }
    EXPECT_EQ(TrayIconRule::assetName(K::attention), "tray_icon_windows_attention.ico");
}

struct PixelCase {
    const char* name;
    Rgba in, out;
};

TEST(TrayIcon, LightTaskbarInvertsGreysOnly) {
    const PixelCase cases[] = {
        {"white outline becomes black", {255, 255, 255, 255}, {0, 0, 0, 255}},
        {"half-transparent grey keeps its alpha", {200, 210, 220, 128}, {55, 45, 35, 128}},
        {"a spread of exactly 40 is still grey", {100, 140, 120, 255}, {155, 115, 135, 255}},
        {"a spread of 41 is a colour", {100, 141, 120, 255}, {100, 141, 120, 255}},
        {"red stays red", {0xDE, 0x3B, 0x3B, 255}, {0xDE, 0x3B, 0x3B, 255}},
        {"fully transparent stays untouched", {255, 255, 255, 0}, {255, 255, 255, 0}},
    };
    for (const PixelCase& c : cases) EXPECT_EQ(TrayIconRule::lightPixel(c.in), c.out) << c.name;
}

}  // namespace
}  // namespace vantor
