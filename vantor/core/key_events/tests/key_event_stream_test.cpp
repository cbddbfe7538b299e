// The app's listening on "vantor/key_events", against a real host-side event channel.

#include "vantor/core/key_events/key_event_stream.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "runtime/debug_print.h"
#include "runtime/event_channel.h"
#include "runtime/manual_loop.h"
#include "runtime/messenger.h"
#include "runtime/spawn.h"

namespace vantor {
namespace {

using runtime::Value;

class KeyEventStreamTest : public ::testing::Test {
protected:
    KeyEventStreamTest() {
        runtime::StreamHandler handler;
        handler.onListen = [this](const Value&, runtime::EventSink sink) {
            ++listens;
            this->sink = sink;
        };
        handler.onCancel = [this](const Value&) { ++cancels; };
        hostChannel.setStreamHandler(std::move(handler));
    }

    void start() {
        stream.start([this](const NativeKeyEvent& e) { received.push_back(e); },
                     [this](const runtime::PlatformError& e) { errors.push_back(e.code()); });
        loop.runUntilIdle();
    }

    void send(Value event) {
        ASSERT_TRUE(sink.has_value());
        sink->success(event);
        loop.runUntilIdle();
    }

    void stop() {
        runtime::spawn(loop, stream.stop());
        loop.runUntilIdle();
    }

    static Value key(const char* chars) {
        return Value(Value::Map{{"type", Value("keyDown")}, {"chars", Value(chars)}});
    }

    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link{loop};
    runtime::EventChannel hostChannel{link.host(), "vantor/key_events"};
    KeyEventStream stream{link.app()};
    std::optional<runtime::EventSink> sink;
    int listens = 0;
    int cancels = 0;
    std::vector<NativeKeyEvent> received;
    std::vector<std::string> errors;
};

TEST_F(KeyEventStreamTest, DeliversMapsInOrderAndSkipsWhatItCannotRead) {
    start();
    EXPECT_TRUE(stream.active());
    send(key("a"));
    send(Value("not a map"));
    send(Value(Value::Map{{"type", Value("keyDown")}, {"chars", Value(std::int32_t{1})}}));
    send(key("b"));
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].text, u"a");
    EXPECT_EQ(received[1].text, u"b");
    EXPECT_TRUE(stream.active()) << "an unreadable event does not end the subscription";
}

TEST_F(KeyEventStreamTest, SecondStartKeepsTheFirstSubscriptionAndHandlers) {
    start();
    std::vector<NativeKeyEvent> other;
    stream.start([&](const NativeKeyEvent& e) { other.push_back(e); }, {});
    loop.runUntilIdle();
    EXPECT_EQ(listens, 1);
    send(key("a"));
    EXPECT_EQ(received.size(), 1u);
    EXPECT_TRUE(other.empty());
}

TEST_F(KeyEventStreamTest, StopCancelsAndALaterStartSubscribesAgain) {
    stop();  // not subscribed: nothing
    EXPECT_EQ(cancels, 0);
    start();
    auto firstSink = sink;
    stop();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(stream.active());
    firstSink->success(key("lost"));
    loop.runUntilIdle();
    EXPECT_TRUE(received.empty()) << "events sent while idle are lost";
    start();
    EXPECT_EQ(listens, 2);
    send(key("x"));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].text, u"x");
}

TEST_F(KeyEventStreamTest, ErrorIsPrintedForgetsTheSubscriptionAndCallsOnError) {
    runtime::DebugPrintCapture capture;
    start();
    sink->error(runtime::PlatformError("hook_lost", "keyboard hook removed"));
    loop.runUntilIdle();
    EXPECT_EQ(errors, std::vector<std::string>{"hook_lost"});
    EXPECT_FALSE(stream.active());
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("[KeyEventStream] error: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("keyboard hook removed"), std::string::npos);
    start();
    EXPECT_EQ(listens, 2) << "a later start subscribes again";
    send(key("y"));
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(KeyEventStreamTest, NoHostOnTheChannelIsAnError) {
    hostChannel.setStreamHandler({});
    start();
    EXPECT_EQ(errors, std::vector<std::string>{"not_implemented"});
    EXPECT_FALSE(stream.active());
}

}  // namespace
}  // namespace vantor
