// One SystemSpellBackend.query of a misspelt Russian word through the service, the channel and
// the plug-in with Nuspell. "Cold" is the first query of the process (it loads the dictionaries,
// so run it alone: --benchmark_filter=Cold); "Warm" has the dictionaries loaded but a fresh
// service, so nothing is answered from a cache.
#include <benchmark/benchmark.h>

#include <nuspell/dictionary.hxx>

#include "app_spell_kit/system_spell_backend.h"
#include "runtime/manual_loop.h"
#include "runtime/spawn.h"
#include "tessel/tessel.h"

namespace {

using Answer = std::optional<vantor::SpellQueryResult>;

runtime::Task<void> queryInto(vantor::SystemSpellBackend* backend, std::u16string word, Answer* out) {
    *out = co_await backend->query(std::move(word), "ru");
}

// The loop never advances its clock here, so the 400 ms time-out cannot cut a slow query short.
Answer queryOnce(runtime::ManualLoop& loop, runtime::LocalMessengerLink& link, const std::u16string& word) {
    vantor::AppSpellCheckService service(link.app());
    vantor::SystemSpellBackend backend(service);
    Answer out;
    runtime::spawn(loop, queryInto(&backend, word, &out));
    loop.runUntilIdle();
    return out;
}

void BM_SpellQueryRussianCold(benchmark::State& state) {
    for (auto _ : state) {
        runtime::ManualLoop loop;
        runtime::LocalMessengerLink link(loop);
        vantor::Tessel tessel(link.host());
        Answer answer = queryOnce(loop, link, u"привте");
        if (!answer || !answer->misspelled) state.SkipWithError("the Russian dictionary is not available");
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(BM_SpellQueryRussianCold)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SpellQueryRussianWarm(benchmark::State& state) {
    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link(loop);
    vantor::Tessel tessel(link.host());
    queryOnce(loop, link, u"привте");  // loads the dictionaries
    for (auto _ : state) {
        Answer answer = queryOnce(loop, link, u"привте");
        if (!answer || !answer->misspelled) state.SkipWithError("the Russian dictionary is not available");
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(BM_SpellQueryRussianWarm)->Unit(benchmark::kMillisecond);

// A correctly spelt word: the check alone, no suggestions asked.
void BM_SpellQueryRussianCorrectWarm(benchmark::State& state) {
    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link(loop);
    vantor::Tessel tessel(link.host());
    queryOnce(loop, link, u"привте");  // loads the dictionaries
    for (auto _ : state) {
        Answer answer = queryOnce(loop, link, u"привет");
        if (!answer || answer->misspelled) state.SkipWithError("the Russian dictionary is not available");
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(BM_SpellQueryRussianCorrectWarm)->Unit(benchmark::kMillisecond);

// The part of a cold query that the process pays once: loading the Russian dictionary.
void BM_LoadRussianDictionary(benchmark::State& state) {
    for (auto _ : state) {
        nuspell::Dictionary dictionary;
        dictionary.load_aff_dic("/usr/share/hunspell/ru_RU.aff");
        benchmark::DoNotOptimize(dictionary);
    }
}
BENCHMARK(BM_LoadRussianDictionary)->Unit(benchmark::kMillisecond);

}  // namespace
