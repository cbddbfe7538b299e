// The plug-in as app sees it: method calls over a messenger, answered with the real Nuspell.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/manual_loop.h"
#include "runtime/method_channel.h"
#include "runtime/spawn.h"
#include "tessel/plugin_registry.h"
#include "tessel/tessel.h"

// Declared by hand with C linkage, so name and signature have to match the library's export; a
// wrong name shows up only when the test is linked.
extern "C" void TesselCApiRegisterWithRegistrar(VantorPluginRegistrar* registrar);

namespace vantor {
namespace {

using runtime::Value;

// `text` starts as "pending", so a call that is never answered fails the comparison instead of
// passing for an empty value.
struct Outcome {
    std::string text = "pending";
    Value value;
};

// Channel, method and arguments are taken by value, so they live in the coroutine's frame across
// the co_await; `out` is a bare pointer and must outlive the task. The two channel errors become
// texts, which lets a test compare every outcome the same way.
runtime::Task<void> callInto(runtime::MethodChannel channel, std::string method, Value args, Outcome* out) {
    try {
        out->value = co_await channel.invoke(std::move(method), std::move(args));
        out->text = "value";
    } catch (const runtime::PlatformError& e) {
        out->text = "platform " + e.code();
    } catch (const runtime::NotImplementedError&) {
        out->text = "not implemented";
    }
}

Value span(std::int32_t start, std::int32_t end) {
    return Value(Value::Map{{"start", start}, {"end", end}});
}

class TesselChannelTest : public ::testing::Test {
protected:
    // Spawns the call and drives the manual loop until nothing is left to do, so a test reads the
    // answer without waiting in real time. The task writes into the local `out`, so it has to end
    // before this returns.
    Outcome call(std::string method, Value args) {
        Outcome out;
        runtime::spawn(loop, callInto(app, std::move(method), std::move(args), &out));
        loop.runUntilIdle();
        return out;
    }

    // The order of these members matters: the link is built on the loop and the channel on the
    // link, and they are destroyed the other way round.
    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link{loop};
    runtime::MethodChannel app{link.app(), std::string(Tessel::kChannelName)};
};

TEST_F(TesselChannelTest, CheckReportsMisspeltWordsOfBothScripts) {
    Tessel tessel(link.host());
    // The same two spans are expected for each language value, the empty one included. Offsets
    // count UTF-16 units: "helo" is 0 to 4 and "миир" 5 to 9, where UTF-8 bytes would put its end
    // at 13.
    for (const char* language : {"ru", "en", ""}) {
        auto out = call("check", Value(Value::Map{{"text", "helo миир"}, {"language", language}}));
        ASSERT_EQ(out.text, "value");
        EXPECT_EQ(out.value, Value(Value::List{span(0, 4), span(5, 9)})) << language;
    }
    auto clean = call("check", Value(Value::Map{{"text", "hello мир"}, {"language", "en"}}));
    EXPECT_EQ(clean.value, Value(Value::List{}));
}

TEST_F(TesselChannelTest, SuggestAnswersCorrections) {
    Tessel tessel(link.host());
    // "recieve" follows "I ", so it runs from 2 to 9 with the end exclusive. One offset is passed
    // as a plain int and the other as 64-bit, so both widths have to be accepted.
    auto out = call(
        "suggest",
        Value(Value::Map{{"text", "I recieve"}, {"start", 2}, {"end", std::int64_t{9}}, {"language", "en"}}));
    ASSERT_EQ(out.text, "value");
    ASSERT_TRUE(out.value.asList());
    EXPECT_THAT(*out.value.asList(), ::testing::Contains(Value("receive")));
    EXPECT_LE(out.value.asList()->size(), 5u);
}

TEST_F(TesselChannelTest, BadArgumentsAnswerAnEmptyList) {
    Tessel tessel(link.host());
    // Wrong shapes, missing entries, wrong types and bad ranges: 3 to 3 is empty, and 8 is one
    // past the seven units of "recieve". Each must come back as a normal, empty answer and not as
    // a channel error.
    const struct {
        const char* method;
        Value args;
    } cases[] = {
        {"check", Value(Value::List{Value("helo")})},
        {"check", Value()},
        {"check", Value(Value::Map{{"text", 5}, {"language", "en"}})},
        {"suggest", Value(Value::List{})},
        {"suggest", Value(Value::Map{{"text", "recieve"}, {"language", "en"}})},
        {"suggest", Value(Value::Map{{"text", "recieve"}, {"start", 3}, {"end", 3}})},
        {"suggest", Value(Value::Map{{"text", "recieve"}, {"start", 0}, {"end", 8}})},
        {"suggest", Value(Value::Map{{"text", "recieve"}, {"start", "0"}, {"end", 7}})},
        {"suggest", Value(Value::Map{{"text", "recieve"}, {"start", 0.0}, {"end", 7}})},
    };
    for (const auto& c : cases) {
        auto out = call(c.method, c.args);
        EXPECT_EQ(out.text, "value") << c.method << " " << c.args.shape();
        EXPECT_EQ(out.value, Value(Value::List{})) << c.method << " " << c.args.shape();
    }
}

TEST_F(TesselChannelTest, UnknownMethodsAreNotImplemented) {
    Tessel tessel(link.host());
    EXPECT_EQ(call("spell", Value(Value::Map{{"text", "x"}})).text, "not implemented");
}

TEST_F(TesselChannelTest, RegistersThroughTheLibraryExportAndGoesWithTheRegistry) {
    {
        // The registry has a block of its own, so the plug-in it adopted is gone when the last
        // call below is made.
        PluginRegistry registry(link.host());
        TesselCApiRegisterWithRegistrar(registry.registrar());
        EXPECT_EQ(registry.pluginCount(), 1u);
        auto out = call("check", Value(Value::Map{{"text", "helo"}, {"language", "en"}}));
        EXPECT_EQ(out.value, Value(Value::List{span(0, 4)}));
    }
    EXPECT_EQ(call("check", Value(Value::Map{{"text", "helo"}})).text, "not implemented");
}

TEST(TesselRegistration, RefusesAnIncompleteRegistrar) {
    TesselCApiRegisterWithRegistrar(nullptr);
    VantorPluginRegistrar empty{};
    TesselCApiRegisterWithRegistrar(&empty);  // no messenger, no adopt function: nothing happens
    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link(loop);
    PluginRegistry registry(link.host());
    // A copy of a working registrar with just the messenger cleared, so a refusal can come from
    // that field alone.
    VantorPluginRegistrar withoutMessenger = *registry.registrar();
    withoutMessenger.messenger = nullptr;
    TesselCApiRegisterWithRegistrar(&withoutMessenger);
    EXPECT_EQ(registry.pluginCount(), 0u);
}

}  // namespace
}  // namespace vantor
