// Speed of the word judgement: one finished word, one key of eager typing, and the slowest
// word found in the development sentences (each word typed as is and on the wrong layout).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "keyboard_layout_kit/builtin_layouts.h"
#include "runtime/utf.h"
#include "vantor/core/judgement/auto_convert_policy.h"
#include "vantor/core/judgement/personal_lexicon.h"
#include "vantor/core/judgement/typed_text_replay.h"
#include "vantor/core/judgement/word_end_session.h"
#include "vantor/core/plausibility/word_plausibility.h"

namespace {

using namespace vantor;

struct Fixture {
    KeyboardLayoutConverter converter = KeyboardLayoutConverter::defaultSet();
    PersonalLexicon lexicon = PersonalLexicon::empty(converter);
    AutoConvertPolicy policy{converter};

    Fixture() {
        // Load the word tables outside the measurement.
        policy.judgeWord(WordEnd(WordEndKind::space, u"ghbdtn"), nullptr, nullptr, lexicon, {}, {});
        policy.judgeWord(WordEnd(WordEndKind::space, u"руддщ"), nullptr, nullptr, lexicon, {}, {});
    }

    Verdict judge(const std::u16string& word) const {
        return policy.judgeWord(WordEnd(WordEndKind::space, word), nullptr, nullptr, lexicon,
                                {Script::cyrillic}, u"слово");
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void judgeWord(benchmark::State& state, const char* word) {
    Fixture& f = fixture();
    const std::u16string text = runtime::u16(word);
    for (auto _ : state) benchmark::DoNotOptimize(f.judge(text));
}

BENCHMARK_CAPTURE(judgeWord, wrong_layout_ru, "ghbdtn");
BENCHMARK_CAPTURE(judgeWord, wrong_layout_ru_comma, "ghbdtn,");
BENCHMARK_CAPTURE(judgeWord, wrong_layout_en, "руддщ");
BENCHMARK_CAPTURE(judgeWord, correct_ru, "привет");
BENCHMARK_CAPTURE(judgeWord, correct_en, "hello");
BENCHMARK_CAPTURE(judgeWord, correct_ru_long, "сельскохозяйственного");
BENCHMARK_CAPTURE(judgeWord, wrong_layout_ru_long, "ctkmcrj[jpzqcndtyyjuj");
// ещё typed on the English layout: its last letter's key gives a backtick there (edgeKeyLetter).
BENCHMARK_CAPTURE(judgeWord, wrong_layout_ru_edge_key_letter, "to`");
// A form only the dictionary knows (матчах), typed on the English layout.
BENCHMARK_CAPTURE(judgeWord, wrong_layout_ru_dictionary_form, "vfnxf[");

// A Thai run, a Korean word and Greek words typed on the English layout, with the layouts their
// users have: the run is cut by the dictionary (targetKnownRun), the Korean word split into stem
// and particle, the Greek accent key composed with the letter after it.
void judgeWordWithLayout(benchmark::State& state, const char* layoutId, const char* word) {
    const KeyboardLayoutConverter converter({BuiltinLayouts::byId("en"), BuiltinLayouts::byId(layoutId)});
    const PersonalLexicon lexicon = PersonalLexicon::empty(converter);
    const AutoConvertPolicy policy(converter);
    const std::u16string text = runtime::u16(word);
    policy.judgeWord(WordEnd(WordEndKind::space, text), nullptr, nullptr, lexicon, {}, {});
    for (auto _ : state)
        benchmark::DoNotOptimize(
            policy.judgeWord(WordEnd(WordEndKind::space, text), nullptr, nullptr, lexicon, {}, {}));
}

BENCHMARK_CAPTURE(judgeWordWithLayout, wrong_layout_th_run, "th-mac", "z,wxFi'giupo");
BENCHMARK_CAPTURE(judgeWordWithLayout, correct_th_run, "th-mac", "ผมไปโรงเรียน");
BENCHMARK_CAPTURE(judgeWordWithLayout, wrong_layout_ko_stem, "ko-mac", "tprmarhk");
BENCHMARK_CAPTURE(judgeWordWithLayout, correct_ko_stem, "ko-mac", "세금과");
BENCHMARK_CAPTURE(judgeWordWithLayout, wrong_layout_el_accent, "el-mac", "eggy;hseiw");
BENCHMARK_CAPTURE(judgeWordWithLayout, wrong_layout_el_dead_key_word, "el-mac", ";ola");
BENCHMARK_CAPTURE(judgeWordWithLayout, correct_el_accent, "el-mac", "εγγυήσεις");

// The user's lists full (200 exceptions, 200 dictionary words): every query walks them.
void judgeWordFullLists(benchmark::State& state) {
    Fixture& f = fixture();
    std::vector<std::u16string> blocked;
    std::vector<std::u16string> allowed;
    const std::u16string letters = u"qwertyuiopasdfghjklzxcvbnm";
    for (int i = 0; i < 200; ++i) {
        std::u16string latin;
        std::u16string cyrillic;
        for (int k = 0, n = i; k < 6; ++k, n = n * 7 + 3) {
            latin.push_back(letters[static_cast<std::size_t>(n) % letters.size()]);
            cyrillic.push_back(static_cast<char16_t>(u'а' + n % 32));
        }
        blocked.push_back(i % 2 ? latin : cyrillic);
        allowed.push_back(i % 2 ? cyrillic : latin);
    }
    PersonalLexicon lexicon([&] { return blocked; }, [&] { return allowed; }, {}, f.converter);
    const std::u16string word = u"ghbdtn";
    for (auto _ : state)
        benchmark::DoNotOptimize(f.policy.judgeWord(WordEnd(WordEndKind::space, word), nullptr, nullptr,
                                                    lexicon, {Script::cyrillic}, u"слово"));
}

BENCHMARK(judgeWordFullLists)->Unit(benchmark::kMicrosecond);

// Every key of a word typed eagerly: the prefixes g, gh, ghb, ... judged one after another.
void eagerCandidatePerKey(benchmark::State& state, const char* word) {
    Fixture& f = fixture();
    const std::u16string text = runtime::u16(word);
    std::vector<std::u16string> prefixes;
    for (std::size_t i = 1; i <= text.size(); ++i) prefixes.push_back(text.substr(0, i));
    for (auto _ : state)
        for (const std::u16string& prefix : prefixes)
            benchmark::DoNotOptimize(
                f.policy.eagerCandidate(prefix, std::string("ru"), Script::cyrillic, f.lexicon));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * prefixes.size()));
}

BENCHMARK_CAPTURE(eagerCandidatePerKey, ru_word, "ghbdtn");
BENCHMARK_CAPTURE(eagerCandidatePerKey, en_word, "hello");
BENCHMARK_CAPTURE(eagerCandidatePerKey, long_ru_word, "gjlhfpltktybt");

// Typing with eager conversion on, as the text replay does it: every key goes through the
// watch (a candidate check, or the rollback tests once a conversion stands), then the word end.
void eagerTypingPerKey(benchmark::State& state, const char* text) {
    Fixture& f = fixture();
    const std::u16string input = runtime::u16(text);
    std::u16string out;
    for (auto _ : state) {
        WordEndSession session(f.converter, f.lexicon);
        TypedTextReplay replay(session, TypedTextReplay::Options{true});
        out.clear();
        replay.feed(input, out);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

BENCHMARK_CAPTURE(eagerTypingPerKey, ru_sentence_on_en, "ghbdtn rfr ltkf? ctujlyz gjujlf [jhjifz\n");
BENCHMARK_CAPTURE(eagerTypingPerKey, en_sentence_on_ru, "ашду шы ыфмув ш ерштл ерфе ше цщклы\n");
BENCHMARK_CAPTURE(eagerTypingPerKey, correct_mixed, "привет, это git commit и pull request\n");

// The slowest word of the development sentences, found once by timing each word.
std::u16string slowestCorpusWord() {
    Fixture& f = fixture();
    std::u16string slowest;
    double worst = -1;
    LayoutRef en = BuiltinLayouts::byId("en");
    LayoutRef ru = BuiltinLayouts::byId("ru");
    for (const char* name : {"ru.txt", "en.txt", "mixed_ru_en.txt"}) {
        std::ifstream in(std::string(VANTOR_EVAL_DEV_DIR) + "/" + name, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            std::u16string text = runtime::utf8ToUtf16Lossy(line);
            std::size_t start = 0;
            for (std::size_t i = 0; i <= text.size(); ++i) {
                if (i < text.size() && text[i] != u' ') continue;
                std::u16string word = text.substr(start, i - start);
                start = i + 1;
                if (word.empty()) continue;
                std::optional<Script> script = WordPlausibility::singleScript(word);
                std::u16string wrong = script == Script::cyrillic ? f.converter.convert(word, *ru, *en)
                                       : script == Script::latin  ? f.converter.convert(word, *en, *ru)
                                                                  : word;
                for (const std::u16string& w : {word, wrong}) {
                    // The best of three runs, so that a busy machine does not promote a fast word.
                    double us = 1e30;
                    for (int run = 0; run < 3; ++run) {
                        auto t0 = std::chrono::steady_clock::now();
                        benchmark::DoNotOptimize(f.judge(w));
                        auto t1 = std::chrono::steady_clock::now();
                        us = std::min(us, std::chrono::duration<double, std::micro>(t1 - t0).count());
                    }
                    if (us > worst) {
                        worst = us;
                        slowest = w;
                    }
                }
            }
        }
    }
    return slowest;
}

void judgeWordSlowestInCorpus(benchmark::State& state) {
    static const std::u16string word = slowestCorpusWord();
    if (word.empty()) {
        state.SkipWithError("development sentences not found");
        return;
    }
    Fixture& f = fixture();
    for (auto _ : state) benchmark::DoNotOptimize(f.judge(word));
    state.SetLabel("code points: " + std::to_string(runtime::codePointCount(word)));
}

BENCHMARK(judgeWordSlowestInCorpus)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
