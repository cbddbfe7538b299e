// The simulated desktop behind the shared host channels, driven as a user and as app would.

#include <gtest/gtest.h>

#include "host/common/wav_image.h"
#include "host/sim/tests/sim_harness.h"
#include "keyboard_layout_kit/builtin_layouts.h"
#include "runtime/utf.h"

namespace vantor::testing {
namespace {

using runtime::u16;
using runtime::Value;

// Keys are named by their US characters, and the selected layout decides what they give. A new
// desktop for each case keeps the layout, Caps Lock and field text of one case out of the next.
TEST(SimDesktopTyping, KeysGiveTheCurrentLayoutsCharacters) {
    struct Case {
        const char* layout;
        bool capsLock;
        const char16_t* keys;
        const char* field;
    };
    // With Caps Lock on, "Hi1" becomes "hI1": the shifted H turns small, the plain i turns capital
    // and the digit stays. In the last case the punctuation keys are Russian letters, except the
    // slash key, which gives a full stop.
    const Case cases[] = {
        {"en", false, u"Hello, 1!", "Hello, 1!"},
        {"ru", false, u"ghbdtn ", "привет "},
        {"ru", false, u"Ghbdtn", "Привет"},
        {"ru", true, u"ghbdtn", "ПРИВЕТ"},
        {"en", true, u"Hi1", "hI1"},
        {"ru", false, u"[];',./`", "хъжэбю.ё"},
    };
    for (const Case& c : cases) {
        SimHarness sim;
        sim.desktop.selectLayout(c.layout);
        sim.desktop.setCapsLock(c.capsLock);
        sim.desktop.typeKeys(c.keys, 80);
        EXPECT_EQ(sim.desktop.fieldText(), u16(c.field)) << c.layout << " " << c.field;
        // The field shows what the window received and this shows what the listener was told. Both
        // must agree, or an edit worked out from the reports would not fit the text.
        EXPECT_EQ(sim.reportedChars(), c.field) << "each key reported with its characters";
    }
}

// The Greek tonos key gives nothing by itself; the window gets the accented letter with the next
// key, and the key's report carries it too. Shift for a capital leaves the tonos waiting.
TEST(SimDesktopTyping, ADeadKeyAccentsTheNextKeyInTheWindowAndInTheReport) {
    // In the third case the tonos has no accented form of β to make and is dropped. In the last
    // one it is still waiting at the end, so neither the field nor the report shows it.
    const struct {
        const char16_t* keys;
        const char* field;
    } cases[] = {
        {u";a;e", "άέ"},
        {u";A", "Ά"},
        {u";b", "β"},
        {u"a;", "α"},
    };
    for (const auto& c : cases) {
        SimHarness sim({}, {SimLayout{BuiltinLayouts::byId("en"), 0x04090409, u"US"},
                            SimLayout{BuiltinLayouts::byId("el-mac"), 0x04080408, u"Greek"}});
        // The layout is selected before typing because the tonos sits on the US semicolon key in
        // this layout alone of the two installed here.
        sim.desktop.selectLayout("el-mac");
        sim.desktop.typeKeys(c.keys, 80);
        EXPECT_EQ(sim.desktop.fieldText(), u16(c.field)) << c.field;
        EXPECT_EQ(sim.reportedChars(), c.field) << c.field;
    }
}

// A capital R makes three events: Shift down, the key, Shift up. The release of R itself is not
// reported, which is why the count is 3 and not 4.
TEST(SimDesktopTyping, KeyDownCarriesCodesFlagsAndModifiersAreReported) {
    SimHarness sim;
    sim.desktop.typeKeys(u"R");
    ASSERT_EQ(sim.events.size(), 3u);
    EXPECT_EQ(sim.events[0].stringEntry("type"), "modifier");
    // 160 is the left Shift key, not the general Shift code 16, so the report tells the two sides
    // apart.
    EXPECT_EQ(sim.events[0].int32Entry("keycode"), 160);
    EXPECT_TRUE(sim.events[0].boolEntry("down"));
    EXPECT_TRUE(sim.events[0].boolEntry("shift"));
    const Value& key = sim.events[1];
    EXPECT_EQ(key.stringEntry("type"), "keyDown");
    EXPECT_EQ(key.int32Entry("keycode"), 'R');
    EXPECT_EQ(key.int32Entry("scan"), 0x13);
    EXPECT_EQ(key.stringEntry("chars"), "R");
    EXPECT_TRUE(key.boolEntry("shift"));
    EXPECT_FALSE(key.boolEntry("repeat"));
    // A key that is not withheld has no "held" entry at all, so a listener must test for its
    // presence and not for zero.
    EXPECT_EQ(key.find("held"), nullptr);
    EXPECT_EQ(sim.events[2].stringEntry("type"), "modifier");
    EXPECT_FALSE(sim.events[2].boolEntry("down"));
    // The modifier flags describe the state after the event: set on the report of Shift going
    // down, clear on the report of it coming up.
    EXPECT_FALSE(sim.events[2].boolEntry("shift"));
}

// A chord must not look like typed text, so Ctrl+A is reported with empty characters. The second B
// arrives without a release in between, which is what makes it a repeat.
TEST(SimDesktopTyping, ControlChordsGiveNoCharactersAndRepeatsAreMarked) {
    SimHarness sim;
    sim.desktop.keyDown(vk::controlLeft);
    sim.desktop.pressKey('A');
    sim.desktop.keyUp(vk::controlLeft);
    sim.desktop.keyDown('B');
    sim.desktop.keyDown('B');
    sim.desktop.keyUp('B');
    const auto downs = sim.keyDowns();
    ASSERT_EQ(downs.size(), 3u);
    EXPECT_TRUE(downs[0].boolEntry("control"));
    EXPECT_EQ(downs[0].stringEntry("chars"), "");
    EXPECT_FALSE(downs[1].boolEntry("repeat"));
    EXPECT_EQ(downs[1].stringEntry("chars"), "b");
    EXPECT_TRUE(downs[2].boolEntry("repeat"));
    // The repeat carries no characters although the first press of the same key carried "b", so a
    // listener has to look at the repeat flag and cannot count on the text.
    EXPECT_EQ(downs[2].stringEntry("chars"), "");
}

// Checks which user actions outside typing are reported, and in what order. These are the moments
// at which a listener's idea of the text before the caret stops being right.
TEST(SimDesktopEvents, ClickFocusAndAppChangesAreReported) {
    SimHarness sim;
    sim.desktop.typeKeys(u"one two");
    sim.takeTypes();
    // Offset 3 lies between "one" and the space, so the exclamation mark lands there and not at
    // the end.
    sim.desktop.click(3);
    sim.desktop.typeKeys(u"!");
    EXPECT_EQ(sim.desktop.fieldText(), u"one! two") << "the click put the caret into the text";
    sim.events.clear();
    sim.desktop.click();
    const std::size_t other = sim.desktop.openWindow(SimWindow::of(u"Code.exe", u"Chrome_WidgetWin_1"));
    sim.desktop.focusWindow(0);
    sim.desktop.focusWindow(0);  // already focused: nothing new
    // Opening a window already focuses it, which accounts for the first appChanged and
    // focusChanged pair. Going back to window 0 gives the second pair.
    const std::vector<std::string> expected = {"click", "appChanged", "focusChanged", "appChanged",
                                               "focusChanged"};
    EXPECT_EQ(sim.takeTypes(), expected);
    (void)other;
}

// The release of Ctrl is lost, so the host still counts it as down while the system does not. The
// next key press is where the two are compared and the difference is put right.
TEST(SimDesktopEvents, StuckModifierIsReleasedBeforeTheKey) {
    SimHarness sim;
    sim.desktop.keyDown(vk::controlLeft);
    sim.desktop.loseKeyUp(vk::controlLeft);
    sim.events.clear();
    sim.desktop.pressKey('A');
    ASSERT_EQ(sim.events.size(), 3u);
    // The release comes before the key, so a listener that tracks modifiers from events has
    // dropped Ctrl by the time the key arrives.
    EXPECT_EQ(sim.events[0].stringEntry("type"), "modifier");
    EXPECT_EQ(sim.events[0].int32Entry("keycode"), 162);
    EXPECT_FALSE(sim.events[0].boolEntry("down"));
    EXPECT_EQ(sim.events[1].stringEntry("message"), "stuck modifier vk=162 released (keyDown)");
    EXPECT_EQ(sim.events[2].stringEntry("type"), "keyDown");
    EXPECT_FALSE(sim.events[2].boolEntry("control"));
    // The plain "a" shows that the key was worked out after the correction; with Ctrl still
    // counted it would have had empty characters, as a chord does.
    EXPECT_EQ(sim.events[2].stringEntry("chars"), "a");
}

// An unlock finds lost releases without waiting for a key press. Right Shift (161) and left Alt
// (164) get one modifier event each, followed by a single message that names both.
TEST(SimDesktopEvents, SessionUnlockReleasesModifiersTheSystemLost) {
    SimHarness sim;
    sim.desktop.keyDown(vk::shiftRight);
    sim.desktop.keyDown(vk::altLeft);
    sim.desktop.loseKeyUp(vk::shiftRight);
    sim.desktop.loseKeyUp(vk::altLeft);
    sim.events.clear();
    sim.desktop.unlockSession();
    ASSERT_EQ(sim.events.size(), 3u);
    EXPECT_EQ(sim.events[0].int32Entry("keycode"), 161);
    EXPECT_EQ(sim.events[1].int32Entry("keycode"), 164);
    // The flag is already clear in the report of Alt's own release.
    EXPECT_FALSE(sim.events[1].boolEntry("alt"));
    EXPECT_EQ(sim.events[2].stringEntry("message"), "stuck modifier vk=161,164 released (session change)");
    sim.events.clear();
    // The first unlock cleared the host's record of both keys, so a second one has nothing left to
    // report.
    sim.desktop.unlockSession();
    EXPECT_TRUE(sim.events.empty()) << "nothing stuck any more";
}

// The two cases sit on either side of the limit: a new press 39 ms after the release is treated as
// a bounce and dropped, one after 40 ms counts as a real press and gives one event.
TEST(SimDesktopEvents, ShiftBounceWithin40msIsNotReportedAgain) {
    for (const auto& [gap, reported] : {std::pair{39, false}, std::pair{40, true}}) {
        SimHarness sim;
        sim.desktop.keyDown(vk::shiftLeft);
        sim.desktop.keyUp(vk::shiftLeft);
        sim.loop.advance(gap);
        // Clearing here leaves out the reports of the first press and release, so the count below
        // is about the second press alone.
        sim.events.clear();
        sim.desktop.keyDown(vk::shiftLeft);
        EXPECT_EQ(sim.events.size(), reported ? 1u : 0u) << gap;
    }
}

// ---- the key hold ----------------------------------------------------------------------------

TEST(SimDesktopHold, EnterIsHeldWithIdOneAndReleasedExactlyOnce) {
    // Follows a held Enter from press to delivery. The key is reported at once with its hold
    // number while the window waits for it, and releasing by that number sends it on.
    SimHarness sim;
    sim.callNow("setHoldWordEnd", args({{"enabled", true}}));
    sim.desktop.typeKeys(u"ab");
    sim.desktop.pressKey(vk::enter);
    const auto downs = sim.keyDowns();
    ASSERT_EQ(downs.size(), 3u);
    EXPECT_EQ(downs[2].int32Entry("keycode"), vk::enter);
    EXPECT_EQ(downs[2].int64Entry("held"), 1);
    EXPECT_EQ(sim.desktop.fieldText(), u"ab") << "withheld until released";

    sim.callNow("releaseHeldKey", args({{"id", 1}}));
    EXPECT_EQ(sim.desktop.fieldText(), u"ab\n");
    // The hold with id 1 is already over, so asking again must do nothing; otherwise the window
    // would get a second line break.
    sim.callNow("releaseHeldKey", args({{"id", 1}}));
    // 2000 ms is well past the 150 ms after which an unreleased hold delivers by itself, so a
    // timer left running would show up as another "\n".
    sim.loop.advance(2000);
    EXPECT_EQ(sim.desktop.fieldText(), u"ab\n") << "released once, the timer does not deliver it again";
    EXPECT_EQ(sim.keyDowns().size(), 3u) << "the injected Enter is not reported";
}

// A hold nobody answers must not swallow the key: it is delivered when its time runs out. Asking
// for an extension moves that moment, and both cases check the last millisecond before it and the
// moment itself.
TEST(SimDesktopHold, TimeOutDeliversAndExtendProlongs) {
    struct Case {
        bool extend;
        std::int64_t stillHeldAt;
        std::int64_t deliveredAt;
    };
    // Without an extension the key arrives at 150 ms. The extension is asked for at 100 ms and
    // gives 1500 ms counted from then, hence 1600.
    for (const Case c : {Case{false, 149, 150}, Case{true, 1599, 1600}}) {
        SimHarness sim;
        sim.callNow("setHoldWordEnd", args({{"enabled", true}}));
        sim.desktop.pressKey(vk::tab);
        const std::int64_t start = sim.loop.nowMs();
        if (c.extend) {
            sim.loop.advance(100);
            sim.callNow("extendHold", args({{"id", 1}}));
            sim.callNow("extendHold", args({{"id", 2}}));  // not the current hold: ignored
        }
        // Advances to the check point measured from the key press. In the extended case 100 ms
        // have already passed, so this adds 1599 - 100 = 1499 ms.
        sim.loop.advance(start + c.stillHeldAt - sim.loop.nowMs());
        EXPECT_EQ(sim.desktop.fieldText(), u"") << c.extend;
        sim.loop.advance(c.deliveredAt - c.stillHeldAt);
        EXPECT_EQ(sim.desktop.fieldText(), u"\t") << c.extend;
    }
}

// Three Enters with the hold switched on: with Ctrl, with Shift, and plain while the second is
// still held. The Shift one alone is withheld.
TEST(SimDesktopHold, OnlyPlainOrShiftedWordEndsAreHeldOneAtATime) {
    SimHarness sim;
    sim.callNow("setHoldWordEnd", args({{"enabled", true}}));
    sim.desktop.keyDown(vk::controlLeft);
    sim.desktop.pressKey(vk::enter);
    sim.desktop.keyUp(vk::controlLeft);
    sim.desktop.keyDown(vk::shiftLeft);
    sim.desktop.pressKey(vk::enter);
    sim.desktop.keyUp(vk::shiftLeft);
    // The held word end began a capture in case app edits; app says it does not.
    sim.callNow("setTypingCapture", args({{"enabled", false}}));
    // This Enter is free of the capture, which was just ended, so it tests the hold alone: a hold
    // already in progress lets a further word end pass through.
    sim.desktop.pressKey(vk::enter);
    const auto downs = sim.keyDowns();
    ASSERT_EQ(downs.size(), 3u);
    EXPECT_TRUE(downs[1].boolEntry("capturing"));
    EXPECT_EQ(downs[0].find("held"), nullptr) << "Ctrl+Enter";
    EXPECT_EQ(downs[1].int64Entry("held"), 1) << "Shift+Enter";
    EXPECT_EQ(downs[2].find("held"), nullptr) << "a second Enter while one is held";
    EXPECT_EQ(sim.desktop.fieldText(), u"\n\n") << "Ctrl+Enter reaches the window, the second Enter too";
    // The withheld Enter reaches the window last although it was pressed second. Passing keys do
    // not wait for a held one.
    sim.loop.advance(150);
    EXPECT_EQ(sim.desktop.fieldText(), u"\n\n\n");
}

// Hold ids are not restarted when listening stops and starts again. A late release or extension
// that carries an old id therefore cannot match a newer hold.
TEST(SimDesktopHold, IdsKeepGrowingAcrossListening) {
    SimHarness sim;
    sim.callNow("setHoldWordEnd", args({{"enabled", true}}));
    sim.desktop.pressKey(vk::enter);
    sim.callNow("releaseHeldKey", args({{"id", 1}}));
    spawn(sim.loop, sim.subscription->cancel());
    sim.loop.advance(10);
    sim.listen();
    sim.events.clear();
    sim.callNow("setHoldWordEnd", args({{"enabled", true}}));
    sim.desktop.pressKey(vk::enter);
    ASSERT_EQ(sim.keyDowns().size(), 1u);
    // The first hold had id 1 and was released before the stop; the new listener's first hold is
    // 2.
    EXPECT_EQ(sim.keyDowns()[0].int64Entry("held"), 2);
}

// ---- the typing capture ----------------------------------------------------------------------

TEST(SimDesktopCapture, KeysTypedDuringAnEditComeAfterItOnceInOrder) {
    // The user typed "привет" with the English layout on, and the text is corrected while typing
    // goes on. The capture starts before the edits are sent, so the keys typed meanwhile cannot
    // land between the erasing and the retyping.
    SimHarness sim;
    sim.desktop.selectLayout("en");
    sim.desktop.typeKeys(u"ghbdtn");
    sim.events.clear();

    sim.callNow("setTypingCapture", args({{"enabled", true}}));
    auto erase = sim.call("backspace", args({{"count", 6}}));
    auto retype = sim.call("typeText", args({{"text", "привет"}}));
    sim.desktop.typeKeys(u" vbh", 1);  // the user goes on typing while the edit runs
    EXPECT_TRUE(sim.events.empty()) << "captured keys are not reported when typed";
    sim.loop.advance(50);
    ASSERT_TRUE(erase->done && retype->done);
    // Both edits have finished and " vbh" is still missing from the field. The end of an edit does
    // not end the capture; the call below does.
    EXPECT_EQ(sim.desktop.fieldText(), u"привет");
    sim.callNow("setTypingCapture", args({{"enabled", false}}));

    // The edit left the Russian layout on, so the captured V, B and H keys come out as "мир" when
    // they are sent again.
    EXPECT_EQ(sim.desktop.fieldText(), u"привет мир") << "replayed after the edit, in the new layout";
    EXPECT_EQ(sim.reportedChars(), " мир") << "each replayed key reported exactly once";
    // The replayed keys are not edits and do not appear here: six characters erased, then one text
    // typed.
    const std::vector<SimEdit> edits = {{SimEdit::Kind::backspace, u"", 6},
                                        {SimEdit::Kind::typeText, u"привет", 0}};
    EXPECT_EQ(sim.desktop.edits(), edits);
}

// If nobody ends the capture, its own timer does and sends the keys on, so typing cannot be lost.
// The user's Shift is long released by then, so the capital B depends on the Shift state stored
// with the key.
TEST(SimDesktopCapture, CaptureEndsByItselfAndKeepsShiftOfEachKey) {
    SimHarness sim;
    sim.callNow("setTypingCapture", args({{"enabled", true}}));
    sim.desktop.typeKeys(u"aB");
    EXPECT_EQ(sim.desktop.fieldText(), u"");
    sim.loop.advance(KeyHook::kCaptureMs);
    EXPECT_EQ(sim.desktop.fieldText(), u"aB");
    EXPECT_EQ(sim.reportedChars(), "aB");
}

TEST(SimDesktopCapture, AKeySentAgainAndTakenByTheNextCaptureKeepsItsShift) {
    // Our input comes back later, as it does from the injection worker: the next edit's
    // capture begins before the replayed key is back and takes it once more.
    SimHarness sim;
    // From here on the host's own keys wait until deliverDeferredInput is called, which opens a
    // gap between sending a key again and its arrival.
    sim.desktop.setInputDeferred(true);
    sim.callNow("setTypingCapture", args({{"enabled", true}}));
    sim.desktop.typeKeys(u"A");
    sim.callNow("setTypingCapture", args({{"enabled", false}}));
    // The replayed A has been sent but has not arrived. The new capture is therefore already on
    // when it does, and takes it a second time.
    sim.callNow("setTypingCapture", args({{"enabled", true}}));
    sim.desktop.deliverDeferredInput();
    // The b is typed after the A has come back, so the second capture holds them in the order A, b
    // and must send them on in that order.
    sim.desktop.typeKeys(u"b");
    sim.callNow("setTypingCapture", args({{"enabled", false}}));
    sim.desktop.deliverDeferredInput();
    EXPECT_EQ(sim.desktop.fieldText(), u"Ab");
    EXPECT_EQ(sim.reportedChars(), "Ab") << "each key with the Shift it was typed with";
}

TEST(SimDesktopCapture, AShiftHeldWhileKeysAreSentAgainIsNotTakenForStuck) {
    // The replayed key goes out with Shift lifted around it; the user's Shift is still down.
    SimHarness sim;
    // The hold is switched on so that the Enter below is withheld and can be followed by its id up
    // to the window.
    sim.callNow("setHoldWordEnd", args({{"enabled", true}}));
    sim.callNow("setTypingCapture", args({{"enabled", true}}));
    sim.desktop.typeKeys(u"a");
    sim.desktop.keyDown(vk::shiftLeft);
    // The captured "a" was typed before Shift went down, so it is replayed without Shift although
    // the user is holding it at this moment.
    sim.callNow("setTypingCapture", args({{"enabled", false}}));
    sim.desktop.pressKey(vk::enter);
    sim.desktop.keyUp(vk::shiftLeft);
    // rfind with position 0 matches only at the start of the string, so this fails on a message
    // that begins with "stuck modifier".
    for (const auto& e : sim.events)
        EXPECT_NE(e.stringEntry("message").rfind("stuck modifier", 0), 0u) << e.stringEntry("message");
    const auto downs = sim.keyDowns();
    // The two reports are the replayed "a" and the Enter.
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_TRUE(downs[1].boolEntry("shift")) << "Enter is reported as Shift+Enter";
    // The id is taken from the report itself, as a listener would do it, so the test does not
    // depend on its number.
    sim.callNow("releaseHeldKey", args({{"id", downs[1].int64Entry("held")}}));
    ASSERT_FALSE(sim.desktop.deliveredKeys().empty());
    EXPECT_TRUE(sim.desktop.deliveredKeys().back().shift) << "and reaches the window with Shift";
}

// A was pressed before the capture and released during it. The release alone must not turn into a
// captured key press, so ending the capture adds neither a second "a" nor a second report.
TEST(SimDesktopCapture, KeyUpOfAKeyPressedBeforeTheCaptureIsPassedOn) {
    SimHarness sim;
    sim.desktop.keyDown('A');
    sim.callNow("setTypingCapture", args({{"enabled", true}}));
    sim.desktop.keyUp('A');
    sim.callNow("setTypingCapture", args({{"enabled", false}}));
    EXPECT_EQ(sim.desktop.fieldText(), u"a");
    EXPECT_EQ(sim.keyDowns().size(), 1u);
}

// ---- queued edits ----------------------------------------------------------------------------

TEST(SimDesktopQueue, EditsRunAndAnswerInTheOrderSent) {
    // Three calls are sent without waiting for one another. They go through one queue, so the
    // retyping cannot start before the erasing is over.
    SimHarness sim;
    sim.desktop.setJobDurationMs(30);
    sim.desktop.typeKeys(u"ghbdtn ");
    sim.events.clear();
    std::vector<int> answered;
    auto first = sim.call("backspace", args({{"count", 7}}));
    auto second = sim.call("typeText", args({{"text", "привет "}}));
    auto third = sim.call("copy");
    sim.loop.runUntilIdle();
    // Small steps follow the answers as they come in. 200 ms leaves ample room for three jobs of
    // 30 ms.
    for (int t = 0; t < 200; ++t) {
        sim.loop.advance(1);
        if (first->done && answered.empty()) answered.push_back(1);
        if (second->done && answered.size() == 1) answered.push_back(2);
        if (third->done && answered.size() == 2) answered.push_back(3);
    }
    EXPECT_EQ(answered, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(first->value.isNull() && second->value.isNull() && third->value.isNull());
    // The desktop's own record shows the order in which the jobs were carried out, with copy last
    // even though it had nothing selected to copy.
    const std::vector<SimEdit> edits = {{SimEdit::Kind::backspace, u"", 7},
                                        {SimEdit::Kind::typeText, u"привет ", 0},
                                        {SimEdit::Kind::copy, u"", 0}};
    EXPECT_EQ(sim.desktop.edits(), edits);
    EXPECT_EQ(sim.desktop.fieldText(), u"привет ");
    EXPECT_TRUE(sim.keyDowns().empty()) << "the host's own keys are never reported";
}

// Each case starts in the English layout. Text that an installed layout can type goes out as real
// keys, after a switch if one is needed; text that none can type goes out as Unicode packets.
TEST(SimDesktopQueue, TypeTextSwitchesToTheLayoutThatCanTypeIt) {
    struct Case {
        const char* text;
        const char* layoutAfter;
        bool unicodePackets;
    };
    // "привет" needs the switch to Russian and "hello" needs none. The emoji is on no key of
    // either layout, so packets carry it and the layout stays as it was.
    const Case cases[] = {{"привет", "ru", false}, {"hello", "en", false}, {"😀", "en", true}};
    for (const Case& c : cases) {
        SimHarness sim;
        sim.callNow("typeText", args({{"text", c.text}}));
        EXPECT_EQ(sim.desktop.fieldText(), u16(c.text));
        EXPECT_EQ(sim.desktop.currentLayout().id, c.layoutAfter) << c.text;
        bool sawUnicode = false;
        // One packet among the injected keys is enough to set the flag, so false means that the
        // text went out entirely as ordinary keys.
        for (const auto& key : sim.desktop.injected()) sawUnicode |= key.unicode;
        EXPECT_EQ(sawUnicode, c.unicodePackets) << c.text;
    }
}

// The same Russian word makes the host switch layouts by default. In this mode the text does not
// depend on the layout, so the English one stays on.
TEST(SimDesktopQueue, UnicodeOnlyModeTypesPacketsAndKeepsTheLayout) {
    HostConfig config;
    config.unicodeOnly = true;
    SimHarness sim(config);
    sim.callNow("typeText", args({{"text", "привет"}}));
    EXPECT_EQ(sim.desktop.fieldText(), u"привет");
    EXPECT_EQ(sim.desktop.currentLayout().id, "en");
    for (const InputKey& key : sim.desktop.injected()) EXPECT_TRUE(key.unicode);
}

// Caps Lock reverses Shift for letters, so the host has to press the opposite of what the text
// suggests or "Ab" would come out as "aB".
TEST(SimDesktopQueue, CapsLockIsRespectedWhenTyping) {
    SimHarness sim;
    sim.desktop.setCapsLock(true);
    sim.callNow("typeText", args({{"text", "Ab"}}));
    EXPECT_EQ(sim.desktop.fieldText(), u"Ab");
    std::vector<InputKey> downs;
    // Key-up entries are left out, as the presses alone show where Shift was used.
    for (const auto& key : sim.desktop.injected())
        if (!key.up) downs.push_back(key);
    ASSERT_EQ(downs.size(), 3u) << "A without Shift, b with Shift";
    EXPECT_EQ(downs[0].vk, 'A');
    EXPECT_EQ(downs[1].vk, vk::shift);
    EXPECT_EQ(downs[2].vk, 'B');
}

// A count that is missing, a string or negative erases nothing, and neither does a call without
// arguments. Such a call is still answered with null, so a caller waiting for it is not left
// hanging.
TEST(SimDesktopQueue, BadArgumentsPressNothingButStillAnswerInTurn) {
    SimHarness sim;
    sim.desktop.typeKeys(u"abc");
    for (const Value& a : {Value(), args({}), args({{"count", "3"}}), args({{"count", -2}})}) {
        auto result = sim.call("backspace", a);
        sim.loop.advance(50);
        EXPECT_TRUE(result->done);
        EXPECT_TRUE(result->value.isNull());
    }
    EXPECT_EQ(sim.desktop.fieldText(), u"abc");
    // Two characters go from "abc", not four billion: the count is cut down to 32 bits before use.
    sim.callNow("backspace", args({{"count", std::int64_t{0x100000002}}}));  // low 32 bits: 2
    EXPECT_EQ(sim.desktop.fieldText(), u"a");
}

// A key typed while the user holds Ctrl would act as a shortcut, so the job waits for the release.
// Here the release never comes, and the wait has to end by itself.
TEST(SimDesktopQueue, JobWaitsForHeldModifierUpTo400ms) {
    SimHarness sim;
    sim.desktop.keyDown(vk::controlLeft);
    auto result = sim.call("typeText", args({{"text", "x"}}));
    // One millisecond short of the limit, nothing has been typed yet.
    sim.loop.advance(399);
    EXPECT_EQ(sim.desktop.fieldText(), u"");
    sim.loop.advance(20);
    EXPECT_EQ(sim.desktop.fieldText(), u"x") << "after 400 ms it runs anyway, the modifier released first";
    sim.loop.advance(20);
    EXPECT_TRUE(result->done);
}

// Two jobs of 1000 ms are queued and listening stops. Both are finished within 5 ms, in the order
// sent, so stopping neither loses text nor leaves a caller without an answer.
TEST(SimDesktopQueue, StopListeningCarriesOutQueuedJobsAtOnce) {
    SimHarness sim;
    sim.desktop.setJobDurationMs(1000);
    auto first = sim.call("typeText", args({{"text", "ab"}}));
    auto second = sim.call("typeText", args({{"text", "cd"}}));
    sim.loop.runUntilIdle();
    spawn(sim.loop, sim.subscription->cancel());
    sim.loop.advance(5);
    EXPECT_TRUE(first->done && second->done);
    EXPECT_EQ(sim.desktop.fieldText(), u"abcd");
}

// ---- answered at once ------------------------------------------------------------------------

TEST(SimDesktopMethods, ClipboardSaveRestoreAndChangeCount) {
    // A save is good for one restore. The round trip borrows the clipboard for a temporary text
    // and puts the user's own back.
    SimHarness sim;
    sim.desktop.setClipboard(u"mine");
    const std::int32_t before = sim.callNow("clipboardChangeCount").asInt32().value();
    sim.callNow("saveClipboard");
    EXPECT_EQ(sim.callNow("writeClipboardText", args({{"text", "temp"}})), Value(true));
    EXPECT_EQ(sim.callNow("readClipboardText"), Value("temp"));
    sim.callNow("restoreClipboard");
    EXPECT_EQ(sim.callNow("readClipboardText"), Value("mine"));
    // Restoring is itself a change: the count goes on rising and does not return to its earlier
    // value, even though the text is the same again.
    EXPECT_GT(sim.callNow("clipboardChangeCount").asInt32().value(), before);
    // A second restore without a save leaves the clipboard alone.
    sim.callNow("writeClipboardText", args({{"text", "later"}}));
    sim.callNow("restoreClipboard");
    EXPECT_EQ(sim.callNow("readClipboardText"), Value("later"));
    sim.desktop.setClipboard(std::nullopt);
    // A clipboard without text answers null, which differs from one that holds an empty string.
    EXPECT_TRUE(sim.callNow("readClipboardText").isNull());
}

TEST(SimDesktopMethods, CopyAndPasteGoThroughTheClipboard) {
    SimHarness sim;
    sim.desktop.field().setText(u"one two");
    // Characters 4 up to but not including 7 are "two".
    sim.desktop.field().select(4, 7);
    sim.callNow("copy");
    EXPECT_EQ(sim.desktop.clipboard(), u"two");
    // Moving the caret drops the selection, so the paste inserts at the front instead of replacing
    // "two" with itself.
    sim.desktop.field().moveCaret(0);
    sim.callNow("paste");
    EXPECT_EQ(sim.desktop.fieldText(), u"twoone two");
    // The paste left no selection. The answer in that case is an empty string, not null.
    EXPECT_EQ(sim.callNow("uiaSelectedText"), Value(""));
}

// Uses real key presses to select, where the test above sets the selection directly, so Shift has
// to reach the arrow handling.
TEST(SimDesktopMethods, ShiftArrowsSelectAndCopyReadsTheSelection) {
    SimHarness sim;
    sim.desktop.typeKeys(u"hello world");
    sim.desktop.keyDown(vk::shiftLeft);
    // 0x25 is the Left arrow. Five steps from the end cover the five letters of "world".
    for (int i = 0; i < 5; ++i) sim.desktop.pressKey(0x25);
    sim.desktop.keyUp(vk::shiftLeft);
    EXPECT_EQ(sim.desktop.field().selectedText(), u"world");
    sim.callNow("copy");
    EXPECT_EQ(sim.callNow("readClipboardText"), Value("world"));
    // The selection is still there after the copy, so the Russian word takes the place of "world"
    // while "hello " stays.
    sim.callNow("typeText", args({{"text", "мир"}}));
    EXPECT_EQ(sim.desktop.fieldText(), u"hello мир") << "typing replaces the selection";
}

// Covers switching off, staying off and switching on. The answer is true even where there was
// nothing to change, so it does not tell the caller whether the state was different before.
TEST(SimDesktopMethods, CapsLockAnswersTrueAndOnlyTogglesOnChange) {
    for (const auto& [on, enabled] :
         {std::pair{true, false}, std::pair{false, false}, std::pair{false, true}}) {
        SimHarness sim;
        sim.desktop.setCapsLock(on);
        EXPECT_EQ(sim.callNow("setCapsLock", args({{"enabled", enabled}})), Value(true));
        EXPECT_EQ(sim.desktop.capsLockOn(), enabled);
        // Toggling the lock must not show up as a key typed by the user.
        EXPECT_TRUE(sim.keyDowns().empty());
    }
}

// Window details, the list of programs and the password check, read from one set of windows. The
// password window is opened last and so has the foreground.
TEST(SimDesktopMethods, WindowsAppsAndPasswordField) {
    SimHarness sim;
    sim.desktop.openWindow(SimWindow::of(u"Explorer.EXE", u"CabinetWClass"));
    sim.desktop.openWindow(SimWindow::of(u"Code.exe", u"Chrome_WidgetWin_1"));
    sim.desktop.openWindow(SimWindow::of(u"code.EXE", u"Chrome_WidgetWin_1"));
    SimWindow login = SimWindow::of(u"KeePass.exe", u"WindowsForms10");
    login.passwordField = true;
    sim.desktop.openWindow(login);
    sim.desktop.setProcesses({u"PuntoSwitcher.exe", u"svchost.exe"});

    const Value info = sim.callNow("foregroundWindowInfo");
    // The id is the program name in lower case, which lets differently written names of one
    // program match. The display name keeps its capitals and loses the extension.
    EXPECT_EQ(info.stringEntry("id"), "keepass.exe");
    EXPECT_EQ(info.stringEntry("exe"), "keepass.exe");
    EXPECT_EQ(info.stringEntry("name"), "KeePass");
    EXPECT_EQ(info.stringEntry("className"), "WindowsForms10");
    EXPECT_EQ(sim.callNow("isPasswordFieldFocused"), Value(true));

    const Value apps = sim.callNow("runningApps");
    std::vector<std::string> ids;
    for (const Value& app : *apps.asList()) ids.push_back(app.stringEntry("id"));
    // The two spellings of the Code program become one entry and Explorer is left out. The Notepad
    // entry comes from the window the harness starts with.
    EXPECT_EQ(ids, (std::vector<std::string>{"code.exe", "keepass.exe", "notepad.exe"}));
    // Of the two processes the known layout switcher is listed, with its name written as the
    // system gave it.
    EXPECT_EQ(sim.callNow("runningLayoutSwitchers"), Value(Value::List{Value("PuntoSwitcher.exe")}));

    sim.desktop.clearForeground();
    // Without a foreground window the answer is an empty map rather than null, and the password
    // check says false instead of failing.
    EXPECT_EQ(sim.callNow("foregroundWindowInfo"), Value(Value::Map{}));
    EXPECT_EQ(sim.callNow("isPasswordFieldFocused"), Value(false));
}

// Russian is made the active layout to tell the two queries apart: listKeyboardLayouts keeps
// English first here, while systemLayouts moves the active one to the front.
TEST(SimDesktopMethods, LayoutQueriesPutTheActiveLayoutFirst) {
    SimHarness sim;
    sim.desktop.selectLayout("ru");
    const Value list = sim.callNow("listKeyboardLayouts");
    ASSERT_EQ(list.asList()->size(), 2u);
    EXPECT_EQ((*list.asList())[0].stringEntry("id"), "04090409");
    EXPECT_EQ((*list.asList())[1].stringEntry("name"), "Russian");
    const Value tables = sim.callNow("systemLayouts");
    ASSERT_EQ(tables.asList()->size(), 2u);
    const Value& first = (*tables.asList())[0];
    EXPECT_EQ(first.int32Entry("langId"), 0x0419);
    // A table covers the 47 character keys. Code points are counted because the byte length of the
    // UTF-8 string would be larger for Russian.
    EXPECT_EQ(runtime::codePointCount(u16(first.stringEntry("chars"))), 47u);
}

// The foreground is handed back in two ways, from an explicitly remembered window and around a
// tray menu. The second way must give up if the user has moved on in the meantime.
TEST(SimDesktopMethods, ForegroundRestoreAndTrayMenuSendDiagnostics) {
    SimHarness sim;
    sim.desktop.openWindow(SimWindow::of(u"Code.exe", u"Chrome_WidgetWin_1"));
    sim.callNow("rememberForegroundWindow");
    sim.desktop.clearForeground();
    EXPECT_EQ(sim.callNow("restoreForegroundWindow"), Value(true));
    EXPECT_EQ(sim.callNow("foregroundWindowInfo").stringEntry("id"), "code.exe");

    EXPECT_EQ(sim.callNow("prepareTrayMenu"), Value(true));
    EXPECT_EQ(sim.callNow("foregroundWindowInfo"), Value(Value::Map{})) << "the anchor has the foreground";
    EXPECT_EQ(sim.callNow("releaseTrayMenu"), Value(true));
    EXPECT_EQ(sim.callNow("foregroundWindowInfo").stringEntry("id"), "code.exe");

    sim.callNow("prepareTrayMenu");
    // The foreground no longer belongs to the menu's anchor, so the release below must leave it
    // with this window. Taking it back would pull the user out of the program just chosen.
    sim.desktop.focusWindow(0);  // the user clicked into another program during the menu
    sim.events.clear();
    // False tells the caller that the earlier window was not brought back; the single diagnostic
    // event says where the foreground was found.
    EXPECT_EQ(sim.callNow("releaseTrayMenu"), Value(false));
    EXPECT_EQ(sim.callNow("foregroundWindowInfo").stringEntry("id"), "notepad.exe");
    ASSERT_EQ(sim.events.size(), 1u);
    EXPECT_EQ(sim.events[0].stringEntry("message"), "trayMenu release: foreground moved to Edit");
}

// An unknown name is an error, while a known method with nothing to return answers null without
// one. A caller can tell the two apart by the error alone.
TEST(SimDesktopMethods, UnknownMethodIsNotImplementedAndQuietOnesAnswerNull) {
    SimHarness sim;
    auto unknown = sim.call("formatDisk");
    sim.loop.advance(5);
    EXPECT_EQ(unknown->error, "not_implemented");
    for (const char* method : {"setLogDirectory", "showHud", "playKeySound", "setKeySounds"}) {
        auto quiet = sim.call(method, args({{"enabled", true}}));
        sim.loop.advance(5);
        EXPECT_TRUE(quiet->done && quiet->error.empty() && quiet->value.isNull()) << method;
    }
}

}  // namespace
}  // namespace vantor::testing

namespace vantor::testing {
namespace {

// Enter stays down while it is held, so repeats and the user's own release arrive in the middle of
// the hold. Each must leave the number of line breaks right.
TEST(SimDesktopHold, RepeatsOfAHeldKeyAreReportedNotHeldAndTheUsersKeyUpIsSwallowed) {
    SimHarness sim;
    sim.callNow("setHoldWordEnd", args({{"enabled", true}}));
    sim.desktop.keyDown(vk::enter);
    sim.callNow("setTypingCapture", args({{"enabled", false}}));  // app has nothing to edit
    // A second press without a release is a repeat. It goes straight to the window, so the field
    // already has one line break while the first Enter is still withheld.
    sim.desktop.keyDown(vk::enter);
    const auto downs = sim.keyDowns();
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].int64Entry("held"), 1);
    EXPECT_TRUE(downs[1].boolEntry("repeat"));
    EXPECT_EQ(downs[1].find("held"), nullptr);
    EXPECT_EQ(sim.desktop.fieldText(), u"\n") << "the repeat reaches the window";
    sim.callNow("releaseHeldKey", args({{"id", 1}}));
    EXPECT_EQ(sim.desktop.fieldText(), u"\n\n");
    // The release sends a full press of its own, down and up, because the user's key-up may come
    // at any later time.
    const std::vector<InputKey> released = {InputKey{vk::enter, 0, false}, InputKey{vk::enter, 0, true}};
    EXPECT_EQ(sim.desktop.injected(), released) << "one down and one up, marked as the host's own";
    // The window already got a key-up with the injected press, so the user's late one changes
    // nothing.
    sim.desktop.keyUp(vk::enter);
    EXPECT_EQ(sim.desktop.fieldText(), u"\n\n");
}

// The edit takes 2500 ms and the capture would normally end after 2000. Ending it in the middle of
// the edit would let the "x" in among the edited text.
TEST(SimDesktopCapture, CaptureTimerWaitsForARunningEdit) {
    SimHarness sim;
    sim.desktop.setJobDurationMs(2500);
    sim.callNow("setTypingCapture", args({{"enabled", true}}));
    auto typing = sim.call("typeText", args({{"text", "ok"}}));
    sim.loop.runUntilIdle();
    sim.desktop.typeKeys(u"x");
    // At 2400 ms the capture's usual time is over but the job is not, so the "x" is still kept
    // back.
    sim.loop.advance(2400);
    EXPECT_EQ(sim.desktop.fieldText(), u"ok") << "the capture outlives its 2000 ms while the edit runs";
    // This passes the end of the job at 2500 ms, after which the captured key is sent on without a
    // call to end the capture.
    sim.loop.advance(200);
    EXPECT_TRUE(typing->done);
    EXPECT_EQ(sim.desktop.fieldText(), u"okx");
}

// A key sent by another program reaches the window either way; acceptInjected decides solely
// whether the listener hears of it.
TEST(SimDesktopEvents, KeysInjectedByOtherProgramsAreReportedOnlyWhenAccepted) {
    for (const bool accept : {false, true}) {
        HostConfig config;
        config.acceptInjected = accept;
        SimHarness sim(config);
        sim.desktop.foreignKey('A');
        EXPECT_EQ(sim.desktop.fieldText(), u"a");
        EXPECT_EQ(sim.keyDowns().size(), accept ? 1u : 0u);
    }
}

// The self-test types through its own injector while the program runs; the program is told to
// overlook such keys for a while, as the Windows marker makes it do.
TEST(SimDesktopEvents, AcceptedForeignKeysPassUnseenWhileTheHookIsToldToOverlookThem) {
    HostConfig config;
    config.acceptInjected = true;
    SimHarness sim(config);
    // The pause concerns injected keys alone, so the "b" typed by the user 0 ms later is still
    // reported.
    sim.host.hook().ignoreInjectedFor(500);
    sim.desktop.foreignKey('A');
    sim.desktop.typeKeys(u"b");
    EXPECT_EQ(sim.desktop.fieldText(), u"ab");
    EXPECT_EQ(sim.keyDowns().size(), 1u) << "the user's own key is still seen";
    // Exactly 500 ms is enough: the pause covers the time before that moment and not the moment
    // itself.
    sim.loop.advance(500);
    sim.desktop.foreignKey('C');
    EXPECT_EQ(sim.keyDowns().size(), 2u) << "the pause has ended";
    sim.host.hook().ignoreInjectedFor(10000);
    // Replaces the 10000 ms set just before, so a caller that finishes early need not wait for the
    // rest.
    sim.host.hook().ignoreInjectedFor(0);
    sim.desktop.foreignKey('D');
    EXPECT_EQ(sim.keyDowns().size(), 3u) << "0 ends the pause at once";
}

// Stopping in the middle of a capture sends the kept keys to the window, so the user's typing
// survives. Nobody is left to hear about them, so no reports are made.
TEST(SimDesktopCapture, StopListeningReplaysCapturedKeysWithoutReportingThem) {
    SimHarness sim;
    sim.callNow("setTypingCapture", args({{"enabled", true}}));
    sim.desktop.typeKeys(u"ab");
    spawn(sim.loop, sim.subscription->cancel());
    sim.loop.advance(5);
    EXPECT_EQ(sim.desktop.fieldText(), u"ab");
    EXPECT_TRUE(sim.keyDowns().empty());
    sim.desktop.typeKeys(u"c");
    EXPECT_TRUE(sim.keyDowns().empty()) << "nothing is reported while nobody listens";
}

}  // namespace
}  // namespace vantor::testing

namespace vantor::testing {
namespace {

// Reading the status, storing the switch and starting the program again are separate calls. The
// switch can be stored as enabled although the status says the mode is not available.
TEST(SimDesktopMethods, AdministratorWindowMode) {
    SimHarness sim;
    sim.desktop.setProgramFiles(false, true);
    const Value initial = sim.callNow("adminWindowsStatus");
    EXPECT_EQ(initial, Value(Value::Map{{"available", Value(false)},
                                        {"active", Value(false)},
                                        {"enabled", Value(false)},
                                        {"error", Value(std::int64_t{0})}}));
    EXPECT_TRUE(sim.callNow("setAdminWindows", args({{"enabled", true}})).isNull());
    EXPECT_TRUE(sim.callNow("adminWindowsStatus").boolEntry("enabled"));
    EXPECT_EQ(sim.callNow("relaunchApp"), Value(std::int64_t{0}));
    EXPECT_EQ(sim.desktop.relaunches(), 1);
    sim.desktop.setProgramFiles(false, false);
    // The failed attempt returns a nonzero code and the count of relaunches stays at 1, so the
    // program did not try to go on without the file.
    EXPECT_EQ(sim.callNow("relaunchApp"), Value(std::int64_t{2})) << "the host program's file is missing";
    EXPECT_EQ(sim.desktop.relaunches(), 1);
}

// Sounds are looked up by name. A name that has no usable sample is passed over in silence, so
// nothing but the click is recorded as played.
TEST(SimDesktopMethods, HudTextsAndKnownSoundsReachTheDesktop) {
    SimHarness sim;
    sim.callNow("showHud", args({{"text", "EN → RU"}}));
    // The same name plays further down once its sample has arrived, so the single "click" in the
    // record comes from that later call.
    sim.callNow("playKeySound", args({{"name", "click"}}));  // no samples yet: silent
    const Value::Bytes wav = wrapPcm16(1, 8000, std::vector<std::uint8_t>(16, 0x40));
    // Bytes that are no WAV image go to the decoder, which this desktop does not have.
    sim.callNow(
        "setKeySounds",
        args({{"enabled", true},
              {"samples", Value(Value::Map{{"click", Value(wav)}, {"mp3", Value(Value::Bytes{1, 2, 3})}})}}));
    sim.callNow("playKeySound", args({{"name", "click"}}));
    sim.callNow("playKeySound", args({{"name", "mp3"}}));
    sim.callNow("playKeySound", args({{"name", "unknown"}}));
    EXPECT_EQ(sim.desktop.hudTexts(), std::vector<std::u16string>{u"EN → RU"});
    EXPECT_EQ(sim.desktop.playedSounds(), std::vector<std::string>{"click"});
}

// An update changes just the names it mentions. It also stops the sound being played first, since
// that sound may still be reading the sample that is about to go.
TEST(SimDesktopMethods, KeySoundUpdatesKeepUnmentionedNamesAndStopThePlayingSound) {
    SimHarness sim;
    const Value::Bytes wav = wrapPcm16(2, 44100, std::vector<std::uint8_t>(64, 0x10));
    sim.callNow(
        "setKeySounds",
        args({{"enabled", true}, {"samples", Value(Value::Map{{"us", Value(wav)}, {"ru", Value(wav)}})}}));
    EXPECT_EQ(sim.desktop.soundStops(), 1) << "the table changes under the player";
    // Only the switch: the table stays, the playing sound stops.
    sim.callNow("setKeySounds", args({{"enabled", false}}));
    EXPECT_EQ(sim.desktop.soundSamples().size(), 2u);
    EXPECT_EQ(sim.desktop.soundStops(), 2);
    // A name with empty bytes goes; a name not mentioned stays; a wrongly typed entry is ignored.
    sim.callNow("setKeySounds",
                args({{"enabled", true},
                      {"samples", Value(Value::Map{{"ru", Value(Value::Bytes{})}, {"xx", Value("text")}})}}));
    // Of the two samples "us" is left: "ru" was removed by its empty bytes, and "xx" never entered
    // the table because its value is text.
    ASSERT_EQ(sim.desktop.soundSamples().size(), 1u);
    EXPECT_EQ(*sim.desktop.soundSamples().at("us"), wav);
    // The removed name is silent, so the record below holds "us" alone.
    sim.callNow("playKeySound", args({{"name", "ru"}}));
    sim.callNow("playKeySound", args({{"name", "us"}}));
    EXPECT_EQ(sim.desktop.playedSounds(), std::vector<std::string>{"us"})
        << "played whether or not sounds are on";
}

}  // namespace
}  // namespace vantor::testing
