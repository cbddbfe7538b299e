// Speed of the per-word layout guess and of bulk key-by-key conversion.

#include <benchmark/benchmark.h>

#include <string>

#include "keyboard_layout_kit/builtin_layouts.h"
#include "keyboard_layout_kit/keyboard_layout_converter.h"
#include "runtime/utf.h"

namespace {

using vantor::BuiltinLayouts;
using vantor::KeyboardLayoutConversion;
using vantor::KeyboardLayoutConverter;

// The fixer asks its policy about each candidate; here every candidate is turned down so the
// whole candidate list is walked, the worst case per word.
bool rejectAll(const KeyboardLayoutConversion&) {
    return false;
}

// The UTF-16 text and the Accept callback are built once before the loop, so the timing covers
// autoConvert and its result, not the setup.
void autoConvertWord(benchmark::State& state, const KeyboardLayoutConverter& converter, const char* word) {
    const std::u16string text = runtime::u16(word);
    const KeyboardLayoutConverter::Accept accept = rejectAll;
    for (auto _ : state) {
        auto result = converter.autoConvert(text, accept);
        benchmark::DoNotOptimize(result);
    }
}

void BM_AutoConvert_DefaultThree(benchmark::State& state) {
    // Static because the benchmark library may call this function several times while it settles
    // on an iteration count; the converter is then built only once.
    static const KeyboardLayoutConverter converter = KeyboardLayoutConverter::defaultSet();
    autoConvertWord(state, converter, "ghbdtn");
}
BENCHMARK(BM_AutoConvert_DefaultThree);

void BM_AutoConvert_DefaultThree_Cyrillic(benchmark::State& state) {
    static const KeyboardLayoutConverter converter = KeyboardLayoutConverter::defaultSet();
    // These are the keys of "hello," on the Russian layout: the final б sits on the comma key, so
    // the word ends in a letter that stands for punctuation.
    autoConvertWord(state, converter, "руддщб");
}
BENCHMARK(BM_AutoConvert_DefaultThree_Cyrillic);

void BM_AutoConvert_AllSeventeen(benchmark::State& state) {
    // Same word as in the default-set run, so the difference in time comes from the larger set of
    // layouts.
    static const KeyboardLayoutConverter converter(BuiltinLayouts::all());
    autoConvertWord(state, converter, "ghbdtn");
}
BENCHMARK(BM_AutoConvert_AllSeventeen);

// About 1 KB of UTF-8 either way.
std::u16string kilobyte(const char* sentence) {
    // Whole sentences are appended until the UTF-8 size reaches 1024, so the text overshoots by
    // less than one sentence: 27 bytes give 38 copies, 1026 bytes. The sentence must not be empty,
    // or the loop would not end.
    std::string text;
    while (text.size() < 1024) text += sentence;
    return runtime::u16(text);
}

void convertText(benchmark::State& state, const char* from, const char* to, const char* sentence) {
    // One converter serves every direction, built by whichever conversion benchmark runs first.
    static const KeyboardLayoutConverter converter(BuiltinLayouts::all());
    // Both ids must name built-in layouts, since the results are dereferenced in the loop
    // unchecked.
    const auto fromLayout = BuiltinLayouts::byId(from);
    const auto toLayout = BuiltinLayouts::byId(to);
    const std::u16string text = kilobyte(sentence);
    for (auto _ : state) {
        std::u16string out = converter.convert(text, *fromLayout, *toLayout);
        benchmark::DoNotOptimize(out);
    }
    // Throughput in bytes of the input's UTF-8 form.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(runtime::utf16ToUtf8(text).size()));
}

void BM_Convert_1KB_EnToRu(benchmark::State& state) {
    convertText(state, "en", "ru", "Ghbdtn, rfr ltkf? Z gbie ntrcn yf lheujq hfcrkflrt. ");
}
BENCHMARK(BM_Convert_1KB_EnToRu);

void BM_Convert_1KB_RuToEn(benchmark::State& state) {
    // Cyrillic letters take two bytes in UTF-8, so this kilobyte holds roughly half as many
    // characters as the English one; keep that in mind when comparing bytes per second.
    convertText(state, "ru", "en", "Привет, как дела? Я пишу текст на другой раскладке. ");
}
BENCHMARK(BM_Convert_1KB_RuToEn);

void BM_Convert_1KB_EnToKorean(benchmark::State& state) {
    // The keys spell 안녕하세요 한글 테스트, two or three to a syllable (dks gives 안), so keys and syllables
    // do not pair one to one as Russian letters do.
    convertText(state, "en", "ko-mac", "dkssudgktpdy gksrmf xptmxm ");
}
BENCHMARK(BM_Convert_1KB_EnToKorean);

}  // namespace
