// The X11 backend against a real X server (Xvfb) and a real Qt line edit.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "host/x11/tests/window_probe.h"
#include "host/x11/tests/x11_harness.h"
#include "host/x11/x11_key_table.h"
#include "host/x11/x11_selection_reader.h"
#include "keyboard_layout_kit/builtin_layouts.h"
#include "runtime/utf.h"

namespace vantor::x11::testing {
namespace {

using runtime::Value;

class X11DesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness_ = std::make_unique<X11Harness>();
        if (!harness_->problem().empty()) GTEST_SKIP() << harness_->problem();
    }
    void TearDown() override { harness_.reset(); }

    X11Harness& h() { return *harness_; }
    // Waits until the line edit shows `text`; the text it has when it never does.
    std::string waitForField(const std::string& text) {
        std::string now;
        X11Harness::waitUntil([&] { return (now = h().fieldText()) == text; });
        return now;
    }
    std::vector<Value> keyDowns() {
        std::vector<Value> downs;
        for (const auto& e : h().events())
            if (e.stringEntry("type") == "keyDown") downs.push_back(e);
        return downs;
    }
    // The user presses Escape and waits until it is reported: every key before it has been
    // reported by then too.
    std::string reportedThroughEscape() {
        h().user->press(UserKeyboard::kEscape);
        std::string reported;
        X11Harness::waitUntil([&] { return (reported = h().reportedChars()).ends_with('\x1b'); });
        return reported;
    }
    std::string activeLayout() {
        std::string id;
        h().onLoop([&] { id = h().desktop->layouts().activeLayout().value_or(""); });
        return id;
    }

    std::unique_ptr<X11Harness> harness_;
};

TEST_F(X11DesktopTest, UserKeysReachTheHookWithTheirKeyCodesAndCharacters) {
    struct Case {
        const char* layout;
        char32_t usKey;
        int vk;
        int scan;
        const char* chars;
    };
    const Case cases[] = {
        {"us", U'q', 'Q', 0x10, "q"},  {"us", U'Q', 'Q', 0x10, "Q"},  {"us", U'1', '1', 0x02, "1"},
        {"us", U'!', '1', 0x02, "!"},  {"us", U';', 0xBA, 0x27, ";"}, {"us", U' ', 0x20, 0x39, " "},
        {"ru", U'q', 'Q', 0x10, "й"},  {"ru", U'Q', 'Q', 0x10, "Й"},  {"ru", U';', 0xBA, 0x27, "ж"},
        {"ru", U'`', 0xC0, 0x29, "ё"}, {"ru", U'/', 0xBF, 0x35, "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " +
                     runtime::utf16ToUtf8(std::u16string(1, char16_t(c.usKey))));
        ASSERT_EQ(h().call("selectKeyboardLayout", {{"id", Value(c.layout)}}).value, Value(true));
        h().clearEvents();
        h().user->typeUs(std::u32string(1, c.usKey));
        ASSERT_TRUE(X11Harness::waitUntil([&] { return keyDowns().size() == 1; }));
        const Value e = keyDowns().front();
        EXPECT_EQ(e.int32Entry("keycode"), c.vk);
        EXPECT_EQ(e.int32Entry("scan"), c.scan);
        EXPECT_EQ(e.stringEntry("chars"), c.chars);
    }
}

// The Greek layout's tonos is a dead key: it reports nothing, and the key after it is reported
// as the letter the user's compose table makes of the two, as the window receives it.
TEST(X11DeadKeyTest, TheKeyAfterADeadKeyIsReportedAsTheComposedLetter) {
    // The compose table the host reads is the one of the user's locale.
    const char* const before = std::getenv("LC_ALL");
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    setenv("LC_ALL", "en_US.UTF-8", 1);
    struct Restore {
        const std::optional<std::string>& saved;
        ~Restore() { saved ? setenv("LC_ALL", saved->c_str(), 1) : unsetenv("LC_ALL"); }
    } restore{saved};
    HarnessOptions options;
    options.layouts = "us,gr";
    X11Harness h(X11Harness::userConfig(), options);
    if (!h.problem().empty()) GTEST_SKIP() << h.problem();
    ASSERT_EQ(h.call("selectKeyboardLayout", {{"id", Value("gr")}}).value, Value(true));
    h.user->typeUs(U";a;Ab;");
    h.user->press(UserKeyboard::kEscape);
    std::string reported;
    EXPECT_TRUE(X11Harness::waitUntil([&] { return (reported = h.reportedChars()).ends_with('\x1b'); }));
    EXPECT_EQ(reported, "άΆβ\x1b");
}

TEST_F(X11DesktopTest, WrongLayoutWordIsErasedAndRetypedInTheOtherGroup) {
    h().user->typeUs(U"ghbdtn");
    ASSERT_EQ(waitForField("ghbdtn"), "ghbdtn");
    // The hook's reports travel through the loop and the channel: they may come a little later.
    EXPECT_TRUE(X11Harness::waitUntil([&] { return h().reportedChars() == "ghbdtn"; }));

    EXPECT_EQ(h().call("backspace", {{"count", Value(6)}}).error, "");
    EXPECT_EQ(h().call("typeText", {{"text", Value("привет")}}).error, "");
    EXPECT_EQ(waitForField("привет"), "привет");
    EXPECT_EQ(activeLayout(), "ru");
    // The host's own keys are never reported as typed.
    EXPECT_EQ(reportedThroughEscape(), "ghbdtn\x1b");
}

TEST_F(X11DesktopTest, LayoutTablesOfTheServerAreTheBuiltInOnes) {
    const CallResult listed = h().call("listKeyboardLayouts");
    ASSERT_EQ(listed.error, "");
    ASSERT_NE(listed.value.asList(), nullptr);
    ASSERT_EQ(listed.value.asList()->size(), 2u);
    EXPECT_EQ(listed.value.asList()->at(0).stringEntry("id"), "us");
    EXPECT_EQ(listed.value.asList()->at(0).int32Entry("langId"), 0x0409);
    EXPECT_EQ(listed.value.asList()->at(1).stringEntry("id"), "ru");
    EXPECT_EQ(listed.value.asList()->at(1).int32Entry("langId"), 0x0419);

    const CallResult tables = h().call("systemLayouts");
    ASSERT_EQ(tables.error, "");
    ASSERT_NE(tables.value.asList(), nullptr);
    ASSERT_EQ(tables.value.asList()->size(), 2u);
    const struct {
        const char* builtin;
        int langId;
    } expected[] = {{"en", 0x0409}, {"ru", 0x0419}};
    for (std::size_t i = 0; i < 2; ++i) {
        const Value& table = tables.value.asList()->at(i);
        const LayoutRef layout = BuiltinLayouts::byId(expected[i].builtin);
        EXPECT_EQ(table.int32Entry("langId"), expected[i].langId);
        EXPECT_EQ(table.stringEntry("chars"), runtime::utf16ToUtf8(layout->chars)) << expected[i].builtin;
        EXPECT_EQ(table.stringEntry("shiftChars"), runtime::utf16ToUtf8(layout->shiftChars))
            << expected[i].builtin;
    }
}

TEST_F(X11DesktopTest, CharactersOnNoGroupAreTypedOnTheSpareKey) {
    // Repeated and alternating: each character keeps its key while the others come and go.
    EXPECT_EQ(h().call("typeText", {{"text", Value("aü€😀bü€üß")}}).error, "");
    EXPECT_EQ(waitForField("aü€😀bü€üß"), "aü€😀bü€üß");
    EXPECT_EQ(reportedThroughEscape(), "\x1b");
}

TEST_F(X11DesktopTest, HeldShiftEnterIsReleasedAsShiftEnter) {
    ASSERT_EQ(h().call("setHoldWordEnd", {{"enabled", Value(true)}}).error, "");
    for (const bool withShift : {true, false}) {
        SCOPED_TRACE(withShift ? "Shift+Enter" : "Enter");
        h().peer("clear");
        h().clearEvents();
        if (withShift) h().user->down(UserKeyboard::kShiftLeft);
        h().user->down(UserKeyboard::kEnter);
        h().user->up(UserKeyboard::kEnter);
        if (withShift) h().user->up(UserKeyboard::kShiftLeft);
        std::int32_t held = 0;
        ASSERT_TRUE(X11Harness::waitUntil([&] {
            for (const auto& e : keyDowns())
                if (e.int32Entry("held") != 0) held = e.int32Entry("held");
            return held != 0;
        }));
        // Withheld: the window has not seen it yet.
        EXPECT_EQ(h().peer("keys"), "");
        ASSERT_EQ(h().call("releaseHeldKey", {{"id", Value(held)}}).error, "");
        // The held word end also began a capture in case app edits; app had nothing to edit.
        ASSERT_EQ(h().call("setTypingCapture", {{"enabled", Value(false)}}).error, "");
        std::string keys;
        X11Harness::waitUntil([&] { return !(keys = h().peer("keys")).empty(); });
        EXPECT_EQ(keys, withShift ? "S+Return" : "Return");
    }
}

// A hotkey's edit: Control and Shift still down when the edit starts, the keyboard captured,
// and a text that needs the other group.
TEST_F(X11DesktopTest, TextOfTheOtherGroupIsTypedRightDuringACaptureAfterAChord) {
    h().user->typeUs(U"moskva");
    ASSERT_EQ(waitForField("moskva"), "moskva");
    h().user->down(37);  // left Control
    h().user->down(UserKeyboard::kShiftLeft);
    h().user->press(h().user->strokeOf(U't').keycode);
    ASSERT_EQ(h().call("setTypingCapture", {{"enabled", Value(true)}}).error, "");
    EXPECT_EQ(h().call("backspace", {{"count", Value(6)}}).error, "");
    EXPECT_EQ(h().call("typeText", {{"text", Value("москва")}}).error, "");
    ASSERT_EQ(h().call("setTypingCapture", {{"enabled", Value(false)}}).error, "");
    h().user->up(UserKeyboard::kShiftLeft);
    h().user->up(37);
    EXPECT_EQ(waitForField("москва"), "москва");
}

TEST_F(X11DesktopTest, KeysTypedDuringACaptureLandAfterTheEdit) {
    ASSERT_EQ(h().call("setTypingCapture", {{"enabled", Value(true)}}).error, "");
    h().user->typeUs(U"ab");
    EXPECT_EQ(h().call("typeText", {{"text", Value("XY")}}).error, "");
    EXPECT_EQ(waitForField("XY"), "XY");
    ASSERT_EQ(h().call("setTypingCapture", {{"enabled", Value(false)}}).error, "");
    EXPECT_EQ(waitForField("XYab"), "XYab");
    // The replayed keys are reported like typed ones, once each.
    std::string reported;
    EXPECT_TRUE(X11Harness::waitUntil([&] { return (reported = h().reportedChars()) == "ab"; })) << reported;
}

// The user's press, captured, waits for the loop with the keyboard frozen; its release and a
// key of ours queue up behind it within the same millisecond. Letting the keyboard go must not
// end the grab our key begins on the way, or our key would never reach the window.
TEST_F(X11DesktopTest, OurKeyRightBehindACapturedPressReachesTheWindow) {
    const int x = h().user->strokeOf(U'x').keycode;
    const auto vkX = X11KeyTable::identityOf(x);
    ASSERT_TRUE(vkX.has_value());
    const InputBatch upperX{InputKey{vk::shiftLeft, 0x2A, false}, InputKey{vkX->vk, vkX->scan, false},
                            InputKey{vkX->vk, vkX->scan, true}, InputKey{vk::shiftLeft, 0x2A, true}};
    std::string expected;
    for (int round = 0; round < 5; ++round) {
        ASSERT_EQ(h().call("setTypingCapture", {{"enabled", Value(true)}}).error, "");
        h().onLoop([&] {
            h().user->typeUs(U"b");
            h().desktop->backend().injection.sendInput(upperX);
        });
        expected += "X";
        EXPECT_EQ(waitForField(expected), expected);
        ASSERT_EQ(h().call("setTypingCapture", {{"enabled", Value(false)}}).error, "");
        expected += "b";
        ASSERT_EQ(waitForField(expected), expected);
    }
    std::string reported;
    EXPECT_TRUE(X11Harness::waitUntil([&] { return (reported = h().reportedChars()) == "bbbbb"; }))
        << reported;
}

TEST_F(X11DesktopTest, KeysTypedDuringACaptureInTheOtherGroupLandInIt) {
    ASSERT_EQ(h().call("selectKeyboardLayout", {{"id", Value("ru")}}).value, Value(true));
    ASSERT_EQ(h().call("setTypingCapture", {{"enabled", Value(true)}}).error, "");
    h().user->typeUs(U"hf,jnf");  // the keys of "работа"
    EXPECT_EQ(h().call("typeText", {{"text", Value("на")}}).error, "");
    EXPECT_EQ(waitForField("на"), "на");
    ASSERT_EQ(h().call("setTypingCapture", {{"enabled", Value(false)}}).error, "");
    // Keys the user types right as the capture ends come after the replayed ones.
    h().user->typeUs(U"jr");
    EXPECT_EQ(waitForField("наработаок"), "наработаок");
}

TEST_F(X11DesktopTest, AKeyPressedAsTheCaptureEndsLandsAfterTheReplayedOnesInItsGroup) {
    ASSERT_EQ(h().call("selectKeyboardLayout", {{"id", Value("ru")}}).value, Value(true));
    ASSERT_EQ(h().call("setTypingCapture", {{"enabled", Value(true)}}).error, "");
    h().user->typeUs(U"hf");                                      // ра, captured
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the hook has taken them
    h().onLoop([&] {
        // Grabbed by the capture; the server holds the keyboard until the loop answers, which
        // is after the capture has ended and the captured keys were sent again.
        h().user->typeUs(U"j");
        h().hook().setTypingCapture(false);
    });
    EXPECT_EQ(waitForField("рао"), "рао");
    // And app hears them in that order too.
    std::string reported;
    EXPECT_TRUE(X11Harness::waitUntil([&] { return (reported = h().reportedChars()) == "рао"; })) << reported;
}

TEST_F(X11DesktopTest, AHotkeyChordIsKeptFromTheWindowWhateverTheLocks) {
    auto setChords = [&](Value::List chords) {
        return h().call("setHotkeyChords", {{"chords", Value(std::move(chords))}}).error;
    };
    auto ctrlA = [&] {
        h().user->down(37);  // left Control
        h().user->press(h().user->strokeOf(U'a').keycode);
        h().user->up(37);
    };
    const Value selectAll(Value::Map{{"usage", Value(std::int64_t{0x00070004})}, {"control", Value(true)}});
    ASSERT_EQ(setChords({selectAll}), "");
    h().user->typeUs(U"ab");
    ASSERT_EQ(waitForField("ab"), "ab");
    ctrlA();
    h().user->typeUs(U"c");
    EXPECT_EQ(waitForField("abc"), "abc");
    h().user->press(66);  // Caps Lock on: still the same chord
    ctrlA();
    h().user->press(66);
    h().user->typeUs(U"d");
    EXPECT_EQ(waitForField("abcd"), "abcd");
    // Without the chord, Ctrl+A selects everything and the next key replaces it.
    ASSERT_EQ(setChords({}), "");
    ctrlA();
    h().user->typeUs(U"e");
    EXPECT_EQ(waitForField("e"), "e");
}

TEST_F(X11DesktopTest, TextTheHostPutsOnTheClipboardIsKeptOutOfClipboardManagers) {
    ASSERT_EQ(h().call("writeClipboardText", {{"text", Value("XY")}}).value, Value(true));
    const X11SelectionReader reader(h().server.display());
    const auto hint = reader.readTarget("CLIPBOARD", "x-kde-passwordManagerHint");
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(std::string(hint->begin(), hint->end()), "secret");
    const auto text = reader.readTarget("CLIPBOARD", "UTF8_STRING");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(std::string(text->begin(), text->end()), "XY");
}

TEST_F(X11DesktopTest, ClipboardWithTextAndImageSurvivesACopy) {
    // Over the piece size, so both directions go through INCR.
    const int pngSize = 200 * 1024;
    ASSERT_EQ(h().peer("setclip saved text " + std::to_string(pngSize)), "");
    const std::string before = h().peer("clip");
    ASSERT_EQ(before.substr(0, before.find(' ')), std::to_string(pngSize));

    h().user->typeUs(U"copied");
    ASSERT_EQ(waitForField("copied"), "copied");
    ASSERT_EQ(h().call("saveClipboard").error, "");
    const Value countBefore = h().call("clipboardChangeCount").value;
    h().peer("select");
    ASSERT_EQ(h().call("copy").error, "");
    ASSERT_TRUE(
        X11Harness::waitUntil([&] { return h().call("readClipboardText").value == Value("copied"); }));
    EXPECT_NE(h().call("clipboardChangeCount").value, countBefore);

    ASSERT_EQ(h().call("restoreClipboard").error, "");
    EXPECT_EQ(h().peer("clip"), before);
    EXPECT_EQ(h().call("readClipboardText").value, Value("saved text"));
}

TEST_F(X11DesktopTest, PrimarySelectionIsReadWithoutACopy) {
    h().user->typeUs(U"chosen");
    ASSERT_EQ(waitForField("chosen"), "chosen");
    // Selecting with the keyboard is what puts the text on PRIMARY.
    h().user->down(UserKeyboard::kShiftLeft);
    h().user->press(UserKeyboard::kHome);
    h().user->up(UserKeyboard::kShiftLeft);
    EXPECT_TRUE(
        X11Harness::waitUntil([&] { return h().call("readSelectionText").value == Value("chosen"); }));
}

TEST_F(X11DesktopTest, ForegroundFactsNameTheProgramAndItsClass) {
    const CallResult info = h().call("foregroundWindowInfo");
    ASSERT_EQ(info.error, "");
    EXPECT_EQ(info.value.stringEntry("exe"), "line_edit_peer");
    EXPECT_EQ(info.value.boolEntry("terminal"), false);
    // No accessibility bus: password fields cannot be told, and the journal says so once; the
    // answer is "no", or nothing could ever be fixed on such a desktop.
    for (int i = 0; i < 2; ++i) {
        const CallResult answer = h().call("isPasswordFieldFocused");
        EXPECT_EQ(answer.error, "");
        EXPECT_EQ(answer.value, Value(false));
    }
    int said = 0;
    for (const auto& e : h().events())
        if (e.stringEntry("message") == X11Desktop::kNoPasswordCheck) ++said;
    EXPECT_EQ(said, 1);
}

TEST_F(X11DesktopTest, HudIsAnOverrideRedirectWindowThatLetsClicksThrough) {
    ASSERT_EQ(h().call("showHud", {{"text", Value("ghbdtn → привет")}}).error, "");
    unsigned long hud = 0;
    h().onLoop([&] { hud = h().desktop->hints().hudWindow(); });
    ASSERT_NE(hud, 0u);
    const WindowFacts facts = probeWindow(h().server.display(), hud);
    ASSERT_TRUE(facts.exists);
    EXPECT_TRUE(facts.overrideRedirect);
    EXPECT_TRUE(facts.viewable);
    // Inside the screen, clear of its edges.
    EXPECT_GE(facts.x, 8);
    EXPECT_GE(facts.y, 8);
    EXPECT_LE(facts.x + facts.width, 1280 - 8);
    EXPECT_LE(facts.y + facts.height, 800 - 8);
    EXPECT_EQ(facts.inputRectangles, 0);
    // The focus stayed with the line edit.
    const CallResult info = h().call("foregroundWindowInfo");
    EXPECT_EQ(info.value.stringEntry("exe"), "line_edit_peer");
}

TEST_F(X11DesktopTest, RandomStormOfTwoThousandKeysLosesAndDuplicatesNothing) {
    std::mt19937 random(20261214);
    const std::u32string alphabet = U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ,.;'-=";
    std::u32string keys;
    for (int i = 0; i < 2000; ++i) keys += alphabet[random() % alphabet.size()];
    std::u16string expected16;
    for (const char32_t c : keys) expected16 += static_cast<char16_t>(c);
    const std::string expected = runtime::utf16ToUtf8(expected16);

    h().user->typeUs(keys);
    EXPECT_EQ(waitForField(expected), expected);
    EXPECT_TRUE(X11Harness::waitUntil([&] { return h().reportedChars().size() >= expected.size(); }));
    EXPECT_EQ(h().reportedChars(), expected);
}

}  // namespace
}  // namespace vantor::x11::testing
