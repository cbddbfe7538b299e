// Fast typists through the whole chain: keys typed on the simulated desktop, reported by the
// real host channels over a link with 2 ms latency each way, fixed by the real fixer. Counts
// the keys app lost, saw twice or saw out of order (all must be 0), and the fixer's own CPU
// time per key and per word end (median and 99th percentile, thread CPU time).

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <random>
#include <vector>

#include "test_support/fixer_harness.h"
#include "vantor/fixer/layout_fixer.h"

namespace {

using namespace vantor;

// Words as the keys a user presses on a US keyboard: Russian words typed on the wrong layout
// and English ones; whichever layout is active, half of them need fixing.
constexpr const char16_t* kWords[] = {u"ghbdtn",    u"vbh",   u"cgfcb,j", u"gjrf",   u"ljhjuf",
                                      u"rjvgm.nth", u"ntrcn", u"ckjdj",   u"hf,jnf", u"ltkj",
                                      u"hello",     u"world", u"thanks",  u"right",  u"people",
                                      u"computer",  u"text",  u"word",    u"work",   u"house"};

std::int64_t threadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

double percentile(std::vector<std::int64_t> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return static_cast<double>(values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))]);
}

void BM_FastTypist(benchmark::State& state) {
    const std::int64_t msPerKey = state.range(0);
    const int words = static_cast<int>(state.range(1));
    const bool eager = state.range(2) != 0;
    for (auto _ : state) {
        testing::FixerHarness::Options options;
        options.latencyMs = 2;
        testing::FixerHarness h(options);
        h.settings.setAutoConvertEager(eager);
        LayoutFixer fixer(h.fixerCollaborators());
        std::vector<std::int64_t> reported;
        std::vector<std::int64_t> perKey;
        std::vector<std::int64_t> perWordEnd;
        // The fixer's own entry, timed: what it costs on app's loop per event.
        h.keyEvents.start(
            [&](const NativeKeyEvent& e) {
                const std::int64_t before = threadCpuNs();
                fixer.onEvent(e);
                const std::int64_t spent = threadCpuNs() - before;
                if (e.type != NativeEventType::keyDown) return;
                reported.push_back(e.keycode);
                (e.text == u" " ? perWordEnd : perKey).push_back(spent);
            },
            {});
        h.loop.advance(20);
        h.desktop.openWindow(SimWindow{});
        std::mt19937 random(42);
        std::vector<std::int64_t> typed;
        for (int w = 0; w < words; ++w) {
            std::u16string keys = kWords[random() % std::size(kWords)];
            keys += u' ';
            for (char16_t c : keys)
                typed.push_back(c == u' ' ? 32 : c == u',' ? 188 : c == u'.' ? 190 : std::toupper(c));
            h.desktop.typeKeys(keys, msPerKey);
            // Keep the field short; the host's view of it does not matter here.
            if (h.desktop.field().text().size() > 4000) h.desktop.field().setText({});
        }
        h.loop.advance(10'000);
        // Keys app never saw, saw twice, or saw in another order than typed.
        std::size_t lost = typed.size() > reported.size() ? typed.size() - reported.size() : 0;
        std::size_t duplicated = reported.size() > typed.size() ? reported.size() - typed.size() : 0;
        std::size_t outOfOrder = 0;
        for (std::size_t i = 0; i < std::min(typed.size(), reported.size()); ++i)
            outOfOrder += typed[i] != reported[i] ? 1 : 0;
        state.counters["keys"] = static_cast<double>(typed.size());
        state.counters["lost"] = static_cast<double>(lost);
        state.counters["duplicated"] = static_cast<double>(duplicated);
        state.counters["outOfOrder"] = static_cast<double>(outOfOrder);
        state.counters["edits"] = static_cast<double>(h.desktop.edits().size());
        state.counters["keyMedianUs"] = percentile(perKey, 0.5) / 1000;
        state.counters["keyP99Us"] = percentile(perKey, 0.99) / 1000;
        state.counters["wordEndMedianUs"] = percentile(perWordEnd, 0.5) / 1000;
        state.counters["wordEndP99Us"] = percentile(perWordEnd, 0.99) / 1000;
    }
}
// 10,000 words at 20 ms per key, and bursts at 5 ms per key; word-end conversion only, and with
// the conversion while typing (the default), whose check runs on every key.
BENCHMARK(BM_FastTypist)
    ->ArgNames({"msPerKey", "words", "eager"})
    ->Args({20, 10'000, 0})
    ->Args({5, 2'000, 0})
    ->Args({20, 10'000, 1})
    ->Args({5, 2'000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
