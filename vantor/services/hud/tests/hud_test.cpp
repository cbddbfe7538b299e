// The badge texts against a host-side automation channel that records every "showHud".

#include "vantor/services/hud/hud.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/automation_contract.h"
#include "runtime/debug_print.h"
#include "runtime/manual_loop.h"
#include "runtime/messenger.h"
#include "runtime/method_channel.h"

namespace vantor {
namespace {

using runtime::Value;

// Joins a Hud to a host end that records texts, both on one manual loop. hud keeps references to
// loop and settings, which is why they are declared before it and destroyed after it.
class HudTest : public ::testing::Test {
protected:
    HudTest() {
        host_.setMethodCallHandler([this](runtime::MethodCall call) -> runtime::Task<Value> {
            if (call.method != "showHud")
                throw runtime::NotImplementedError("vantor/automation", call.method);
            // Thrown before the text is recorded, so a failing host leaves shown empty.
            if (failing) throw runtime::PlatformError("no_window", "the HUD window could not be made");
            shown.push_back(call.arguments.stringEntry("text"));
            co_return Value();
        });
        // Collects the journal in lines. The sink captures this, so the destructor puts the
        // previous one back; otherwise a later test would print into a destroyed fixture.
        previousSink_ =
            runtime::setDebugPrintSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~HudTest() override { runtime::setDebugPrintSink(previousSink_); }

    // The texts the host was asked to show by `action`, then forgets them.
    std::vector<std::string> showing(const std::function<void(Hud&)>& action) {
        // The action only spawns the send, so the loop has to run before shown holds anything.
        // exchange then empties the list, which keeps one action's texts out of the next result.
        action(hud);
        loop.runUntilIdle();
        return std::exchange(shown, {});
    }

    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link{loop};
    runtime::MethodChannel host_{link.host(), "vantor/automation"};
    AppSettings settings;
    std::vector<std::string> systemLanguages{"en_US.UTF-8"};
    Hud hud{loop, link.app(), settings, systemLanguages};
    std::vector<std::string> shown;
    std::vector<std::string> lines;
    bool failing = false;

private:
    runtime::DebugPrintSink previousSink_;
};

// Runs each action twice, first with hints on and then with hints off.
TEST_F(HudTest, EachBadgeHasItsTextAndOnlySomeShowWithHintsOff) {
    const std::string converted =
        "Fixed: ghbdtn → привет. Not what you meant? Press Double Shift to undo  [layoutSwitch]";
    const std::string typo =
        "Typo fixed: recieve → receive. Not what you meant? Press Double Shift to undo  [typoFixed]";
    // withHintsOff tells whether the same badge must still appear once hints are disabled.
    struct Case {
        const char* what;
        std::function<void(Hud&)> action;
        std::string text;
        bool withHintsOff;
    };
    // The two typo rows expect the same text and differ only in the flag, which shows that it
    // decides whether the badge appears, not what it says.
    const Case cases[] = {
        {"auto-converted", [](Hud& h) { h.autoConverted(u"ghbdtn", u"привет", "layoutSwitch"); }, converted,
         false},
        {"typo fixed", [](Hud& h) { h.typoFixed(u"recieve", u"receive", false); }, typo, false},
        {"first typo fix", [](Hud& h) { h.typoFixed(u"recieve", u"receive", true); }, typo, true},
        {"no selection", [](Hud& h) { h.noSelection(); }, "Nothing selected: select the text first", true},
        {"word allowed", [](Hud& h) { h.wordAllowed(u"vantor"); },
         "“vantor” added to your personal dictionary", false},
        {"word forgotten", [](Hud& h) { h.wordForgotten(u"vantor"); },
         "“vantor” removed from your personal dictionary", false},
        {"word excluded", [](Hud& h) { h.wordExcluded(u"vantor"); },
         "“vantor” added to exceptions: it won’t be auto-corrected again", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.setHudEnabled(true);
        EXPECT_EQ(showing(c.action), std::vector<std::string>{c.text});
        settings.setHudEnabled(false);
        // Hints off leaves two possible results: the same text once, or an empty list.
        EXPECT_EQ(showing(c.action),
                  c.withHintsOff ? std::vector<std::string>{c.text} : std::vector<std::string>{});
    }
    // Checked after all 14 runs, seven actions with hints on and off, so it covers the badges that
    // were shown and those held back.
    EXPECT_TRUE(lines.empty()) << "the words never reach the journal";
}

TEST_F(HudTest, NamesTheRuleAndTheCurrentLayoutSwitchHotkey) {
    // The same hud serves both halves of the test, so the second text proves that the hotkey is
    // read for each badge and not kept from construction.
    settings.setHotkey(LayoutSwitchHotkey(ChordHotkey{true, true, false, false, 0x70017, "T"}));
    EXPECT_EQ(showing([](Hud& h) { h.autoConverted(u"ФЫВА", u"фыва", "capsLock"); }),
              std::vector<std::string>{
                  "Fixed: ФЫВА → фыва. Not what you meant? Press Ctrl+Shift+T to undo  [capsLock]"});
    settings.setHotkey(LayoutSwitchHotkey(DoubleModifierHotkey{DoubleModifier::alt}));
    // "r" is no special rule: whatever name is passed appears in the brackets unchanged.
    EXPECT_EQ(showing([](Hud& h) { h.autoConverted(u"a", u"ф", "r"); }),
              std::vector<std::string>{"Fixed: a → ф. Not what you meant? Press Double Alt to undo  [r]"});
}

TEST_F(HudTest, SpeaksTheInterfaceLanguageElseTheSystemsElseEnglish) {
    struct Case {
        std::optional<std::string> setting;
        std::vector<std::string> system;
        std::string text;
    };
    // In the second row pt_BR is passed over and ru_RU, next in the list, gives Russian; pt_BR
    // alone ends in English. The last row shows a set language winning over the system's.
    const Case cases[] = {
        {"ru", {"en_US.UTF-8"}, "Ничего не выделено: сначала выделите текст"},
        {std::nullopt, {"pt_BR.UTF-8", "ru_RU.UTF-8"}, "Ничего не выделено: сначала выделите текст"},
        {std::nullopt, {"pt_BR.UTF-8"}, "Nothing selected: select the text first"},
        {"en", {"ru_RU.UTF-8"}, "Nothing selected: select the text first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting.value_or("system"));
        settings.setLocaleCode(c.setting);
        // The language list is taken at construction, so each row needs a Hud of its own. It
        // shares the fixture's link, and the lambda ignores the hud it is handed. local lives
        // until the loop has run.
        Hud local(loop, link.app(), settings, c.system);
        EXPECT_EQ(showing([&](Hud&) { local.noSelection(); }), std::vector<std::string>{c.text});
    }
}

TEST_F(HudTest, AFailingHostIsLoggedWithoutTheWords) {
    failing = true;
    // The result is dropped because the host throws before recording; what matters is the line
    // left in the journal.
    showing([](Hud& h) { h.wordAllowed(u"secretword"); });
    // An ASSERT, because the checks below read lines[0] and need it to exist.
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 can match only at the start, so a result of 0 means that the line
    // begins with this prefix.
    EXPECT_EQ(lines[0].rfind("[Hud] show failed: ", 0), 0u) << lines[0];
    // The host's error code must survive into the journal line, while the user's word must not.
    EXPECT_NE(lines[0].find("no_window"), std::string::npos);
    EXPECT_EQ(lines[0].find("secretword"), std::string::npos);
}

}  // namespace
}  // namespace vantor
