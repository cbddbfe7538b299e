// Both sides of each channel against one another: what the host writes, app reads back the
// same after the codec; every method of the contract is served, and every call app makes is in
// the contract.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "contracts/automation_contract.h"
#include "contracts/key_events_contract.h"
#include "host/common/host_event.h"
#include "host/sim/tests/sim_harness.h"
#include "runtime/standard_codec.h"
#include "runtime/utf.h"
#include "vantor/core/key_events/native_key_event.h"
#include "vantor/services/automation/automation.h"

namespace vantor {
namespace {

using contracts::key_events::EventKind;
using runtime::Value;

// The host's event, through the codec, as app reads it.
NativeKeyEvent acrossTheWire(const HostEvent& event) {
    // Encoding and decoding again, rather than handing the Value over directly, makes integer
    // widths, signs and text pass through the real wire form. The checks are EXPECT because
    // gtest's ASSERT macros return without a value and cannot be used in a function that returns
    // one.
    const auto decoded =
        runtime::StandardCodec::decodeValue(runtime::StandardCodec::encodeValue(event.toValue()));
    EXPECT_TRUE(decoded.ok());
    const Value::Map* map = decoded.value().asMap();
    EXPECT_NE(map, nullptr);
    const auto read = NativeKeyEvent::fromMap(*map);
    EXPECT_TRUE(read.has_value());
    return read.value_or(NativeKeyEvent{});
}

// Each kind is sent with the same fully filled event, so the test checks two things: the fields
// belonging to a kind arrive intact, and the ones belonging to other kinds do not show up in what
// app reads.
TEST(KeyEventsContract, EveryEventKindArrivesAsSent) {
    for (const auto& [kind, name] : contracts::key_events::kEventKinds) {
        HostEvent sent;
        sent.kind = kind;
        sent.keycode = 0xBC;
        sent.scan = 0xE033;
        sent.repeat = true;
        sent.down = true;
        // Three UTF-16 units, a Cyrillic letter and a surrogate pair, so text outside the basic
        // plane is covered too.
        sent.chars = u"б😀";
        sent.modifiers = {true, false, true, false};
        sent.capsLock = true;
        sent.held = 7;
        sent.message = "stuck modifier vk=162 released (keyDown)";
        // Wider than 32 bits, and the object below is negative: a truncated handle or a lost sign
        // would fail the focusChanged case.
        sent.hwnd = 0x7FFFFFFF0001;
        sent.object = -4;
        sent.child = 3;
        const NativeKeyEvent got = acrossTheWire(sent);
        EXPECT_EQ(got.type, kind) << name;
        const bool key = kind == EventKind::keyDown || kind == EventKind::modifier;
        EXPECT_EQ(got.keycode, key ? 0xBC : 0) << name;
        // The host's third flag is expected as app's fourth, since the two structs list their
        // modifiers in different orders. Copying them by position would break this.
        EXPECT_EQ(got.modifiers, key ? (ModifierState{true, false, false, true}) : ModifierState{}) << name;
        switch (kind) {
            case EventKind::keyDown:
                EXPECT_EQ(got.scan, 0xE033);
                EXPECT_TRUE(got.repeat);
                EXPECT_EQ(got.text, u"б😀");
                EXPECT_TRUE(got.capsLock);
                EXPECT_EQ(got.heldId, 7);
                break;
            case EventKind::modifier:
                EXPECT_TRUE(got.down);
                break;
            case EventKind::focusChanged:
                EXPECT_EQ(got.focus, (FocusIdentity{0x7FFFFFFF0001, -4, 3}));
                EXPECT_EQ(got.text, u"");
                break;
            // The diagnostic message arrives in the same text field that keyDown uses for its
            // characters, as UTF-16, hence the conversion before comparing.
            case EventKind::diag:
                EXPECT_EQ(runtime::utf16ToUtf8(got.text), sent.message);
                break;
            default:
                EXPECT_EQ(got.text, u"") << name;
                break;
        }
    }
}

TEST(AutomationContract, TheHostServesEveryMethod) {
    testing::SimHarness sim;
    sim.desktop.setClipboard(u"x");
    for (const char* method : contracts::automation::kMethods) {
        // Every method gets the same two arguments, whether it reads them or not. An error reply
        // is accepted as long as it is not "not_implemented": this tests that the method is
        // served, not that it succeeds.
        const auto result =
            sim.call(method, testing::args({{"text", Value("a")}, {"id", Value("04090409")}}));
        // Some replies may need simulated time to pass, so the clock moves one step at a time
        // until the answer comes. The limit of 2000 steps turns a method that never answers into a
        // failure instead of a hang.
        for (int t = 0; !result->done && t < 2000; ++t) sim.loop.advance(1);
        EXPECT_TRUE(result->done) << method;
        EXPECT_NE(result->error, "not_implemented") << method;
    }
    // Shows that an unserved name really yields "not_implemented"; without this the check in the
    // loop could pass for nothing.
    const auto unknown = sim.call("noSuchMethod");
    sim.loop.runUntilIdle();
    EXPECT_EQ(unknown->error, "not_implemented");
}

TEST(AutomationContract, EveryCallOfTheClientIsInTheContract) {
    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link(loop);
    std::set<std::string> called;
    runtime::MethodChannel host(link.host(), std::string(contracts::automation::kChannel));
    host.setMethodCallHandler([&](runtime::MethodCall call) -> runtime::Task<Value> {
        // The name is recorded before the null reply goes out, so a call counts even when the
        // client then throws on reading that reply.
        called.insert(call.method);
        co_return Value();
    });
    Automation client(link.app());
    // The closure needs a name that lives until the loop is idle: a coroutine lambda reaches its
    // captures through the closure object, and a temporary one would be gone at the first resume.
    auto everything = [&]() -> runtime::Task<void> {
        // Each operation once; failures of reading a null reply do not matter here.
        auto attempt = [](auto task) -> runtime::Task<void> {
            try {
                co_await std::move(task);
            } catch (const std::exception&) {
            }
        };
        co_await attempt(client.typeText(u"a"));
        co_await attempt(client.backspace(1));
        co_await attempt(client.copy());
        co_await attempt(client.saveClipboard());
        co_await attempt(client.restoreClipboard());
        co_await attempt(client.readClipboardText());
        co_await attempt(client.clipboardChangeCount());
        co_await attempt(client.readSelectionText());
        co_await attempt(client.setHoldWordEnd(true));
        co_await attempt(client.extendHold(1));
        co_await attempt(client.releaseHeldKey(1));
        co_await attempt(client.setTypingCapture(true));
        co_await attempt(client.setCapsLock());
        co_await attempt(client.isPasswordFieldFocused());
        co_await attempt(client.uiaSelectedText());
        co_await attempt(client.foregroundWindowInfo());
        co_await attempt(client.runningApps());
        co_await attempt(client.runningLayoutSwitchers());
        co_await attempt(client.rememberForegroundWindow());
        co_await attempt(client.restoreForegroundWindow());
        co_await attempt(client.prepareTrayMenu());
        co_await attempt(client.releaseTrayMenu());
        co_await attempt(client.setKeySounds(true));
        co_await attempt(client.playKeySound("click"));
        co_await attempt(client.listKeyboardLayouts());
        co_await attempt(client.inputSources());
        co_await attempt(client.systemKeyboardLayouts());
        co_await attempt(client.selectKeyboardLayout("04190419"));
        co_await attempt(client.setLogDirectory("/tmp"));
    };
    runtime::spawn(loop, everything());
    loop.runUntilIdle();
    const std::set<std::string> contract(contracts::automation::kMethods.begin(),
                                         contracts::automation::kMethods.end());
    // Guards against an empty pass, as the loop below would accept an empty set. A new client
    // operation has to be added to the list above by hand to be covered.
    EXPECT_GE(called.size(), 25u);
    for (const std::string& method : called) EXPECT_TRUE(contract.contains(method)) << method;
}

}  // namespace
}  // namespace vantor
