/*
 * Checks that a messenger passed through a C function table behaves like a direct one.
 * messengerCApi turns the host end of the link into a table, and messengerFromCApi turns that
 * table back into a Messenger, whose channels then talk to the app end. Replies, timers and posted
 * work run on the one ManualLoop, so nothing moves until a test advances it or runs it until idle.
 */
#include "runtime/messenger_c_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/manual_loop.h"
#include "runtime/method_channel.h"
#include "runtime/spawn.h"

namespace runtime {
namespace {

// Stores the outcome of one call as text: the string reply, else the shape of another kind of
// value, else the error's message. The channel and the method name are taken by value so that the
// coroutine frame keeps them across the suspension; out must outlive the call.
Task<void> callInto(MethodChannel channel, std::string method, std::string* out) {
    try {
        Value v = co_await channel.invoke(std::move(method));
        const std::string* text = v.asString();
        *out = text ? *text : v.shape();
    } catch (const std::exception& e) {
        *out = e.what();
    }
}

// A plug-in reaches the host's messenger only through the C table, as a library built apart
// would; the app talks to it over the in-process link as usual.
class MessengerCApiTest : public ::testing::Test {
protected:
    // Declaration order matters: link uses loop, table comes from link and plugin from table.
    // Destruction runs in reverse, so plugin goes while the others still exist.
    ManualLoop loop;
    LocalMessengerLink link{loop};
    VantorMessengerApi table = messengerCApi(link.host());
    std::unique_ptr<Messenger> plugin = messengerFromCApi(&table);
};

TEST_F(MessengerCApiTest, PluginServesCallsIncludingAsyncOnesOnTheHostLoop) {
    ASSERT_TRUE(plugin);
    MethodChannel(*plugin, "app_spell_kit/spell_check")
        .setMethodCallHandler([](MethodCall call) -> Task<Value> {
            if (call.method == "slow") {
                co_await sleepFor(30);  // a timer of the host's loop, reached through the table
                co_return Value("slow answer");
            }
            if (call.method == "check") co_return Value("checked");
            throw NotImplementedError("app_spell_kit/spell_check", call.method);
        });
    MethodChannel app(link.app(), "app_spell_kit/spell_check");
    std::string check, slow, other;
    spawn(loop, callInto(app, "check", &check));
    spawn(loop, callInto(app, "slow", &slow));
    spawn(loop, callInto(app, "other", &other));
    // One millisecond short of the 30 ms sleep: the two immediate answers have arrived while
    // "slow" is still waiting, which shows that a pending call does not hold up later ones.
    loop.advance(29);
    EXPECT_EQ(check, "checked");
    EXPECT_EQ(slow, "");
    EXPECT_EQ(other, "no implementation found for method other on channel app_spell_kit/spell_check");
    loop.advance(1);
    EXPECT_EQ(slow, "slow answer");
    // The plug-in reads the host loop's clock through the table: 29 + 1 = 30.
    EXPECT_EQ(plugin->loop().nowMs(), 30);
}

TEST_F(MessengerCApiTest, PluginCallsTheOtherSideAndGetsTheReplyOnItsLoop) {
    MethodChannel(link.app(), "vantor/notifications").setMethodCallHandler([](MethodCall) -> Task<Value> {
        co_return Value("from app");
    });
    std::string got;
    spawn(plugin->loop(), callInto(MethodChannel(*plugin, "vantor/notifications"), "clicked", &got));
    loop.runUntilIdle();
    EXPECT_EQ(got, "from app");
}

TEST_F(MessengerCApiTest, CancelledTimersAndReplacedHandlersReleaseTheirData) {
    // Run under LSan: every boxed callback must be released exactly once.
    bool fired = false;
    TimerId cancelled = plugin->loop().startTimer(10, [&] { fired = true; });
    plugin->loop().cancelTimer(cancelled);
    plugin->loop().post([] {});
    // Would answer {1}, so the empty reply expected below also proves that the second handler took
    // this one's place.
    plugin->setMessageHandler("c", [](Bytes, MessageReply reply) { reply(Bytes{1}); });
    plugin->setMessageHandler("c", [](Bytes, MessageReply) {});  // drops its reply: answered empty
    std::vector<Bytes> replies;
    link.app().send("c", Bytes{0}, [&](Bytes r) { replies.push_back(std::move(r)); });
    // No handler is set for "nobody", so its reply is empty too, which makes two empty replies in
    // all.
    plugin->send("nobody", Bytes{1, 2}, [&](Bytes r) { replies.push_back(std::move(r)); });
    loop.advance(20);
    EXPECT_FALSE(fired);
    EXPECT_EQ(replies, (std::vector<Bytes>{Bytes{}, Bytes{}}));
    plugin->setMessageHandler("c", {});
}

TEST(MessengerCApi, IncompleteTablesAreRefused) {
    ManualLoop loop;
    LocalMessengerLink link(loop);
    VantorMessengerApi table = messengerCApi(link.host());
    EXPECT_FALSE(messengerFromCApi(nullptr));
    VantorMessengerApi older = table;
    // A size one pointer short describes a table without its last entry. The size alone must cause
    // the refusal, since the entries themselves are still filled in.
    older.struct_size = sizeof(VantorMessengerApi) - sizeof(void*);
    EXPECT_FALSE(messengerFromCApi(&older));
    VantorMessengerApi missing = table;
    missing.start_timer = nullptr;
    EXPECT_FALSE(messengerFromCApi(&missing));
    EXPECT_TRUE(messengerFromCApi(&table));
}

}  // namespace
}  // namespace runtime
