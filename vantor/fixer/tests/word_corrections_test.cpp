// The corrections at a word end besides the layout conversion, end to end on the simulated
// desktop: the replacement list, the Caps Lock fix and typo correction, with the scripted spell
// plug-in where the fixer's flow is tested and with the real one (Nuspell) where the answers
// matter.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "runtime/debug_print.h"
#include "test_support/fixer_harness.h"
#include "vantor/fixer/layout_fixer.h"

namespace vantor {
namespace {

using testing::FixerHarness;

struct Corrections {
    explicit Corrections(FixerHarness::Options options = {},
                         const std::function<void(AppSettings&)>& before = {})
        : h(options) {
        h.settings.setAutoConvertEager(false);
        h.settings.setTypingDiagnostics(true);
        if (before) before(h.settings);
        fixer.start();
        h.loop.advance(50);
        h.desktop.openWindow(SimWindow{});
        h.loop.advance(50);
    }
    void type(std::u16string_view keys) {
        h.desktop.typeKeys(keys, 40);
        h.loop.advance(500);
    }
    void doubleShift() {
        h.desktop.pressKey(vk::shiftLeft, 100);
        h.desktop.pressKey(vk::shiftLeft, 0);
        h.loop.advance(600);
    }
    int enterCount() const {
        return static_cast<int>(
            std::count_if(h.desktop.deliveredKeys().begin(), h.desktop.deliveredKeys().end(),
                          [](const SimDeliveredKey& key) { return key.vk == vk::enter; }));
    }
    int callsStartingWith(std::string_view prefix) const {
        return static_cast<int>(
            std::count_if(h.services.calls.begin(), h.services.calls.end(),
                          [&](const std::string& call) { return call.rfind(prefix, 0) == 0; }));
    }
    bool traced(std::string_view fragment) const {
        for (const std::string& line : capture.lines())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }

    runtime::DebugPrintCapture capture;
    FixerHarness h;
    LayoutFixer fixer{h.fixerCollaborators()};
};

TEST(WordCorrections, ReplacementsAtAWordEnd) {
    const struct {
        const char* name;
        const char* startLayout;
        std::u16string keys;
        std::u16string field;
        std::string layout;
        int enters;
    } cases[] = {
        {"space", "en", u"brb ", u"be right back ", "en", 0},
        // ики: the same keys on the Russian layout; the phrase has no words yet, so the layout
        // of the abbreviation is selected.
        {"wrong layout", "ru", u"brb ", u"be right back ", "en", 0},
        {"brackets", "en", u"(brb) ", u"(be right back) ", "en", 0},
        {"upper case", "en", u"BRB ", u"be right back ", "en", 0},
        // The Enter is held back until the expansion is typed, then lands after it.
        {"enter", "en", u"brb\n", u"be right back\n", "en", 1},
        {"not an abbreviation", "en", u"brbx ", u"brbx ", "en", 0},
    };
    for (const auto& c : cases) {
        Corrections f;
        f.h.settings.addReplacement(u"brb", u"be right back");
        f.h.desktop.selectLayout(c.startLayout);
        f.type(c.keys);
        EXPECT_EQ(f.h.desktop.fieldText(), c.field) << c.name;
        EXPECT_EQ(f.h.desktop.currentLayout().id, c.layout) << c.name;
        EXPECT_EQ(f.enterCount(), c.enters) << c.name;
        EXPECT_FALSE(f.fixer.busy()) << c.name;
    }
}

TEST(WordCorrections, UndoingAReplacementLearnsNothing) {
    Corrections f;
    f.h.settings.addReplacement(u"brb", u"be right back");
    f.type(u"brb ");
    ASSERT_EQ(f.h.desktop.fieldText(), u"be right back ");
    f.doubleShift();
    EXPECT_EQ(f.h.desktop.fieldText(), u"brb ");
    EXPECT_TRUE(f.h.settings.undoneWords().value().empty());
}

TEST(WordCorrections, CapsLockTypedByAccidentIsFixedAndSwitchedOff) {
    Corrections f;
    const char16_t* words[] = {u"Hello ", u"World ", u"Again ", u"Fourth "};
    std::u16string expected;
    for (const char16_t* word : words) {
        f.h.desktop.setCapsLock(true);
        f.type(word);  // Shift out of habit with Caps Lock on gives hELLO
        expected += word;
        EXPECT_EQ(f.h.desktop.fieldText(), expected);
        EXPECT_FALSE(f.h.desktop.capsLockOn()) << "Caps Lock is switched off through the host";
    }
    EXPECT_EQ(f.h.desktop.capsLockToggles(), 4);
    EXPECT_EQ(f.callsStartingWith("hud autoConverted"), 3) << "the hint only for the first three";
    EXPECT_TRUE(f.traced("rule=capsLock"));

    // Undone by the hotkey: the word comes back, nothing is learned.
    f.doubleShift();
    EXPECT_EQ(f.h.desktop.fieldText(), u"Hello World Again fOURTH ");
    EXPECT_TRUE(f.h.settings.undoneWords().value().empty());
}

TEST(WordCorrections, CapsLockThatWillNotSwitchOffKeepsTheRetypedWord) {
    Corrections f;
    f.h.desktop.setCapsLockToggleIgnored(true);
    f.h.desktop.setCapsLock(true);
    f.type(u"Hello ");
    EXPECT_EQ(f.h.desktop.fieldText(), u"Hello ");
    EXPECT_TRUE(f.traced("capsLock off (failed)"));
}

TEST(WordCorrections, ATypoFixFollowedByTheHotkeyPutsTheWordOnTheExceptionList) {
    Corrections f;
    f.h.spellPlugin.misspelt = {u"recieve"};
    f.h.spellPlugin.suggestions[u"recieve"] = {"receive"};
    f.type(u"recieve ");
    EXPECT_EQ(f.h.desktop.fieldText(), u"receive ");
    EXPECT_EQ(f.h.services.calls.back(), "typoIntro recieve -> receive");
    f.doubleShift();
    EXPECT_EQ(f.h.desktop.fieldText(), u"recieve ");
    EXPECT_EQ(f.h.settings.undoneWords().value(), (WordList{u"recieve"}));
    // Now an exception: typed again, it stays.
    f.type(u"recieve ");
    EXPECT_EQ(f.h.desktop.fieldText(), u"recieve recieve ");
}

TEST(WordCorrections, ATypoFixErasedAtOnceIsRejected) {
    Corrections f;
    f.h.spellPlugin.misspelt = {u"recieve"};
    f.h.spellPlugin.suggestions[u"recieve"] = {"receive"};
    f.type(u"recieve ");
    for (int i = 0; i < 8; ++i) f.h.desktop.pressKey(vk::backspace, 40);
    f.h.loop.advance(300);
    EXPECT_TRUE(f.traced("rejected by erase: <7 latin> x1"));
}

TEST(WordCorrections, TypoSkips) {
    const struct {
        const char* name;
        std::function<void(FixerHarness&)> setup;
        std::u16string keys;
        std::u16string field;
        const char* trace;  // nullptr: no skip line expected
    } cases[] = {
        {"spelled right", [](FixerHarness& h) { h.spellPlugin.suggestions[u"wrod"] = {"word"}; }, u"wrod ",
         u"wrod ", "rule=typoSpelledOk"},
        {"no suggestion", [](FixerHarness& h) { h.spellPlugin.misspelt = {u"qwzxv"}; }, u"qwzxv ", u"qwzxv ",
         "rule=typoNoSuggestion"},
        {"two neighbour keys",
         [](FixerHarness& h) {
             h.spellPlugin.misspelt = {u"tedt"};
             h.spellPlugin.suggestions[u"tedt"] = {"test", "text"};
         },
         u"tedt ", u"tedt ", "rule=typoAmbiguous"},
        {"spell checker down",
         [](FixerHarness& h) {
             h.spellPlugin.misspelt = {u"recieve"};
             h.spellPlugin.failWithPlatformError = true;
         },
         u"recieve ", u"recieve ", "rule=typoUnavailable"},
        {"too slow",
         [](FixerHarness& h) {
             h.spellPlugin.misspelt = {u"recieve"};
             h.spellPlugin.suggestions[u"recieve"] = {"receive"};
             h.spellPlugin.delayMs = 1000;
         },
         u"recieve ", u"recieve ", "rule=typoUnavailable"},
        {"ended by Enter",
         [](FixerHarness& h) {
             h.spellPlugin.misspelt = {u"recieve"};
             h.spellPlugin.suggestions[u"recieve"] = {"receive"};
         },
         u"recieve\n", u"recieve\n", "rule=typoAfterEnter"},
        {"password field",
         [](FixerHarness& h) {
             h.spellPlugin.misspelt = {u"recieve"};
             h.spellPlugin.suggestions[u"recieve"] = {"receive"};
             SimWindow login;
             login.passwordField = true;
             h.desktop.openWindow(login);
         },
         u"recieve ", u"recieve ", nullptr},
    };
    for (const auto& c : cases) {
        Corrections f;
        c.setup(f.h);
        f.h.loop.advance(100);
        f.type(c.keys);
        EXPECT_EQ(f.h.desktop.fieldText(), c.field) << c.name;
        if (c.trace) {
            EXPECT_TRUE(f.traced(c.trace)) << c.name;
        }
        EXPECT_FALSE(f.fixer.busy()) << c.name;
    }
}

TEST(WordCorrections, WithTypoFixingOffTheSpellCheckerIsNeverAsked) {
    Corrections f({}, [](AppSettings& settings) { settings.setFixTypos(false); });
    f.h.spellPlugin.misspelt = {u"recieve", u"ghbdtn"};
    f.h.spellPlugin.suggestions[u"recieve"] = {"receive"};
    // A kept word, a converted one, one that converts to nothing known, and a compound.
    f.type(u"recieve ghbdtn ghbdtq vbh-ghbdtq ");
    f.h.loop.advance(1000);
    EXPECT_TRUE(f.h.spellPlugin.calls.empty());
    EXPECT_EQ(f.h.desktop.fieldText().substr(0, 8), u"recieve ");
}

TEST(WordCorrections, TheSpellCheckerIsWarmedUpOnceAtStartRussianFirst) {
    Corrections f;
    ASSERT_EQ(f.h.spellPlugin.callsOf("check"), 2u);
    EXPECT_EQ(f.h.spellPlugin.calls[0].text, "привте");
    EXPECT_EQ(f.h.spellPlugin.calls[1].text, "becuase");
    f.h.settings.setFixTypos(false);
    f.h.settings.setFixTypos(true);
    f.h.loop.advance(100);
    EXPECT_EQ(f.h.spellPlugin.callsOf("check"), 2u) << "once per run";

    // Switched on later: the warm-up runs then.
    Corrections off({}, [](AppSettings& settings) { settings.setAutoConvertWhileTyping(false); });
    EXPECT_EQ(off.h.spellPlugin.callsOf("check"), 0u);
    off.h.settings.setAutoConvertWhileTyping(true);
    off.h.loop.advance(100);
    EXPECT_EQ(off.h.spellPlugin.callsOf("check"), 2u);
}

TEST(WordCorrections, AConvertedWordThatIsATypoOfTheTargetIsFixedInTheSameEdit) {
    Corrections f;
    // приветтт: converted, it reads wrong in Russian, and the spell checker knows the word.
    f.h.spellPlugin.misspelt = {u"приветтт"};
    f.h.spellPlugin.suggestions[u"приветтт"] = {"приветт"};
    f.type(u"ghbdtnnn ");
    EXPECT_EQ(f.h.desktop.fieldText(), u"приветт ");
    EXPECT_EQ(f.h.desktop.currentLayout().id, "ru");
    EXPECT_TRUE(f.traced("rule=layoutTypoFixed"));
    EXPECT_EQ(f.h.desktop.edits().size(), 2u) << "one erase, one typing";
}

// The real plug-in over Nuspell with Debian's dictionaries.
TEST(WordCorrections, RealSpellChecker) {
    const struct {
        const char* name;
        const char* startLayout;
        std::u16string keys;
        std::u16string field;
    } cases[] = {
        {"English", "en", u"recieve ", u"receive "},
        {"Russian", "ru", u"ujdjhkbb ", u"говорили "},
        // Converted, then asked as a typo of the target language: Nuspell offers several
        // words, none convincing, so the conversion stands as it is.
        {"layout typo, ambiguous", "en", u"ghbdtnnn ", u"приветтт "},
        {"right word stays", "en", u"receive ", u"receive "},
    };
    for (const auto& c : cases) {
        FixerHarness::Options options;
        options.realSpellChecker = true;
        Corrections f(options);
        f.h.desktop.selectLayout(c.startLayout);
        f.type(c.keys);
        EXPECT_EQ(f.h.desktop.fieldText(), c.field) << c.name;
    }
}

TEST(WordCorrections, AnImplausiblePartOfACompoundIsSpellCheckedAlone) {
    Corrections f;
    f.h.spellPlugin.misspelt = {u"миррр"};
    f.h.spellPlugin.suggestions[u"миррр"] = {"мир"};
    f.type(u"ghbdtn-vbhhh ");
    // The part alone went to the spell checker; its only suggestion is two edits away, so the
    // conversion stands as it is.
    const auto asked = std::find_if(f.h.spellPlugin.calls.begin(), f.h.spellPlugin.calls.end(),
                                    [](const auto& call) { return call.text == "миррр"; });
    EXPECT_NE(asked, f.h.spellPlugin.calls.end());
    EXPECT_TRUE(
        f.traced("compoundTypo word=<12 latin+punct> part <5 cyrillic> -> skip rule=typoNoSuggestion"));
    EXPECT_EQ(f.h.desktop.fieldText(), u"привет-миррр ");
}

}  // namespace
}  // namespace vantor
