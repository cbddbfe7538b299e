// The real fixer under a storm of user input: keys (words on the wrong layout among them),
// Enter and Tab, erasing, modifiers, clicks, focus and window changes, a password window, and
// time. Whatever the mix, once everything has settled: every Enter and Tab the user pressed
// reached the window exactly once, no capture or hold is left, the fixer is idle, and nothing
// the fixer typed landed in the password field.

#include <gtest/gtest.h>

#include <random>

#include "runtime/utf.h"
#include "test_support/fixer_harness.h"
#include "vantor/fixer/layout_fixer.h"

namespace vantor {
namespace {

using testing::FixerHarness;

struct StormResult {
    int userWordEnds = 0;
    int deliveredWordEnds = 0;
    bool busy = false;
    bool capturing = false;
    bool holding = false;
    std::u16string passwordText;
    std::size_t passwordLayout = 0;
};

StormResult storm(std::uint32_t seed, bool eager) {
    std::mt19937 random(seed);
    FixerHarness::Options options;
    options.latencyMs = static_cast<std::int64_t>(random() % 3);
    FixerHarness h(options);
    h.settings.setAutoConvertEager(eager);
    LayoutFixer fixer(h.fixerCollaborators());
    fixer.start();
    h.loop.advance(20);
    const std::size_t editor = h.desktop.openWindow(SimWindow{});
    SimWindow login = SimWindow::of(u"login.exe", u"Edit");
    login.passwordField = true;
    const std::size_t password = h.desktop.openWindow(login);
    h.desktop.focusWindow(editor);

    static constexpr int kKeys[] = {'G', 'H', 'B', 'D', 'T', 'N', 'V', vk::space, vk::space, vk::backspace};
    StormResult result;
    bool onPassword = false;
    const int steps = 150 + static_cast<int>(random() % 150);
    for (int step = 0; step < steps; ++step) {
        const unsigned op = random() % 100;
        if (op < 60) {
            h.desktop.pressKey(kKeys[random() % std::size(kKeys)], random() % 60);
        } else if (op < 68) {
            const int key = random() % 2 ? vk::enter : vk::tab;
            ++result.userWordEnds;
            if (random() % 3 == 0) h.desktop.keyDown(vk::shiftLeft);
            h.desktop.pressKey(key, random() % 40);
            h.desktop.keyUp(vk::shiftLeft);
        } else if (op < 72) {
            h.desktop.keyDown(vk::controlLeft);
            h.desktop.pressKey('A');
            h.desktop.keyUp(vk::controlLeft);
        } else if (op < 76) {
            h.desktop.click();
        } else if (op < 80) {
            onPassword = random() % 4 == 0;
            h.desktop.focusWindow(onPassword ? password : editor);
        } else if (op < 84) {
            // Pop-ups only in the editor: the login window has nothing but its password field.
            if (!onPassword) h.desktop.openPopup();
        } else if (op < 88) {
            h.desktop.focusElement(0);
        } else {
            h.loop.advance(random() % 4000);
        }
    }
    h.loop.advance(10'000);
    for (const SimDeliveredKey& key : h.desktop.deliveredKeys())
        if (key.vk == vk::enter || key.vk == vk::tab) ++result.deliveredWordEnds;
    result.busy = fixer.busy();
    result.capturing = h.host.hook().capturing();
    result.holding = h.host.hook().currentHoldId() != 0;
    result.passwordText = h.desktop.window(password).field.text();
    result.passwordLayout = h.desktop.window(password).layout;
    return result;
}

TEST(FixerStorm, EveryWordEndArrivesOnceNothingIsLeftAndPasswordsAreNeverEdited) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        for (const bool eager : {false, true}) {
            const StormResult r = storm(seed, eager);
            EXPECT_EQ(r.deliveredWordEnds, r.userWordEnds) << "seed " << seed << " eager " << eager;
            EXPECT_FALSE(r.busy) << "seed " << seed;
            EXPECT_FALSE(r.capturing) << "seed " << seed;
            EXPECT_FALSE(r.holding) << "seed " << seed;
            for (char16_t c : r.passwordText)
                ASSERT_TRUE(c < 0x400 || c > 0x4FF) << "the fixer typed into the password field, seed "
                                                    << seed << " layout " << r.passwordLayout;
        }
    }
}

}  // namespace
}  // namespace vantor
