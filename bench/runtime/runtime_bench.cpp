// Costs on the path of every key press: encoding and decoding one key event, and one method
// call answered through the in-process messenger on the manual loop.

#include <benchmark/benchmark.h>

#include "runtime/manual_loop.h"
#include "runtime/method_channel.h"
#include "runtime/spawn.h"
#include "runtime/standard_codec.h"

namespace {

using runtime::Value;

Value keyEvent() {
    return Value(Value::Map{
        {"type", "keyDown"},
        {"keycode", std::int32_t{71}},
        {"scan", std::int32_t{34}},
        {"chars", "\xD0\xBF"},
        {"repeat", false},
        {"capsLock", false},
        {"control", false},
        {"shift", false},
        {"alt", false},
        {"meta", false},
    });
}

void BM_EncodeKeyEvent(benchmark::State& state) {
    const Value event = keyEvent();
    for (auto _ : state) benchmark::DoNotOptimize(runtime::StandardCodec::encodeSuccess(event));
}
BENCHMARK(BM_EncodeKeyEvent);

void BM_DecodeKeyEvent(benchmark::State& state) {
    const runtime::Bytes bytes = runtime::StandardCodec::encodeSuccess(keyEvent());
    for (auto _ : state) benchmark::DoNotOptimize(runtime::StandardCodec::decodeResponse(bytes));
}
BENCHMARK(BM_DecodeKeyEvent);

runtime::Task<void> callOnce(runtime::MethodChannel channel, int* answered) {
    // Built outside the co_await: GCC 12 cannot compile brace lists inside one.
    Value args(Value::Map{{"count", std::int32_t{6}}});
    co_await channel.invoke("backspace", std::move(args));
    ++*answered;
}

void BM_MethodCallRoundTrip(benchmark::State& state) {
    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link(loop);
    runtime::MethodChannel(link.host(), "vantor/automation")
        .setMethodCallHandler([](runtime::MethodCall) -> runtime::Task<Value> { co_return Value(); });
    runtime::MethodChannel app(link.app(), "vantor/automation");
    int answered = 0;
    for (auto _ : state) {
        runtime::spawn(loop, callOnce(app, &answered));
        loop.runUntilIdle();
    }
    if (answered != static_cast<int>(state.iterations())) state.SkipWithError("a call went unanswered");
}
BENCHMARK(BM_MethodCallRoundTrip);

}  // namespace
