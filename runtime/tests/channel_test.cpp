#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "runtime/debug_print.h"
#include "runtime/event_channel.h"
#include "runtime/manual_loop.h"
#include "runtime/method_channel.h"
#include "runtime/spawn.h"
#include "runtime/thread_loop.h"

namespace runtime {
namespace {

// What one awaited call ended with, as text: "value <shape>", "platform <code>: <message>",
// "not implemented" or "pending".
struct Outcome {
    std::string text = "pending";
    Value value;
};

Task<void> callInto(MethodChannel channel, std::string method, Value args, Outcome* out) {
    try {
        out->value = co_await channel.invoke(std::move(method), std::move(args));
        out->text = "value";
    } catch (const PlatformError& e) {
        out->text = "platform " + e.code() + ": " + e.message();
    } catch (const NotImplementedError& e) {
        out->text = std::string("not implemented: ") + e.what();
    }
}

class ChannelTest : public ::testing::Test {
protected:
    ManualLoop loop;
    LocalMessengerLink link{loop};
    MethodChannel host{link.host(), "vantor/automation"};
    MethodChannel app{link.app(), "vantor/automation"};

    Outcome call(std::string method, Value args = {}, std::int64_t advanceMs = 0) {
        Outcome out;
        spawn(loop, callInto(app, std::move(method), std::move(args), &out));
        loop.advance(advanceMs);
        return out;
    }
};

Task<Value> serveAutomation(MethodCall call, EventLoop* loop) {
    if (call.method == "clipboardChangeCount") co_return Value(std::int32_t{17});
    if (call.method == "typeText") {
        // Queued work: answered when done.
        co_await sleepFor(*loop, 40);
        co_return Value();
    }
    if (call.method == "echo") co_return call.arguments;
    if (call.method == "refuse") throw PlatformError("no_updates", "Store reports no package updates");
    if (call.method == "crash") throw std::runtime_error("handler bug");
    throw NotImplementedError("vantor/automation", call.method);
}

TEST_F(ChannelTest, CallsAreAnsweredWithValuesErrorsAndNotImplemented) {
    host.setMethodCallHandler([this](MethodCall c) { return serveAutomation(std::move(c), &loop); });
    DebugPrintCapture capture;
    struct Case {
        const char* method;
        Value args;
        std::string expected;
    };
    const Value args(Value::Map{{"text", "x"}, {"n", std::int64_t{3}}});
    const Case cases[] = {
        {"clipboardChangeCount", Value(), "value"},
        {"echo", args, "value"},
        {"refuse", Value(), "platform no_updates: Store reports no package updates"},
        {"crash", Value(), "platform error: handler bug"},
        {"unknownMethod", Value(),
         "not implemented: no implementation found for method unknownMethod on channel vantor/automation"},
    };
    for (const Case& c : cases) {
        Outcome out = call(c.method, c.args);
        EXPECT_EQ(out.text, c.expected) << c.method;
    }
    EXPECT_EQ(call("clipboardChangeCount").value, Value(std::int32_t{17}));
    EXPECT_EQ(call("echo", args).value, args);
    EXPECT_EQ(capture.lines(),
              (std::vector<std::string>{"[MethodChannel] vantor/automation crash failed: handler bug"}));
}

TEST_F(ChannelTest, DeliveryNeverHappensInsideTheCall) {
    bool handled = false;
    host.setMethodCallHandler([&handled](MethodCall) -> Task<Value> {
        handled = true;
        co_return Value(true);
    });
    Outcome out;
    spawn(loop, callInto(app, "anything", {}, &out));
    EXPECT_FALSE(handled);
    EXPECT_EQ(out.text, "pending");
    loop.runUntilIdle();
    EXPECT_TRUE(handled);
    EXPECT_EQ(out.value, Value(true));
}

TEST_F(ChannelTest, AsyncHandlersAnswerLaterAndInTheirOwnOrder) {
    host.setMethodCallHandler([this](MethodCall c) { return serveAutomation(std::move(c), &loop); });
    Outcome typed, count;
    spawn(loop, callInto(app, "typeText", Value(Value::Map{{"text", "a"}}), &typed));
    spawn(loop, callInto(app, "clipboardChangeCount", {}, &count));
    loop.advance(39);
    EXPECT_EQ(typed.text, "pending");
    EXPECT_EQ(count.text, "value");
    loop.advance(1);
    EXPECT_EQ(typed.text, "value");
}

TEST_F(ChannelTest, NoHandlerMeansNotImplementedForEveryCaller) {
    EXPECT_EQ(call("typeText").text,
              "not implemented: no implementation found for method typeText on channel vantor/automation");
    host.setMethodCallHandler([](MethodCall) -> Task<Value> { co_return Value(); });
    EXPECT_EQ(call("typeText").text, "value");
    host.setMethodCallHandler({});
    EXPECT_NE(call("typeText").text.find("not implemented"), std::string::npos);
}

TEST_F(ChannelTest, UndecodableMessagesAndRepliesAreReportedNotCrashed) {
    host.setMethodCallHandler([](MethodCall) -> Task<Value> { co_return Value(); });
    std::optional<Bytes> reply;
    link.app().send("vantor/automation", Bytes{0xFF, 0x00}, [&](Bytes r) { reply = std::move(r); });
    loop.runUntilIdle();
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->empty()) << "an undecodable call gets the not-implemented reply";

    link.host().setMessageHandler("raw", [](Bytes, MessageReply r) { r(Bytes{9, 9}); });
    EXPECT_EQ(
        [&] {
            Outcome out;
            spawn(loop, callInto(MethodChannel(link.app(), "raw"), "m", {}, &out));
            loop.runUntilIdle();
            return out.text;
        }(),
        "platform decode_error: undecodable reply: unknown reply kind");
}

TEST_F(ChannelTest, AHandlerThatDropsTheReplyStillAnswersNotImplemented) {
    link.host().setMessageHandler("vantor/automation", [](Bytes, MessageReply) {});
    EXPECT_NE(call("x").text.find("not implemented"), std::string::npos);
}

TEST_F(ChannelTest, OnlyTheFirstAnswerCounts) {
    link.host().setMessageHandler("twice", [](Bytes, MessageReply r) {
        r(StandardCodec::encodeSuccess(Value(1)));
        r(StandardCodec::encodeSuccess(Value(2)));
    });
    std::vector<Bytes> replies;
    link.app().send("twice", {}, [&](Bytes r) { replies.push_back(std::move(r)); });
    loop.runUntilIdle();
    EXPECT_EQ(replies, (std::vector<Bytes>{StandardCodec::encodeSuccess(Value(1))}));
}

TEST_F(ChannelTest, ACallerDestroyedWhileWaitingIgnoresTheLateReply) {
    host.setMethodCallHandler([this](MethodCall c) { return serveAutomation(std::move(c), &loop); });
    Outcome out;
    {
        Task<void> waiting = callInto(app, "typeText", {}, &out);
        waiting.bindLoop(loop);
        waiting.handle().resume();
        loop.advance(10);
    }
    loop.advance(100);
    EXPECT_EQ(out.text, "pending");
}

TEST_F(ChannelTest, ACallThatTimesOutIsForgottenAndItsLateReplyIgnored) {
    host.setMethodCallHandler([this](MethodCall c) { return serveAutomation(std::move(c), &loop); });
    std::string outcome = "pending";
    spawn(loop, [](MethodChannel channel, std::string* out) -> Task<void> {
        try {
            co_await withTimeout(channel.invoke("typeText"), 25);
            *out = "answered";
        } catch (const TimeoutError& e) {
            *out = e.what();
        }
    }(app, &outcome));
    loop.advance(25);
    EXPECT_EQ(outcome, "timed out after 25 ms");
    loop.advance(100);  // the host still answers at 40 ms; nobody is waiting any more
    EXPECT_EQ(outcome, "timed out after 25 ms");
    EXPECT_EQ(loop.pendingCount(), 0u);
}

TEST_F(ChannelTest, MessagesUnderWayWhenTheLinkGoesAreDropped) {
    auto shortLived = std::make_unique<LocalMessengerLink>(loop);
    bool handled = false;
    shortLived->host().setMessageHandler("c", [&](Bytes, MessageReply) { handled = true; });
    shortLived->app().send("c", {});
    shortLived.reset();
    loop.runUntilIdle();
    EXPECT_FALSE(handled);
}

TEST(ChannelTwoLoops, HandlersRunOnTheReceiversLoopAndRepliesOnTheSenders) {
    ManualLoop hostLoop, appLoop;
    LocalMessengerLink link(hostLoop, appLoop);
    MethodChannel(link.host(), "c").setMethodCallHandler([](MethodCall) -> Task<Value> {
        co_return Value(1);
    });
    Outcome out;
    spawn(appLoop, callInto(MethodChannel(link.app(), "c"), "m", {}, &out));
    appLoop.runUntilIdle();
    EXPECT_EQ(out.text, "pending");
    hostLoop.runUntilIdle();
    EXPECT_EQ(out.text, "pending");
    appLoop.runUntilIdle();
    EXPECT_EQ(out.value, Value(1));
}

// Host and app each on their own thread: calls and replies cross between the two loops only
// through post, and every answer comes back in order.
TEST(ChannelAcrossThreads, CallsAndEventsCrossBetweenTwoRealLoops) {
    ThreadLoop hostLoop, appLoop;
    LocalMessengerLink link(hostLoop, appLoop);
    MethodChannel(link.host(), "c").setMethodCallHandler([](MethodCall call) -> Task<Value> {
        co_return Value(call.arguments.int32Entry("n") * 2);
    });
    EventChannel(link.host(), "e")
        .setStreamHandler({[](const Value&, EventSink sink) {
                               for (int i = 0; i < 5; ++i) sink.success(Value(i));
                           },
                           {}});
    std::thread hostThread([&] { hostLoop.run(); });

    std::vector<int> answers;
    std::vector<int> events;
    auto subscription = EventChannel(link.app(), "e")
                            .listen({[&](const Value& v) { events.push_back(*v.asInt32()); }, {}, {}});
    spawn(appLoop, [](MethodChannel channel, std::vector<int>* out, ThreadLoop* loop) -> Task<void> {
        for (int n = 0; n < 50; ++n) {
            Value args(Value::Map{{"n", n}});
            Value answer = co_await channel.invoke("double", std::move(args));
            out->push_back(*answer.asInt32());
        }
        loop->quit();
    }(MethodChannel(link.app(), "c"), &answers, &appLoop));
    appLoop.run();
    hostLoop.quit();
    hostThread.join();

    ASSERT_EQ(answers.size(), 50u);
    for (int n = 0; n < 50; ++n) EXPECT_EQ(answers[n], 2 * n);
    EXPECT_EQ(events, (std::vector<int>{0, 1, 2, 3, 4}));
    subscription.reset();  // its cancel is dropped: the host loop no longer runs
}

// ---- event streams ----

struct Received {
    std::vector<std::string> items;
    EventCallbacks callbacks() {
        return {
            [this](const Value& v) {
                const std::string* s = v.asString();
                items.push_back("event " + (s ? *s : v.shape()));
            },
            [this](const PlatformError& e) { items.push_back("error " + e.code() + ": " + e.message()); },
            [this] { items.push_back("done"); },
        };
    }
};

class EventChannelTest : public ::testing::Test {
protected:
    ManualLoop loop;
    LocalMessengerLink link{loop};
    EventChannel host{link.host(), "vantor/key_events"};
    EventChannel app{link.app(), "vantor/key_events"};
    std::optional<EventSink> sink;
    std::vector<std::string> hostLog;

    void serve() {
        host.setStreamHandler({
            [this](const Value& args, EventSink s) {
                hostLog.push_back("listen " + args.stringEntry("who"));
                sink = s;
            },
            [this](const Value&) { hostLog.push_back("cancel"); },
        });
    }
};

TEST_F(EventChannelTest, ListenDeliversEventsErrorsAndEndInOrder) {
    serve();
    Received got;
    auto subscription = app.listen(got.callbacks(), Value(Value::Map{{"who", "app"}}));
    EXPECT_TRUE(subscription->active());
    loop.runUntilIdle();
    ASSERT_TRUE(sink);
    EXPECT_EQ(hostLog, (std::vector<std::string>{"listen app"}));

    sink->success("a");
    sink->error(PlatformError("hook", "lost"));
    sink->success(Value(Value::Map{{"type", "click"}}));
    EXPECT_TRUE(got.items.empty()) << "events travel through the loop";
    loop.runUntilIdle();
    sink->endOfStream();
    sink->success("after end");
    loop.runUntilIdle();
    EXPECT_EQ(got.items, (std::vector<std::string>{"event a", "error hook: lost", "event map[1]", "done"}));
    EXPECT_FALSE(subscription->active());
}

TEST_F(EventChannelTest, AnEventSentInsideOnListenIsNotLost) {
    // The taskbar theme is sent the moment the app listens, before the listen is answered.
    host.setStreamHandler({[](const Value&, EventSink s) { s.success(Value(true)); }, {}});
    Received got;
    auto subscription = app.listen(got.callbacks());
    loop.runUntilIdle();
    EXPECT_EQ(got.items, (std::vector<std::string>{"event bool"}));
    EXPECT_TRUE(subscription->active());
}

TEST_F(EventChannelTest, CancelStopsDeliveryAtOnceAndCompletesWhenTheHostHasCancelled) {
    serve();
    Received got;
    auto subscription = app.listen(got.callbacks());
    loop.runUntilIdle();
    sink->success("before");
    sink->success("in flight");
    loop.post([] {});
    bool cancelled = false;
    // Deliver the first event, then cancel while the second is still queued.
    loop.post([&] {
        spawn(loop, [](EventSubscription* s, bool* done) -> Task<void> {
            co_await s->cancel();
            *done = true;
        }(subscription.get(), &cancelled));
    });
    loop.runUntilIdle();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(hostLog, (std::vector<std::string>{"listen ", "cancel"}));
    EXPECT_FALSE(sink->active());
    sink->success("after cancel");
    loop.runUntilIdle();
    EXPECT_EQ(got.items, (std::vector<std::string>{"event before", "event in flight"}));
}

TEST_F(EventChannelTest, CancelBeforeAnyEventDropsEverythingSentLater) {
    serve();
    Received got;
    auto subscription = app.listen(got.callbacks());
    loop.runUntilIdle();
    sink->success("queued");
    bool cancelled = false;
    spawn(loop, [](EventSubscription* s, bool* done) -> Task<void> {
        co_await s->cancel();
        *done = true;
    }(subscription.get(), &cancelled));
    EXPECT_FALSE(subscription->active());
    loop.runUntilIdle();
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(got.items.empty());
}

TEST_F(EventChannelTest, ListenWithoutAHostOrRefusedEndsWithAnError) {
    Received got;
    auto nobody = app.listen(got.callbacks());
    loop.runUntilIdle();
    EXPECT_EQ(got.items,
              (std::vector<std::string>{"error not_implemented: no stream handler on vantor/key_events"}));
    EXPECT_FALSE(nobody->active());

    host.setStreamHandler({[](const Value&, EventSink) { throw PlatformError("denied", "no hook"); }, {}});
    Received refused;
    auto subscription = app.listen(refused.callbacks());
    loop.runUntilIdle();
    EXPECT_EQ(refused.items, (std::vector<std::string>{"error denied: no hook"}));
    EXPECT_FALSE(subscription->active());
}

TEST_F(EventChannelTest, ListeningAgainReplacesTheFirstListening) {
    serve();
    Received first, second;
    auto a = app.listen(first.callbacks());
    loop.runUntilIdle();
    EventSink firstSink = *sink;
    Task<void> cancelA = a->cancel();
    auto b = app.listen(second.callbacks());
    loop.runUntilIdle();
    EXPECT_FALSE(firstSink.active());
    sink->success("x");
    loop.runUntilIdle();
    EXPECT_TRUE(first.items.empty());
    EXPECT_EQ(second.items, (std::vector<std::string>{"event x"}));
}

TEST_F(EventChannelTest, AReplacedListeningDoesNotCancelItsSuccessor) {
    // A stream that drops its subscription after an error and at once listens again: the old
    // subscription dies only later, and its cancel must not end the new listening.
    serve();
    Received first, second;
    auto old = app.listen(first.callbacks());
    loop.runUntilIdle();
    auto next = app.listen(second.callbacks());
    EXPECT_FALSE(old->active());
    loop.runUntilIdle();
    old.reset();
    loop.runUntilIdle();
    EXPECT_EQ(hostLog, (std::vector<std::string>{"listen ", "cancel", "listen "}));
    ASSERT_TRUE(sink->active());
    sink->success("still here");
    loop.runUntilIdle();
    EXPECT_EQ(second.items, (std::vector<std::string>{"event still here"}));
    EXPECT_TRUE(first.items.empty());
}

TEST_F(EventChannelTest, DestroyingTheSubscriptionCancelsIt) {
    serve();
    Received got;
    auto subscription = app.listen(got.callbacks());
    loop.runUntilIdle();
    subscription.reset();
    loop.runUntilIdle();
    EXPECT_EQ(hostLog, (std::vector<std::string>{"listen ", "cancel"}));
    EXPECT_FALSE(sink->active());
}

}  // namespace
}  // namespace runtime
