// Password fields and the caret through a real AT-SPI bus: a private session bus, the AT-SPI
// launcher it starts, and the Qt line edit with its accessibility on, as a plain field and as
// a password field. One case per test program run (AT-SPI's connection lives as long as the
// process), which is how CTest runs them.

#include <gtest/gtest.h>
#include <signal.h>

#include <sstream>

#include "host/x11/tests/x11_harness.h"

namespace vantor::x11::testing {
namespace {

using runtime::Value;

class X11AccessibilityTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        harness_ = std::make_unique<X11Harness>(
            X11Harness::userConfig(), HarnessOptions{.accessibilityBus = true, .passwordField = GetParam()});
        if (!harness_->problem().empty()) GTEST_SKIP() << harness_->problem();
    }
    void TearDown() override { harness_.reset(); }

    X11Harness& h() { return *harness_; }
    std::optional<HudRect> caret() {
        std::optional<HudRect> rect;
        h().onLoop([&] { rect = h().desktop->windows().focusedCaret(); });
        return rect;
    }
    // The caret once it is known and stands right of `afterX`.
    std::optional<HudRect> caretRightOf(int afterX) {
        std::optional<HudRect> rect;
        X11Harness::waitUntil([&] { return (rect = caret()) && rect->x > afterX; });
        return rect;
    }
    HudRect fieldGeometry() {
        std::istringstream words(h().peer("geometry"));
        HudRect field;
        words >> field.x >> field.y >> field.width >> field.height;
        return field;
    }
    bool journalSaysNoCheck() {
        for (const auto& e : h().events())
            if (e.stringEntry("message") == X11Desktop::kNoPasswordCheck) return true;
        return false;
    }

    std::unique_ptr<X11Harness> harness_;
};

TEST_P(X11AccessibilityTest, PasswordFieldIsToldApartAndTheCaretFollowsTheTyping) {
    const bool password = GetParam();
    h().user->typeUs(U"abc");
    ASSERT_TRUE(X11Harness::waitUntil([&] { return h().fieldText() == "abc"; }));
    // Once the caret is read the reader sees the field: its answer is the field's own.
    const std::optional<HudRect> first = caretRightOf(-1);
    ASSERT_TRUE(first);
    const CallResult answer = h().call("isPasswordFieldFocused");
    EXPECT_EQ(answer.error, "");
    EXPECT_EQ(answer.value, Value(password));

    const HudRect field = fieldGeometry();
    EXPECT_GE(first->x, field.x);
    EXPECT_LE(first->right(), field.right());
    EXPECT_GE(first->y, field.y);
    EXPECT_LE(first->bottom(), field.bottom());
    EXPECT_GT(first->height, 0);

    h().user->typeUs(U"defgh");
    ASSERT_TRUE(X11Harness::waitUntil([&] { return h().fieldText() == "abcdefgh"; }));
    if (password) {
        // A password field does not say where its characters are: the HUD goes by the field.
        EXPECT_EQ(caret(), first);
    } else {
        const std::optional<HudRect> later = caretRightOf(first->x);
        ASSERT_TRUE(later);
        EXPECT_GT(later->x, first->x);
        EXPECT_LE(later->right(), field.right());
    }

    // The HUD goes by the caret, and the journal has nothing to regret.
    ASSERT_EQ(h().call("showHud", {{"text", Value("ghbdtn → привет")}}).error, "");
    std::string reason;
    h().onLoop([&] { reason = h().desktop->hints().placement().reason; });
    EXPECT_TRUE(reason == "caret" || reason == "caretAbove") << reason;
    EXPECT_FALSE(journalSaysNoCheck());
}

// A program that stops answering (here: stopped by a signal) must not hold up the host: the
// check gives up after a short wait and says it failed (app then edits as if it were no
// password field), asks again only after a while, and answers again once the program does.
TEST_P(X11AccessibilityTest, AHungProgramIsReportedAsAFailedCheckAndAskedAgainLater) {
    h().user->typeUs(U"abc");
    ASSERT_TRUE(X11Harness::waitUntil([&] { return h().fieldText() == "abc"; }));
    ASSERT_TRUE(caretRightOf(-1));
    kill(h().linePeer->pid(), SIGSTOP);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(h().call("isPasswordFieldFocused").error, "check_failed") << i;
    kill(h().linePeer->pid(), SIGCONT);
    CallResult answer;
    EXPECT_TRUE(
        X11Harness::waitUntil([&] { return (answer = h().call("isPasswordFieldFocused")).error.empty(); }));
    EXPECT_EQ(answer.value, Value(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Fields, X11AccessibilityTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Password") : std::string("Plain");
                         });

}  // namespace
}  // namespace vantor::x11::testing
