// The hotkeys end to end on the simulated desktop: double Shift converts the word being typed
// or the selection and, pressed again, undoes; right after an automatic fix it undoes that fix;
// the text operations; terminals and the clipboard are left as the user had them.

#include <gtest/gtest.h>

#include "runtime/debug_print.h"
#include "test_support/fixer_harness.h"
#include "vantor/fixer/layout_fixer.h"

namespace vantor {
namespace {

using testing::FixerHarness;

struct Hotkeys {
    Hotkeys() {
        h.settings.setAutoConvertEager(false);
        h.settings.setTypingDiagnostics(true);
        fixer.start();
        h.loop.advance(50);
        h.desktop.openWindow(SimWindow{});
        h.loop.advance(50);
    }
    void doubleShift() {
        h.desktop.pressKey(vk::shiftLeft, 100);
        h.desktop.pressKey(vk::shiftLeft, 0);
        h.loop.advance(600);
    }
    void chord(int key) {
        h.desktop.keyDown(vk::controlLeft);
        h.desktop.keyDown(vk::shiftLeft);
        h.desktop.pressKey(key);
        h.desktop.keyUp(vk::shiftLeft);
        h.desktop.keyUp(vk::controlLeft);
        h.loop.advance(600);
    }

    runtime::DebugPrintCapture capture;
    FixerHarness h;
    LayoutFixer fixer{h.fixerCollaborators()};
};

TEST(HotkeyActions, DoubleShiftConvertsTheWordAndCyclesWithFurtherPresses) {
    Hotkeys k;
    k.h.desktop.typeKeys(u"ghbdtn", 40);
    k.doubleShift();
    EXPECT_EQ(k.h.desktop.fieldText(), u"привет");
    EXPECT_EQ(k.h.desktop.currentLayout().id, "ru");
    k.doubleShift();
    EXPECT_EQ(k.h.desktop.fieldText(), u"ghbdtn");
    EXPECT_EQ(k.h.desktop.currentLayout().id, "en");
    k.doubleShift();
    EXPECT_EQ(k.h.desktop.fieldText(), u"привет");
    EXPECT_EQ(k.h.desktop.clipboard(), std::nullopt) << "the probe left the empty clipboard as it was";
}

TEST(HotkeyActions, DoubleShiftRightAfterAnAutomaticFixUndoesItAndLearns) {
    Hotkeys k;
    k.h.desktop.typeKeys(u"ghbdtn ", 40);
    k.h.loop.advance(300);
    EXPECT_EQ(k.h.desktop.fieldText(), u"привет ");
    k.doubleShift();
    EXPECT_EQ(k.h.desktop.fieldText(), u"ghbdtn ");
    EXPECT_EQ(k.h.settings.undoneWords().value(), (WordList{u"ghbdtn"}));
}

TEST(HotkeyActions, ConvertingAPersonalDictionaryWordForgetsItAndUndoingRestoresIt) {
    Hotkeys k;
    k.h.settings.addAllowedWord(u"слово");
    k.h.desktop.selectLayout("ru");
    k.h.desktop.typeKeys(u"ckjdj", 40);
    k.doubleShift();
    EXPECT_EQ(k.h.desktop.fieldText(), u"ckjdj");
    EXPECT_EQ(k.h.settings.allowedWords().value(), WordList{});
    EXPECT_EQ(k.h.services.calls.back(), "hud wordForgotten слово");
    k.doubleShift();
    EXPECT_EQ(k.h.desktop.fieldText(), u"слово");
    EXPECT_EQ(k.h.settings.allowedWords().value(), (WordList{u"слово"}));
}

TEST(HotkeyActions, UpperCaseOfASelectionKeepsEveryClipboardFormat) {
    Hotkeys k;
    const ClipboardContent copied{
        {{SimDesktop::kTextFormat, {'c', 'a', 'p'}}, {"image/png", {0x89, 'P', 'N', 'G'}}}};
    k.h.desktop.setClipboardContent(copied);
    k.h.desktop.typeKeys(u"hello world", 40);
    k.h.desktop.field().select(6, 11);
    k.chord('U');
    EXPECT_EQ(k.h.desktop.fieldText(), u"hello WORLD");
    EXPECT_EQ(k.h.desktop.clipboardContent(), copied);
    // The history holds the user's copy and the app's copy of the selection; giving the
    // clipboard back is no new entry there.
    ASSERT_EQ(k.h.desktop.clipboardHistory().size(), 2u);
    EXPECT_EQ(k.h.desktop.clipboardHistory().front(), copied);
}

TEST(HotkeyActions, AFailingEditStillGivesTheClipboardBack) {
    Hotkeys k;
    const ClipboardContent copied{{{"image/png", {0x89, 'P', 'N', 'G'}}}};
    k.h.desktop.setClipboardContent(copied);
    k.h.desktop.typeKeys(u"hello world", 40);
    k.h.desktop.field().select(6, 11);
    k.h.faults.fail("typeText", "input_blocked");
    k.chord('U');
    EXPECT_EQ(k.h.desktop.clipboardContent(), copied);
    EXPECT_FALSE(k.fixer.busy());
}

TEST(HotkeyActions, UpperCaseOfUpperCaseTypesNothing) {
    Hotkeys k;
    k.h.desktop.typeKeys(u"HELLO", 40);
    const std::size_t before = k.h.desktop.edits().size();
    k.chord('U');
    EXPECT_EQ(k.h.desktop.edits().size(), before + 1) << "only the copy of the probe";
    EXPECT_EQ(k.h.desktop.fieldText(), u"HELLO");
}

TEST(HotkeyActions, NoCtrlCInATerminal) {
    Hotkeys k;
    SimWindow terminal = SimWindow::of(u"xterm", u"XTerm");
    terminal.terminal = true;
    k.h.desktop.openWindow(terminal);
    k.h.loop.advance(400);
    k.h.desktop.typeKeys(u"ghbdtn", 40);
    k.doubleShift();
    EXPECT_EQ(k.h.desktop.interrupts(), 0);
    EXPECT_EQ(k.h.desktop.fieldText(), u"привет");
    for (const SimEdit& edit : k.h.desktop.edits()) EXPECT_NE(edit.kind, SimEdit::Kind::copy);
}

TEST(HotkeyActions, AddToReplacementsOffersTheSelectionOrTheWord) {
    Hotkeys k;
    k.h.desktop.typeKeys(u"brb", 40);
    k.chord('R');
    EXPECT_EQ(k.fixer.replacementRequest().value(), std::optional<std::u16string>(u"brb"));
}

// A chord that fires is ours alone: the focused app never sees its key (Ctrl+Shift+T would
// reopen a browser tab while we transliterate). Other chords reach the app as pressed.
TEST(HotkeyActions, AChordThatFiresIsWithheldFromTheApp) {
    Hotkeys k;
    auto chordKeysDelivered = [&k](int key) {
        int n = 0;
        for (const SimDeliveredKey& delivered : k.h.desktop.deliveredKeys())
            n += delivered.vk == key && delivered.control && delivered.shift ? 1 : 0;
        return n;
    };
    k.h.desktop.typeKeys(u"privet", 40);
    k.chord('T');
    EXPECT_EQ(k.h.desktop.fieldText(), u"привет");
    EXPECT_EQ(chordKeysDelivered('T'), 0);
    EXPECT_EQ(k.h.desktop.unannouncedWithholds(), 0) << "the host grabbed the chord beforehand";

    // Held down, the key repeats: every repeat is withheld too, and the action runs once.
    k.h.desktop.keyDown(vk::controlLeft);
    k.h.desktop.keyDown(vk::shiftLeft);
    for (int i = 0; i < 3; ++i) k.h.desktop.keyDown('U');
    k.h.desktop.keyUp('U');
    k.h.desktop.keyUp(vk::shiftLeft);
    k.h.desktop.keyUp(vk::controlLeft);
    k.h.loop.advance(600);
    EXPECT_EQ(chordKeysDelivered('U'), 0);
    EXPECT_EQ(k.h.desktop.fieldText(), u"ПРИВЕТ");

    k.chord('X');  // not one of ours
    EXPECT_EQ(chordKeysDelivered('X'), 1);
    // Exactly the chord's modifiers: with Alt as well (AltGr on some layouts) it is not ours.
    k.h.desktop.keyDown(vk::alt);
    k.chord('T');
    k.h.desktop.keyUp(vk::alt);
    EXPECT_EQ(chordKeysDelivered('T'), 1);

    // With another key for transliteration, T reaches the app again.
    ChordHotkey other = k.h.settings.translitHotkey().value().chord()
                            ? *k.h.settings.translitHotkey().value().chord()
                            : ChordHotkey{};
    other.usage = 0x7001C;  // Y
    other.label = "Y";
    k.h.settings.setTranslitHotkey(other);
    k.h.loop.advance(50);
    k.chord('T');
    EXPECT_EQ(chordKeysDelivered('T'), 2);
    EXPECT_EQ(k.h.desktop.hotkeyChords().size(), 4u);
    EXPECT_EQ(k.h.desktop.unannouncedWithholds(), 0);
}

}  // namespace
}  // namespace vantor
