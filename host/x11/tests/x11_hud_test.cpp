// The HUD window on a real X server, with its timers on a virtual clock.

#include <gtest/gtest.h>

#include <cmath>

#include "host/x11/tests/window_probe.h"
#include "host/x11/tests/xvfb_server.h"
#include "host/x11/x11_hints.h"
#include "host/x11/x11_layouts.h"
#include "runtime/manual_loop.h"

namespace vantor::x11::testing {
namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;

class X11HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!server_.ok()) GTEST_SKIP() << "Xvfb did not start";
        layouts_ = std::make_unique<X11Layouts>(server_.display());
        hints_ = std::make_unique<X11Hints>(
            server_.display(), loop_, *layouts_, [](const std::string&) {}, [this] { return caret_; });
    }

    WindowFacts facts() { return probeWindow(server_.display(), hints_->hudWindow()); }
    XvfbServer server_;
    runtime::ManualLoop loop_;
    std::optional<HudRect> caret_;
    std::unique_ptr<X11Layouts> layouts_;
    std::unique_ptr<X11Hints> hints_;
};

TEST_F(X11HudTest, LongTextWrapsIntoSeveralLinesOfARoundedWindowThatLetsClicksThrough) {
    hints_->showHud(u"ghbdtn → привет");
    ASSERT_EQ(hints_->lines().size(), 1u);
    const WindowFacts one = facts();
    hints_->showHud(
        u"Слово набрано в неверной раскладке и исправлено автоматически; двойной Shift возвращает его "
        u"обратно, а Ctrl+Shift+T меняет раскладку выделенного текста");
    const int lines = static_cast<int>(hints_->lines().size());
    EXPECT_GE(lines, 3);
    const WindowFacts several = facts();
    ASSERT_TRUE(several.exists);
    // Every line as tall as the one line was, within the same margins.
    const auto scaled = [&](int length) { return static_cast<int>(std::lround(length * hints_->scale())); };
    EXPECT_EQ(several.height - 2 * scaled(9), lines * (one.height - 2 * scaled(9)));
    EXPECT_GT(several.width, one.width);
    // The box is 420 scaled pixels wide, with the margins on both sides.
    EXPECT_LE(several.width, scaled(420) + 2 * scaled(14));
    EXPECT_TRUE(several.overrideRedirect);
    EXPECT_TRUE(several.viewable);
    EXPECT_EQ(several.inputRectangles, 0);
    // Rounded corners take the bounding shape apart into many rows.
    EXPECT_GT(several.boundingRectangles, 4);
    EXPECT_EQ(several.opacity, X11Hints::kOpacity);
}

TEST_F(X11HudTest, ShowingAgainRestartsTheTimeAndTheFadeEndsWithTheWindowHidden) {
    hints_->showHud(u"first");
    loop_.advance(1000);
    hints_->showHud(u"second");
    // Past the first text's 2.5 s and its fade: the second keeps it up, fully opaque.
    loop_.advance(2000);
    EXPECT_TRUE(hints_->hudVisible());
    EXPECT_EQ(hints_->opacity(), X11Hints::kOpacity);
    EXPECT_TRUE(facts().viewable);
    EXPECT_EQ(hints_->lines(), std::vector<std::string>{"second"});
    // 2.5 s after the second text the fade has begun, 24 at a time every 30 ms.
    loop_.advance(500 + 3 * X11Hints::kFadeStepMs);
    EXPECT_TRUE(hints_->hudVisible());
    EXPECT_EQ(hints_->opacity(), X11Hints::kOpacity - 3 * X11Hints::kOpacityStep);
    EXPECT_EQ(facts().opacity, X11Hints::kOpacity - 3 * X11Hints::kOpacityStep);
    // Ten steps in all, then the window is gone from the screen.
    loop_.advance(6 * X11Hints::kFadeStepMs);
    EXPECT_TRUE(hints_->hudVisible());
    loop_.advance(X11Hints::kFadeStepMs);
    EXPECT_FALSE(hints_->hudVisible());
    EXPECT_FALSE(facts().viewable);
    EXPECT_EQ(hints_->opacity(), 0);
    // And it comes back with the next text.
    hints_->showHud(u"third");
    EXPECT_TRUE(facts().viewable);
    EXPECT_EQ(hints_->opacity(), X11Hints::kOpacity);
}

TEST_F(X11HudTest, StandsByTheCaretElseLowOnTheWorkAreaAlwaysInsideIt) {
    struct Case {
        const char* name;
        std::optional<HudRect> caret;
        std::vector<long> workArea;  // _NET_WORKAREA, none when empty
        const char* reason;
    };
    const Case cases[] = {
        {"under the caret", HudRect{600, 300, 1, 18}, {}, "caret"},
        {"above a caret at the bottom", HudRect{600, 780, 1, 18}, {}, "caretAbove"},
        {"above a caret at the bottom of the work area",
         HudRect{600, 560, 1, 18},
         {0, 30, 1280, 570},
         "caretAbove"},
        {"no caret: low on the screen", std::nullopt, {}, "workArea"},
        {"no caret: low on the work area", std::nullopt, {100, 30, 1000, 500}, "workArea"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        caret_ = c.caret;
        setRootCardinals(server_.display(), "_NET_WORKAREA", c.workArea);
        hints_->showHud(u"ghbdtn → привет");
        EXPECT_EQ(hints_->placement().reason, c.reason);
        const WindowFacts hud = facts();
        EXPECT_EQ(hud.x, hints_->placement().x);
        EXPECT_EQ(hud.y, hints_->placement().y);
        const HudRect area = c.workArea.empty()
                                 ? HudRect{0, 0, kScreenWidth, kScreenHeight}
                                 : HudRect{static_cast<int>(c.workArea[0]), static_cast<int>(c.workArea[1]),
                                           static_cast<int>(c.workArea[2]), static_cast<int>(c.workArea[3])};
        EXPECT_GE(hud.x, area.x + 8);
        EXPECT_GE(hud.y, area.y + 8);
        EXPECT_LE(hud.x + hud.width, area.right() - 8);
        EXPECT_LE(hud.y + hud.height, area.bottom() - 8);
        if (c.caret && std::string(c.reason) == "caret") {
            EXPECT_GT(hud.y, c.caret->bottom());
        }
        if (c.caret && std::string(c.reason) == "caretAbove") {
            EXPECT_LT(hud.y + hud.height, c.caret->y);
        }
    }
}

}  // namespace
}  // namespace vantor::x11::testing
