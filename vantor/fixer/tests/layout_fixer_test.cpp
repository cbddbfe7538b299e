// The layout fixer end to end: typed scripts on the simulated desktop, served by the real host
// channels, with the exact edits the host carried out, the final field text and the layout.

#include "vantor/fixer/layout_fixer.h"

#include <gtest/gtest.h>

#include "runtime/debug_print.h"
#include "runtime/utf.h"
#include "test_support/fixer_harness.h"

namespace vantor {
namespace {

using testing::FixerHarness;
using Edit = SimEdit;

constexpr std::int64_t kMsPerKey = 40;

struct Fixer {
    explicit Fixer(FixerHarness::Options options = {}, bool eager = false) : h(options) {
        h.settings.setAutoConvertEager(eager);
        h.settings.setTypingDiagnostics(true);
        fixer.start();
        h.loop.advance(50);
        // A window of its own, so the fixer has seen the focus arrive in the field.
        h.desktop.openWindow(SimWindow{});
        h.loop.advance(50);
    }

    // Types keys as the user, then lets every edit finish.
    void type(std::u16string_view keys, std::int64_t settleMs = 500) {
        h.desktop.typeKeys(keys, kMsPerKey);
        h.loop.advance(settleMs);
    }
    void backspaces(int n, std::int64_t msBetween = kMsPerKey) {
        for (int i = 0; i < n; ++i) h.desktop.pressKey(vk::backspace, msBetween);
        h.loop.advance(500);
    }
    int enterCount() const {
        int n = 0;
        for (const SimDeliveredKey& key : h.desktop.deliveredKeys()) n += key.vk == vk::enter ? 1 : 0;
        return n;
    }
    std::string layout() const { return h.desktop.currentLayout().id; }
    bool traced(std::string_view fragment) const {
        for (const std::string& line : capture.lines())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }

    runtime::DebugPrintCapture capture;
    FixerHarness h;
    LayoutFixer fixer{h.fixerCollaborators()};
};

TEST(LayoutFixer, TypedScripts) {
    const struct {
        const char* name;
        std::u16string keys;
        std::vector<Edit> edits;
        std::u16string field;
        std::string layout;
    } cases[] = {
        {"space",
         u"ghbdtn ",
         {{Edit::Kind::backspace, u"", 7}, {Edit::Kind::typeText, u"привет ", 0}},
         u"привет ",
         "ru"},
        {"enter",
         u"ghbdtn\n",
         {{Edit::Kind::backspace, u"", 6}, {Edit::Kind::typeText, u"привет", 0}},
         u"привет\n",
         "ru"},
        {"tab",
         u"ghbdtn\t",
         {{Edit::Kind::backspace, u"", 6}, {Edit::Kind::typeText, u"привет", 0}},
         u"привет\t",
         "ru"},
        {"right word", u"hello ", {}, u"hello ", "en"},
        // After the switch the same keys give the second word right: nothing more to fix.
        {"two words",
         u"ghbdtn vbh ",
         {{Edit::Kind::backspace, u"", 7}, {Edit::Kind::typeText, u"привет ", 0}},
         u"привет мир ",
         "ru"},
    };
    for (const auto& c : cases) {
        Fixer f;
        f.type(c.keys);
        EXPECT_EQ(f.h.desktop.edits(), c.edits) << c.name;
        EXPECT_EQ(f.h.desktop.fieldText(), c.field) << c.name;
        EXPECT_EQ(f.layout(), c.layout) << c.name;
        EXPECT_FALSE(f.fixer.busy()) << c.name;
        EXPECT_EQ(f.h.desktop.unannouncedWithholds(), 0) << c.name;
    }
}

TEST(LayoutFixer, EnterIsReleasedOnceAfterTheWordAndNeverUndoable) {
    Fixer f;
    f.type(u"ghbdtn\n");
    EXPECT_EQ(f.h.desktop.fieldText(), u"привет\n");
    EXPECT_EQ(f.enterCount(), 1);
    EXPECT_FALSE(f.fixer.undoLastAutoConvert());
}

TEST(LayoutFixer, ErasingRightAfterRejectsTwiceMakesAnException) {
    Fixer f;
    f.type(u"ghbdtn ");
    f.backspaces(7);
    EXPECT_EQ(f.h.desktop.fieldText(), u"");
    EXPECT_TRUE(f.traced("rejected by erase: <6 latin> x1"));
    f.h.desktop.selectLayout("en");  // the user goes back to the layout they meant
    f.type(u"ghbdtn ");              // the same field: not converted again
    EXPECT_EQ(f.h.desktop.fieldText(), u"ghbdtn ");
    EXPECT_TRUE(f.h.settings.undoneWords().value().empty());

    f.h.desktop.click(0);  // another place: the field's rejections are forgotten
    f.h.desktop.field().setText(u"");
    f.h.desktop.selectLayout("en");
    f.type(u"ghbdtn ");
    EXPECT_EQ(f.h.desktop.fieldText(), u"привет ");
    f.backspaces(7);
    EXPECT_EQ(f.h.settings.undoneWords().value(), (WordList{u"ghbdtn"}));
    EXPECT_EQ(f.h.services.calls.back(), "hud wordExcluded ghbdtn");
}

TEST(LayoutFixer, ErasingOneLessOrTypingBetweenIsNoRejection) {
    Fixer f;
    f.type(u"ghbdtn ");
    f.backspaces(6);
    EXPECT_FALSE(f.traced("rejected by erase"));
}

TEST(LayoutFixer, HotkeyRightAfterUndoesAndLearnsAgainRedoes) {
    Fixer f;
    f.type(u"ghbdtn ");
    ASSERT_TRUE(f.fixer.undoLastAutoConvert());
    f.h.loop.advance(300);
    EXPECT_EQ(f.h.desktop.fieldText(), u"ghbdtn ");
    EXPECT_EQ(f.layout(), "en");
    EXPECT_EQ(f.h.settings.undoneWords().value(), (WordList{u"ghbdtn"}));
    ASSERT_TRUE(f.fixer.undoLastAutoConvert());
    f.h.loop.advance(300);
    EXPECT_EQ(f.h.desktop.fieldText(), u"привет ");
    EXPECT_EQ(f.layout(), "ru");
    EXPECT_EQ(f.h.settings.undoneWords().value(), (WordList{u"привет"}));
}

TEST(LayoutFixer, PausesClicksAndShortcutsCutTheWord) {
    {
        Fixer f;  // a pause over 3 s inside the word: skipped
        f.h.desktop.typeKeys(u"ghb", kMsPerKey);
        f.h.loop.advance(3500);
        f.type(u"dtn ");
        EXPECT_EQ(f.h.desktop.edits(), std::vector<Edit>{});
        EXPECT_TRUE(f.traced("rule=interrupted"));
    }
    {
        Fixer f;  // a pause before the space only: the word is judged as usual
        f.h.desktop.typeKeys(u"ghbdtn", kMsPerKey);
        f.h.loop.advance(3500);
        f.type(u" ");
        EXPECT_EQ(f.h.desktop.fieldText(), u"привет ");
    }
    {
        Fixer f;  // a click mid-word: the word starts again after it
        f.h.desktop.typeKeys(u"ab", kMsPerKey);
        f.h.desktop.click();
        f.type(u"ghbdtn ");
        EXPECT_EQ(f.h.desktop.fieldText(), u"abпривет ");
    }
}

TEST(LayoutFixer, FocusHops) {
    const struct {
        int keysElsewhere;
        std::u16string field;
    } cases[] = {
        {0, u"привет "},  // away and back: the word goes on
        {1, u"ghbdtn "},  // a key typed in the pop-up: the word is no longer known, not converted
        {2, u"ghbdtn "},  // more: the hop is over
    };
    for (const auto& c : cases) {
        Fixer f;
        f.h.desktop.typeKeys(u"ghbd", kMsPerKey);
        f.h.desktop.openPopup();
        f.h.desktop.typeKeys(std::u16string(static_cast<std::size_t>(c.keysElsewhere), u'x'), kMsPerKey);
        f.h.desktop.focusElement(0);
        f.type(u"tn ");
        EXPECT_EQ(f.h.desktop.fieldText(), c.field) << c.keysElsewhere;
    }
}

TEST(LayoutFixer, AChainOfFocusChangesWithoutTypingKeepsTheWord) {
    Fixer f;
    f.h.desktop.typeKeys(u"ghbd", kMsPerKey);
    f.h.desktop.openPopup();
    f.h.desktop.openPopup();
    f.h.desktop.focusElement(0);
    f.type(u"tn ");
    EXPECT_EQ(f.h.desktop.fieldText(), u"привет ");
}

TEST(LayoutFixer, ErasingTheSpaceResumesTheWordWithinThreeSeconds) {
    {
        Fixer f;
        f.type(u"ghbdtn ");
        f.backspaces(1);
        EXPECT_TRUE(f.traced("word resumed after erased space: buf=<6 cyrillic>"));
        EXPECT_EQ(f.h.desktop.fieldText(), u"привет");
    }
    {
        Fixer f;
        f.type(u"ghbdtn ", 3500);
        f.backspaces(1);
        EXPECT_FALSE(f.traced("word resumed"));
    }
}

TEST(LayoutFixer, NoEditInPasswordFieldsExcludedAppsOrWhenThePasswordCheckFails) {
    {
        Fixer f;
        SimWindow login = SimWindow::of(u"login.exe", u"Edit");
        login.passwordField = true;
        f.h.desktop.openWindow(login);
        f.type(u"ghbdtn\n");
        EXPECT_EQ(f.h.desktop.edits(), std::vector<Edit>{});
        EXPECT_EQ(f.h.desktop.fieldText(), u"ghbdtn\n");
        EXPECT_EQ(f.enterCount(), 1);
    }
    {
        Fixer f;
        f.h.desktop.setPasswordCheckFails(true);
        f.type(u"ghbdtn ");
        EXPECT_EQ(f.h.desktop.edits(), std::vector<Edit>{});
    }
    {
        Fixer f;
        f.h.settings.addExcludedApp(u"notepad.exe", u"Notepad");
        f.h.desktop.openWindow(SimWindow{});  // the fixer learns the foreground from the switch
        f.type(u"ghbdtn ");
        EXPECT_EQ(f.h.desktop.edits(), std::vector<Edit>{});
        EXPECT_TRUE(f.traced("rule=excludedApp"));
    }
}

TEST(LayoutFixer, KeysTypedDuringAnEditLandAfterItInOrder) {
    Fixer f;
    f.h.desktop.setJobDurationMs(60);
    f.h.desktop.typeKeys(u"ghbdtn ", kMsPerKey);
    f.h.desktop.typeKeys(u"vbh", 5);  // while the word is being retyped
    f.h.loop.advance(600);
    f.type(u" ");
    EXPECT_EQ(f.h.desktop.fieldText(), u"привет мир ");
}

TEST(LayoutFixer, KeysTypedRightAfterTheWordEndAreNotErasedWithItDespiteLatency) {
    // 5 ms each way between host and app, keys 5 ms apart: the next word's first keys reach
    // the host before app could ask for the capture of its edit.
    FixerHarness::Options slowLink;
    slowLink.latencyMs = 5;
    Fixer f(slowLink);
    f.h.desktop.typeKeys(u"ghbdtn vbh", 5);
    f.h.loop.advance(600);
    f.type(u" ");
    EXPECT_EQ(f.h.desktop.fieldText(), u"привет мир ");
    f.h.desktop.selectLayout("en");
    f.h.desktop.typeKeys(u"hello wo", 5);  // nothing to edit: the capture the space began ends at once
    f.h.loop.advance(50);
    EXPECT_EQ(f.h.desktop.fieldText(), u"привет мир hello wo");
}

TEST(LayoutFixer, AConversionRequestedWhileAnotherRunsIsDropped) {
    Fixer f;
    f.h.faults.answerLate("backspace", 500);
    f.h.desktop.typeKeys(u"ghbdtn ", kMsPerKey);
    f.h.loop.advance(50);
    EXPECT_TRUE(f.fixer.busy());
    EXPECT_FALSE(f.fixer.undoLastAutoConvert());
    f.h.loop.advance(1000);
    EXPECT_FALSE(f.fixer.busy());
    EXPECT_EQ(f.h.desktop.fieldText(), u"привет ");
}

TEST(LayoutFixer, AFailedRetypePutsTheErasedWordBack) {
    Fixer f;
    f.h.faults.fail("typeText", "input_blocked", 1);
    f.type(u"ghbdtn ");
    EXPECT_EQ(f.h.desktop.fieldText(), u"ghbdtn ");
    EXPECT_EQ(f.h.services.calls.back(), "hud editFailed");
    EXPECT_FALSE(f.fixer.busy());
}

TEST(LayoutFixer, AnUnansweredCallTimesOutReleasesTheKeyAndEndsCapture) {
    Fixer f;
    f.h.faults.neverAnswer("backspace");
    f.h.desktop.typeKeys(u"ghbdtn\n", kMsPerKey);
    f.h.loop.advance(LayoutFixer::kActionTimeoutMs + 100);
    EXPECT_FALSE(f.fixer.busy());
    EXPECT_FALSE(f.h.host.hook().capturing());
    EXPECT_EQ(f.enterCount(), 1);
    EXPECT_TRUE(f.traced("[LayoutFixer] autoConvert failed: no answer from the host"));
    f.h.faults.clear("backspace");
    f.type(u"vbh ");  // the fixer works again
    EXPECT_EQ(f.h.desktop.fieldText(), u"ghbdtn\nмир ");
}

TEST(LayoutFixer, ATypingSessionLeavesNoTypedTextInAnyLine) {
    Fixer f;
    f.type(u"ghbdtn vbh ntcn\n");
    f.backspaces(2);
    f.type(u"hello world ");
    ASSERT_FALSE(f.capture.lines().empty());
    for (const std::string& line : f.capture.lines()) {
        for (const char* word : {"ghbdtn", "привет", "vbh", "мир", "ntcn", "тест", "hello", "world"})
            EXPECT_EQ(line.find(word), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace vantor
