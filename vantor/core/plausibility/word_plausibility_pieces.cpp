// Words judged by their pieces: Thai runs written without spaces, cut by the language's
// dictionary, and Korean words made of a stem and the particle or ending written onto it.
#include <algorithm>
#include <iterator>

#include "vantor/core/plausibility/language_tables.h"
#include "vantor/core/plausibility/word_chars.h"
#include "vantor/core/plausibility/word_plausibility.h"
#include "vantor/core/plausibility/word_segmenter.h"
#include "vantor/core/plausibility/word_text.h"

namespace vantor {

namespace {

// Particles and copula forms written onto a noun (세금 + 과, 관리 + 들이), the common ones only:
// every one of them makes more syllable strings read as words.
constexpr std::u16string_view kNounEndings[] = {
    u"이",       u"가",     u"을",     u"를",       u"은",     u"는",     u"의",     u"에",     u"에서",
    u"로",       u"으로",   u"와",     u"과",       u"도",     u"만",     u"들",     u"들이",   u"들은",
    u"들을",     u"들의",   u"들과",   u"들도",     u"들에게", u"들로",   u"에게",   u"에게서", u"에게도",
    u"한테",     u"께",     u"께서",   u"까지",     u"부터",   u"처럼",   u"보다",   u"마다",   u"이나",
    u"나",       u"라도",   u"이라도", u"에는",     u"에서는", u"에도",   u"에서도", u"으로는", u"로는",
    u"으로서",   u"으로써", u"로서",   u"로써",     u"와는",   u"과는",   u"과의",   u"와의",   u"이다",
    u"였다",     u"이었다", u"이며",   u"이고",     u"인",     u"이라는", u"라는",   u"이라고", u"라고",
    u"적",       u"적인",   u"적으로", u"하다",     u"하여",   u"하고",   u"하는",   u"한",     u"할",
    u"하며",     u"하면",   u"하게",   u"해",       u"했다",   u"했던",   u"하였다", u"하였고", u"하였으며",
    u"하였으나", u"하지",   u"하기",   u"함",       u"했고",   u"했으며", u"했으나", u"하던",   u"되다",
    u"되어",     u"되고",   u"되는",   u"된",       u"될",     u"되었다", u"되었고", u"되며",   u"되기",
    u"되지",     u"시켜",   u"시켰다", u"시키는",   u"시키고", u"시킨",   u"에서의", u"으로의", u"로의",
    u"만이",     u"만을",   u"만은",   u"이란",     u"란",     u"에만",   u"이지만", u"지만",   u"이었고",
    u"였고",     u"이던",   u"였던",   u"이었으나", u"이므로",
};

// Endings written onto a verb's stem, whose dictionary form is the stem + 다 (쫓아내 + 었다).
constexpr std::u16string_view kVerbEndings[] = {
    u"다",     u"고",     u"며",     u"는",     u"던",     u"게",     u"지",   u"기",     u"면",
    u"어",     u"아",     u"여",     u"었다",   u"았다",   u"였다",   u"었고", u"았고",   u"었으며",
    u"았으며", u"었으나", u"았으나", u"었던",   u"았던",   u"어서",   u"아서", u"여서",   u"으며",
    u"으면",   u"으나",   u"은",     u"을",     u"음",     u"려는",   u"려고", u"으려는", u"으려고",
    u"도록",   u"면서",   u"으면서", u"지만",   u"었지만", u"았지만", u"겠다", u"자",     u"습니다",
    u"니다",   u"는다",   u"는데",   u"었는데", u"았는데", u"거나",   u"고자", u"어야",   u"아야",
};

// The share of a run's letters that must lie in known pieces. On the development sentences 100
// restored 71.5% of mistyped Thai runs, 80 85.0%, 60 87.6%; English typed right with a Thai
// layout beside it had 0.01% of its words converted at 80, 0.04% at 60.
constexpr std::size_t kKnownRunPercent = 80;

template <std::size_t N>
bool listed(const std::u16string_view (&list)[N], std::u16string_view ending) {
    return std::find(std::begin(list), std::end(list), ending) != std::end(list);
}

}  // namespace

bool WordPlausibility::isKnownWordRun(std::u16string_view word, Script script, LanguageCode language) {
    if (word.empty() || word_chars::hasDigit(word)) return false;
    const word_text::LanguageSet languages(script, language);
    std::u16string text;
    for (const LanguageTables* tables : languages) {
        if (!WordSegmenter::cuts(tables->code())) continue;
        if (text.empty()) text = word_text::normalize(word);
        if (!tables->matchesLetters(text)) continue;
        const std::vector<std::u16string_view> pieces = WordSegmenter::split(text, tables->code());
        if (pieces.size() < 2) continue;
        // Names and loan words are rarely in the dictionary: most of the run in known words will do.
        std::size_t known = 0;
        for (std::u16string_view piece : pieces)
            if (tables->knows(piece)) known += piece.size();
        if (known * 100 >= text.size() * kKnownRunPercent) return true;
    }
    return false;
}

bool WordPlausibility::isKnownStemWithEnding(std::u16string_view word, Script script, LanguageCode language) {
    if (script != Script::hangul || word.empty() || word_chars::hasDigit(word)) return false;
    const std::u16string text = word_text::normalize(word);
    std::u16string verb;
    for (const LanguageTables* tables : word_text::LanguageSet(script, language)) {
        if (!tables->matchesLetters(text)) continue;
        // Every Hangul syllable is one UTF-16 unit.
        for (std::size_t cut = 1; cut < text.size(); ++cut) {
            const std::u16string_view stem = std::u16string_view(text).substr(0, cut);
            const std::u16string_view ending = std::u16string_view(text).substr(cut);
            if (cut >= 2 && listed(kNounEndings, ending) && tables->knows(stem)) return true;
            if (listed(kVerbEndings, ending)) {
                verb.assign(stem);
                verb += u'다';
                if (tables->knows(verb)) return true;
            }
        }
    }
    return false;
}

bool WordPlausibility::isWholeSyllables(std::u16string_view word, Script script) {
    if (script != Script::hangul) return false;
    const std::u16string_view core = word_text::stripEdges(word);
    return core.size() >= 2 &&
           std::all_of(core.begin(), core.end(), [](char16_t c) { return c >= u'\uAC00' && c <= u'\uD7A3'; });
}

}  // namespace vantor
