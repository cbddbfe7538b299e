// The host seam on the simulated desktop: withheld keys keep their modifiers, queued edits
// report what the system refused, the clipboard comes back with every format, layout switches
// are confirmed or reported as failed, and keys survive latency and bursts.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "host/sim/tests/sim_harness.h"
#include "runtime/utf.h"

namespace vantor {
namespace {

using runtime::Value;
using testing::args;
using testing::SimHarness;

ClipboardFormat format(std::string name, std::string bytes) {
    return {std::move(name), std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
}

TEST(HostSeam, ShiftEnterHeldForACorrectionArrivesAsShiftEnter) {
    SimHarness sim;
    sim.callNow("setHoldWordEnd", args({{"enabled", Value(true)}}));
    sim.desktop.typeKeys(u"ghbdtn");
    sim.desktop.keyDown(vk::shiftLeft);
    sim.desktop.pressKey(vk::enter);
    const auto held = sim.keyDowns().back().find("held");
    ASSERT_NE(held, nullptr) << "the Enter is held";
    sim.desktop.keyUp(vk::shiftLeft);  // the user lets go of Shift before app is done
    sim.callNow("backspace", args({{"count", Value(6)}}));
    sim.callNow("typeText", args({{"text", Value("привет")}}));
    sim.callNow("releaseHeldKey", args({{"id", *held}}));
    EXPECT_EQ(sim.desktop.fieldText(), u"привет\n");
    const SimDeliveredKey enter = sim.desktop.deliveredKeys().back();
    EXPECT_EQ(enter.vk, vk::enter);
    EXPECT_TRUE(enter.shift) << "Shift+Enter must not become a bare Enter";
    EXPECT_EQ(sim.desktop.unannouncedWithholds(), 0);
}

TEST(HostSeam, AWordEndStartsACaptureSoKeysTypedBeforeAppAnswersWaitForTheEdit) {
    SimHarness sim;
    sim.callNow("setHoldWordEnd", args({{"enabled", Value(true)}}));
    sim.desktop.typeKeys(u"ghbdtn vb");  // "vb" comes before app could start its edit
    EXPECT_TRUE(sim.keyDowns()[6].boolEntry("capturing"));
    EXPECT_EQ(sim.desktop.fieldText(), u"ghbdtn ");
    sim.callNow("backspace", args({{"count", Value(7)}}));
    sim.callNow("typeText", args({{"text", Value("привет ")}}));
    sim.callNow("setTypingCapture", args({{"enabled", Value(false)}}));
    EXPECT_EQ(sim.desktop.fieldText(), u"привет ми");
}

TEST(HostSeam, InterceptionIsAnnouncedBeforeKeysAreWithheld) {
    SimHarness sim;
    sim.callNow("setHoldWordEnd", args({{"enabled", Value(true)}}));
    sim.callNow("setTypingCapture", args({{"enabled", Value(true)}}));
    sim.desktop.typeKeys(u"ab");
    sim.callNow("setTypingCapture", args({{"enabled", Value(false)}}));
    sim.callNow("setHoldWordEnd", args({{"enabled", Value(false)}}));
    EXPECT_EQ(sim.desktop.interceptionChanges(),
              (std::vector<Interception>{Interception::wordEnds, Interception::allTyping,
                                         Interception::wordEnds, Interception::nothing}));
    EXPECT_EQ(sim.desktop.fieldText(), u"ab");
    EXPECT_EQ(sim.desktop.unannouncedWithholds(), 0);
}

TEST(HostSeam, AProbeOfAClipboardWithAPictureAndTextRestoresBoth) {
    SimHarness sim;
    const ClipboardContent copied{
        {format(SimDesktop::kTextFormat, "caption"), format("image/png", "\x89PNG....")}};
    sim.desktop.setClipboardContent(copied);
    sim.desktop.typeKeys(u"hello");
    sim.desktop.field().select(0, 5);
    sim.callNow("saveClipboard");
    sim.callNow("copy");
    EXPECT_EQ(sim.callNow("readClipboardText"), Value("hello"));
    sim.callNow("restoreClipboard");
    EXPECT_EQ(sim.desktop.clipboardContent(), copied);
}

TEST(HostSeam, AClipboardThatCannotBeOpenedIsNotWipedOnRestore) {
    SimHarness sim;
    const ClipboardContent copied{{format("text/uri-list", "file:///home/u/a.odt")}};
    sim.desktop.setClipboardContent(copied);
    sim.desktop.setClipboardOpenFails(true);
    sim.callNow("saveClipboard");  // nothing could be saved
    sim.desktop.setClipboardOpenFails(false);
    sim.callNow("restoreClipboard");
    EXPECT_EQ(sim.desktop.clipboardContent(), copied);
}

TEST(HostSeam, LayoutSwitchIsAnsweredOnceConfirmedOrReportedAsFailed) {
    SimHarness sim;
    EXPECT_EQ(sim.callNow("selectKeyboardLayout", args({{"id", Value("04190419")}})), Value(true));
    EXPECT_EQ(sim.desktop.currentLayout().id, "ru");
    sim.desktop.setLayoutSwitchIgnored(true);
    EXPECT_EQ(sim.callNow("selectKeyboardLayout", args({{"id", Value("04090409")}})), Value(false));
    EXPECT_EQ(sim.desktop.currentLayout().id, "ru");
    EXPECT_EQ(sim.callNow("selectKeyboardLayout", args({{"id", Value("no-such")}})), Value(false));
    EXPECT_EQ(sim.desktop.layoutChanges(),
              (std::vector<SimLayoutChange>{{SimLayoutChange::Cause::request, "04190419"}}));
}

TEST(HostSeam, QueuedEditsReportWhatTheSystemRefused) {
    const struct {
        std::optional<std::size_t> limit;
        std::string error;
        std::u16string text;
    } cases[] = {
        {std::nullopt, "", u"abc"},
        {4, "input_partial", u"abc"},  // the first two of three backspaces
        {0, "input_blocked", u"abcde"},
    };
    for (const auto& c : cases) {
        SimHarness sim;
        sim.desktop.typeKeys(u"abcde");
        sim.desktop.setInputLimit(c.limit);
        const auto result = sim.call("backspace", args({{"count", Value(c.limit == 4u ? 3 : 2)}}));
        sim.loop.advance(100);
        EXPECT_TRUE(result->done);
        EXPECT_EQ(result->error, c.error);
        EXPECT_EQ(sim.desktop.fieldText(), c.text);
    }
}

TEST(HostSeam, CapsLockAndPasswordChecksSayWhenTheyFailed) {
    SimHarness sim;
    sim.desktop.setCapsLock(true);
    sim.desktop.setCapsLockToggleIgnored(true);
    EXPECT_EQ(sim.callNow("setCapsLock", args({{"enabled", Value(false)}})), Value(false));
    sim.desktop.setCapsLockToggleIgnored(false);
    EXPECT_EQ(sim.callNow("setCapsLock", args({{"enabled", Value(false)}})), Value(true));
    EXPECT_EQ(sim.desktop.capsLockToggles(), 1);

    EXPECT_EQ(sim.callNow("isPasswordFieldFocused"), Value(false));
    sim.desktop.setPasswordCheckFails(true);
    const auto check = sim.call("isPasswordFieldFocused");
    sim.loop.runUntilIdle();
    EXPECT_EQ(check->error, "check_failed");
    // A desktop that cannot tell at all answers "no", so fixing still works there.
    sim.desktop.setPasswordCheckAvailable(false);
    EXPECT_EQ(sim.callNow("isPasswordFieldFocused"), Value(false));
}

TEST(HostSeam, ACharacterTypedAsTwoHalvesIsReportedWhole) {
    SimHarness sim;
    sim.desktop.typeChars(u"a🌹b");
    EXPECT_EQ(sim.reportedChars(), "a🌹b");
    EXPECT_EQ(sim.desktop.fieldText(), u"a🌹b");
}

TEST(HostSeam, TypedTextTravelsInWholeCodePoints) {
    SimHarness sim;
    sim.callNow("typeText", args({{"text", Value("бв😀")}}));
    EXPECT_EQ(sim.desktop.fieldText(), u"бв😀");
    EXPECT_EQ(sim.desktop.layoutChanges(),
              (std::vector<SimLayoutChange>{{SimLayoutChange::Cause::typing, "04190419"}}))
        << "Russian types the most of the text: the routine switches to it first";
    int unicodePackets = 0;
    for (const InputKey& key : sim.desktop.injected()) unicodePackets += key.unicode && !key.up ? 1 : 0;
    EXPECT_EQ(unicodePackets, 1) << "the emoji is one packet, not two halves";
}

TEST(HostSeam, BurstTypingWithLatencyArrivesOnceAndInOrder) {
    SimHarness sim;
    sim.link.setLatencyMs(5);
    std::mt19937 random(7);
    std::u16string typed;
    for (int i = 0; i < 2000; ++i) typed += static_cast<char16_t>(u'a' + random() % 26);
    sim.desktop.typeBurst(typed);
    sim.loop.advance(100);
    EXPECT_EQ(sim.reportedChars(), runtime::utf16ToUtf8(typed));
    EXPECT_EQ(sim.keyDowns().size(), typed.size());
    EXPECT_EQ(sim.desktop.fieldText(), typed);
}

TEST(HostSeam, FaultsPerMethod) {
    SimHarness sim;
    sim.faults.fail("foregroundWindowInfo", "denied");
    sim.faults.neverAnswer("isPasswordFieldFocused");
    sim.faults.answerLate("runningApps", 300);
    const auto failed = sim.call("foregroundWindowInfo");
    const auto hanging = sim.call("isPasswordFieldFocused");
    const auto late = sim.call("runningApps");
    sim.loop.advance(299);
    EXPECT_EQ(failed->error, "denied");
    EXPECT_FALSE(late->done);
    sim.loop.advance(2);
    EXPECT_TRUE(late->done);
    sim.loop.advance(10'000);
    EXPECT_FALSE(hanging->done);
}

TEST(HostSeam, RawMalformedEventsReachTheListener) {
    SimHarness sim;
    sim.host.sendRawKeyEvent(Value(std::int32_t{42}));
    sim.host.sendRawKeyEvent(Value(Value::Map{{"type", Value(std::int32_t{1})}}));
    sim.loop.runUntilIdle();
    EXPECT_EQ(sim.events.size(), 2u);
}

TEST(SimDesktopHarder, TerminalsInterruptOnCtrlCWithoutASelection) {
    SimHarness sim;
    SimWindow terminal = SimWindow::of(u"xterm", u"XTerm");
    terminal.terminal = true;
    sim.desktop.openWindow(terminal);
    sim.desktop.typeKeys(u"ls");
    sim.callNow("copy");
    EXPECT_EQ(sim.desktop.interrupts(), 1);
    EXPECT_EQ(sim.callNow("foregroundWindowInfo").find("terminal")->asBool(), true);
}

TEST(SimDesktopHarder, FocusInsideAWindowAndPopupsChangeFocusNotApp) {
    SimHarness sim;
    sim.takeTypes();
    sim.desktop.openPopup();
    sim.desktop.typeKeys(u"x");
    sim.desktop.focusElement(0);
    EXPECT_EQ(sim.takeTypes(), (std::vector<std::string>{"focusChanged", "keyDown", "focusChanged"}));
    EXPECT_EQ(sim.desktop.fieldText(), u"");
    EXPECT_EQ(sim.desktop.window(0).elements[0].text(), u"x");
}

TEST(SimDesktopHarder, BackspaceErasesWhatTheEditorCallsOneCharacter) {
    const struct {
        BackspaceUnit unit;
        std::u16string left;
    } cases[] = {
        {BackspaceUnit::codeUnit, u"a👍\xD83C"},  // splits the skin tone's surrogate pair
        {BackspaceUnit::codePoint, u"a👍"},
        {BackspaceUnit::grapheme, u"a"},
    };
    for (const auto& c : cases) {
        SimTextField field(u"a👍🏽");
        field.setBackspaceUnit(c.unit);
        field.backspace();
        EXPECT_EQ(field.text(), c.left) << static_cast<int>(c.unit);
    }
}

TEST(SimDesktopHarder, ACopyCanLandLate) {
    SimHarness sim;
    sim.desktop.setClipboard(u"old");
    sim.desktop.setCopyDelayMs(200);
    sim.desktop.typeKeys(u"new");
    sim.desktop.field().select(0, 3);
    sim.callNow("copy");
    EXPECT_EQ(sim.desktop.clipboard(), u"old");
    sim.loop.advance(250);
    EXPECT_EQ(sim.desktop.clipboard(), u"new");
}

}  // namespace
}  // namespace vantor
