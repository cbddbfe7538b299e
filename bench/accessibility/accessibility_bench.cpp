// What the host's loop spends on the accessibility service, on a private Xvfb with a private
// AT-SPI bus and the Qt line edit (accessibility on) holding the focus:
//  - BM_PasswordCheck: one "is the focused element a password field" answer, as app asks
//    before every edit (focus already followed, the usual case);
//  - BM_CaretRect: one reading of the caret, as the HUD does when it shows;
//  - BM_PasswordCheckOfAnotherProgram: the answer when the foreground program is not on the
//    bus (the reader looks for it among the programs that are).
// The time is taken on the loop's own thread, around the call alone.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "host/x11/tests/x11_harness.h"

namespace {

using vantor::x11::testing::HarnessOptions;
using vantor::x11::testing::X11Harness;

X11Harness& harness() {
    static const std::unique_ptr<X11Harness> shared = [] {
        auto created = std::make_unique<X11Harness>(
            X11Harness::userConfig(), HarnessOptions{.accessibilityBus = true, .passwordField = true});
        if (created->problem().empty()) {
            created->user->typeUs(U"secret");
            X11Harness::waitUntil([&] { return created->fieldText() == "secret"; });
            // Until the line edit is on the bus the answer is "no".
            X11Harness::waitUntil([&] {
                bool password = false;
                created->onLoop(
                    [&] { password = created->desktop->windows().passwordFieldFocused() == true; });
                return password;
            });
        }
        return created;
    }();
    return *shared;
}

// Runs `call` on the loop `state.iterations()` times, timing each run by itself.
template <typename Call>
void timeOnLoop(benchmark::State& state, Call call) {
    X11Harness& h = harness();
    if (!h.problem().empty()) {
        state.SkipWithError(h.problem().c_str());
        return;
    }
    for (auto _ : state) {
        double seconds = 0;
        h.onLoop([&] {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(call(h));
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        });
        state.SetIterationTime(seconds);
    }
}

void BM_PasswordCheck(benchmark::State& state) {
    timeOnLoop(state, [](X11Harness& h) { return h.desktop->windows().passwordFieldFocused(); });
}
BENCHMARK(BM_PasswordCheck)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_CaretRect(benchmark::State& state) {
    timeOnLoop(state, [](X11Harness& h) { return h.desktop->windows().focusedCaret(); });
}
BENCHMARK(BM_CaretRect)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PasswordCheckOfAnotherProgram(benchmark::State& state) {
    // A process id no program on the bus has.
    timeOnLoop(state, [](X11Harness& h) { return h.desktop->accessibility().passwordFieldFocused(1); });
}
BENCHMARK(BM_PasswordCheckOfAnotherProgram)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
