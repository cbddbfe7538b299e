// Speed and memory of the word judgement's tables and queries.
//   build/<dir>/bench/plausibility/plausibility_bench
// The memory figure (resident-set growth when all 13 languages load) is read first, before any
// other benchmark touches the tables.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/utf.h"
#include "vantor/core/plausibility/language_tables.h"
#include "vantor/core/plausibility/word_data.h"
#include "vantor/core/plausibility/word_plausibility.h"

namespace vantor {
namespace {

using runtime::u16;

// A line of /proc/self/status in kB (VmRSS: the whole resident set; RssAnon: the private part),
// from /proc (Linux); 0 where it cannot be read.
long statusKb(std::string_view key = "VmRSS:") {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    return 0;
}

long residentKb() {
    return statusKb();
}

// The resident growth counts the data file's pages in the page cache that the mapping shows,
// shared with every process that maps it; the kernel may map a large folio around the few pages
// the tables' headers need. The private part is what the tables themselves cost.
void BM_ResidentGrowthAllLanguages(benchmark::State& state) {
    double growthMb = 0;
    double privateMb = 0;
    for (auto _ : state) {
        const long before = residentKb();
        const long privateBefore = statusKb("RssAnon:");
        for (std::string_view code : WordPlausibility::allLanguages())
            benchmark::DoNotOptimize(LanguageTables::of(code));
        growthMb = static_cast<double>(residentKb() - before) / 1024.0;
        privateMb = static_cast<double>(statusKb("RssAnon:") - privateBefore) / 1024.0;
    }
    state.counters["rss_growth_MB"] = growthMb;
    state.counters["private_growth_MB"] = privateMb;
}
BENCHMARK(BM_ResidentGrowthAllLanguages)->Iterations(1)->Unit(benchmark::kMillisecond);

// First use maps the data file beside the program and checks its directory of tables; the pages
// themselves are read in only when a lookup touches them.
void BM_FirstUseAllLanguages(benchmark::State& state) {
    const std::filesystem::path path = MappedFile::programFolder() / WordData::kFileName;
    for (auto _ : state) benchmark::DoNotOptimize(WordData::open(path));
}
BENCHMARK(BM_FirstUseAllLanguages)->Unit(benchmark::kMicrosecond);

// Resident growth once every word of every language has been looked up: the worst case, every
// page of the file read in (shared with other processes that map it, and reclaimable).
void BM_ResidentGrowthEveryWordLookedUp(benchmark::State& state) {
    double growthMb = 0;
    for (auto _ : state) {
        const long before = residentKb();
        for (std::string_view code : WordPlausibility::allLanguages()) {
            const LanguageTables* tables = LanguageTables::of(code);
            for (std::size_t w = 0; w < tables->wordCount(); ++w)
                benchmark::DoNotOptimize(tables->contains(tables->word(w)));
        }
        growthMb = static_cast<double>(residentKb() - before) / 1024.0;
    }
    state.counters["rss_growth_MB"] = growthMb;
}
BENCHMARK(BM_ResidentGrowthEveryWordLookedUp)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IsKnownWord(benchmark::State& state) {
    const std::u16string word = u"example";
    for (auto _ : state) benchmark::DoNotOptimize(WordPlausibility::isKnownWord(word, Script::latin));
}
BENCHMARK(BM_IsKnownWord);

void BM_IsKnownWordCyrillicMiss(benchmark::State& state) {
    const std::u16string word = u16("фывапро");  // not known in any of the four languages
    for (auto _ : state) benchmark::DoNotOptimize(WordPlausibility::isKnownWord(word, Script::cyrillic));
}
BENCHMARK(BM_IsKnownWordCyrillicMiss);

void BM_IsPlausible(benchmark::State& state) {
    const std::u16string word = u"example";
    for (auto _ : state) benchmark::DoNotOptimize(WordPlausibility::isPlausible(word, Script::latin));
}
BENCHMARK(BM_IsPlausible);

void BM_IsPlausibleCyrillicMiss(benchmark::State& state) {
    const std::u16string word = u16("зрнатяк");  // rejected late, by all four languages
    for (auto _ : state) benchmark::DoNotOptimize(WordPlausibility::isPlausible(word, Script::cyrillic));
}
BENCHMARK(BM_IsPlausibleCyrillicMiss);

void BM_IsPossiblePrefix(benchmark::State& state) {
    const std::u16string word = u"example";
    for (auto _ : state) benchmark::DoNotOptimize(WordPlausibility::isPossiblePrefix(word, Script::latin));
}
BENCHMARK(BM_IsPossiblePrefix);

void BM_IsNearKnownWordCyrillicNonWord(benchmark::State& state) {
    const std::u16string word = u16("фывапрол");  // eight letters, one edit from nothing
    for (auto _ : state) benchmark::DoNotOptimize(WordPlausibility::isNearKnownWord(word, Script::cyrillic));
}
BENCHMARK(BM_IsNearKnownWordCyrillicNonWord)->Unit(benchmark::kMicrosecond);

void BM_IsNearKnownWordHangulNonWord(benchmark::State& state) {
    // Korean has an alphabet of syllables, thousands of letters: the costliest search there is.
    const std::u16string word = u16("갋갋갋갋갋");
    for (auto _ : state) benchmark::DoNotOptimize(WordPlausibility::isNearKnownWord(word, Script::hangul));
}
BENCHMARK(BM_IsNearKnownWordHangulNonWord)->Unit(benchmark::kMicrosecond);

void BM_GateTypicalWrongLayout(benchmark::State& state) {
    // "привет" typed on the English layout.
    const std::u16string source = u"ghbdtn";
    const std::u16string target = u16("привет");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            WordPlausibility::gate(target, "en", Script::latin, source, "ru", Script::cyrillic));
}
BENCHMARK(BM_GateTypicalWrongLayout)->Unit(benchmark::kMicrosecond);

void BM_GateAllStepsImplausible(benchmark::State& state) {
    // Neither side makes sense: every step of the ladder runs, both near-known searches too.
    const std::u16string source = u"xqzvbnkw";
    const std::u16string target = u16("чйямитлц");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            WordPlausibility::gate(target, "en", Script::latin, source, "ru", Script::cyrillic));
}
BENCHMARK(BM_GateAllStepsImplausible)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantor

BENCHMARK_MAIN();
