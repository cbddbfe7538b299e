// The ground the fixer runs on: two harnesses in one process share nothing, and each one's
// pieces reach one another through the real channels.

#include "test_support/fixer_harness.h"

#include <gtest/gtest.h>

#include "keyboard_layout_kit/builtin_layouts.h"
#include "runtime/spawn.h"
#include "vantor/fixer/layout_fixer.h"

namespace vantor {
namespace {

using testing::FixerHarness;

struct Collected {
    std::u16string typed;
    int events = 0;
};

void listen(FixerHarness& h, Collected& out) {
    h.keyEvents.start(
        [&out](const NativeKeyEvent& e) {
            ++out.events;
            if (e.type == NativeEventType::keyDown) out.typed += e.text;
        },
        [](const runtime::PlatformError&) {});
    h.loop.advance(10);  // the subscription crosses the link too
}

TEST(FixerHarness, TwoHarnessesInOneProcessShareNothing) {
    FixerHarness a;
    FixerHarness::Options slow;
    slow.latencyMs = 2;
    FixerHarness b(slow);
    Collected seenByA;
    Collected seenByB;
    listen(a, seenByA);
    listen(b, seenByB);

    a.desktop.typeKeys(u"ghbdtn");
    b.desktop.selectLayout("ru");
    b.desktop.typeKeys(u"vbh", 5);
    a.loop.runUntilIdle();
    b.loop.advance(10);
    EXPECT_EQ(seenByA.typed, u"ghbdtn");
    EXPECT_EQ(seenByB.typed, u"мир");

    a.settings.setFixTypos(false);
    EXPECT_TRUE(b.settings.fixTypos().value());
    EXPECT_NE(a.settings.prefsStore(), b.settings.prefsStore());
}

TEST(FixerHarness, TwoFixersOnTwoDesktopsInOneProcess) {
    FixerHarness a;
    FixerHarness b;
    a.settings.setAutoConvertEager(false);
    b.settings.setAutoConvertEager(false);
    b.settings.setAutoConvertWhileTyping(false);
    LayoutFixer first(a.fixerCollaborators());
    LayoutFixer second(b.fixerCollaborators());
    first.start();
    second.start();
    a.loop.advance(20);
    b.loop.advance(20);
    a.desktop.typeKeys(u"ghbdtn ", 30);
    b.desktop.typeKeys(u"ghbdtn ", 30);
    a.loop.advance(300);
    b.loop.advance(300);
    EXPECT_EQ(a.desktop.fieldText(), u"привет ");
    EXPECT_EQ(b.desktop.fieldText(), u"ghbdtn ") << "the second one's settings say not to fix";
}

TEST(FixerHarness, MalformedEventsAreDroppedAndTheStreamGoesOn) {
    FixerHarness h;
    Collected seen;
    listen(h, seen);
    h.host.sendRawKeyEvent(runtime::Value("not a map"));
    h.host.sendRawKeyEvent(runtime::Value(runtime::Value::Map{{"type", runtime::Value("keyDown")},
                                                              {"chars", runtime::Value(std::int32_t{65})}}));
    h.desktop.typeKeys(u"a");
    EXPECT_EQ(seen.typed, u"a");
    EXPECT_EQ(seen.events, 1);
}

TEST(FixerHarness, LayoutSwitchGoesThroughTheHostAndIsConfirmed) {
    FixerHarness h;
    std::optional<bool> switched;
    runtime::spawn(h.loop, [](FixerHarness& harness, std::optional<bool>& out) -> runtime::Task<void> {
        out = co_await harness.inputSource.select(*BuiltinLayouts::byId("ru"));
    }(h, switched));
    h.loop.advance(100);
    EXPECT_EQ(switched, true);
    EXPECT_EQ(h.desktop.currentLayout().id, "ru");

    h.desktop.setLayoutSwitchIgnored(true);
    switched.reset();
    runtime::spawn(h.loop, [](FixerHarness& harness, std::optional<bool>& out) -> runtime::Task<void> {
        out = co_await harness.inputSource.select(*BuiltinLayouts::byId("en"));
    }(h, switched));
    h.loop.advance(1000);
    EXPECT_EQ(switched, false) << "a switch that never happens is a failure";
    EXPECT_EQ(h.traces, std::vector<std::string>{"[KeyboardInputSource] switch to lang=0x9 not confirmed"});
}

TEST(FixerHarness, SpellServiceAnswersFromTheScriptedPlugin) {
    FixerHarness h;
    h.spellPlugin.misspelt = {u"helo"};
    std::optional<std::size_t> spans;
    runtime::spawn(h.loop, [](FixerHarness& harness, std::optional<std::size_t>& out) -> runtime::Task<void> {
        const auto result = co_await harness.spell.fetchSpellCheckSuggestions("en", u"helo world");
        if (result) out = result->size();
    }(h, spans));
    h.loop.advance(10);
    EXPECT_EQ(spans, 1u);
}

}  // namespace
}  // namespace vantor
