#include "vantor/core/judgement/typo_policy.h"

#include <algorithm>

#include "runtime/text_case.h"
#include "runtime/utf.h"
#include "vantor/core/judgement/personal_lexicon.h"
#include "vantor/core/plausibility/word_plausibility.h"
#include "vantor/core/typing/word_end.h"

namespace vantor {

namespace {

using WP = WordPlausibility;

constexpr std::u16string_view kOpening = u"(\"'«„“‘[{<";
constexpr std::u16string_view kClosing = u".,!?:;)\"'»“”’…]}>";

bool onlyFrom(std::u16string_view text, std::u16string_view allowed) {
    return std::all_of(text.begin(), text.end(), [&](char16_t c) { return allowed.find(c) != allowed.npos; });
}

// All lower case; at the start of a sentence a capital first letter is fine too.
bool plainCase(std::u16string_view core, bool sentenceStart) {
    std::size_t index = 0;
    for (runtime::CodePoint cp : runtime::CodePoints(core)) {
        bool lower = runtime::lowerOf(cp.value) == cp.value;
        if (!lower && !(index == 0 && sentenceStart)) return false;
        ++index;
    }
    return true;
}

// Lower case with ё read as е.
std::u16string fold(std::u16string_view word) {
    std::u16string out = runtime::toLower(word);
    std::replace(out.begin(), out.end(), u'ё', u'е');
    return out;
}

bool startsLower(std::u16string_view word) {
    if (word.empty()) return false;
    char32_t first = runtime::codePointAt(word, 0).value;
    return runtime::lowerOf(first) == first && runtime::hasCase(first);
}

std::u32string codePoints(std::u16string_view text) {
    std::u32string out;
    for (runtime::CodePoint cp : runtime::CodePoints(text)) out.push_back(cp.value);
    return out;
}

struct Considered {
    std::u16string candidate;
    TypoEdit edit;
};

}  // namespace

TypoPrecheck TypoPolicy::precheck(const WordEnd& end, const TypoPrecheckInput& input,
                                  const std::vector<LayoutRef>& layouts, const PersonalLexicon& lexicon) {
    auto refuse = [](Rule rule) { return TypoPrecheck{nullptr, rule}; };
    if (end.kind() == WordEndKind::held && !input.allowHeld) return refuse(Rule::typoAfterEnter);
    if (input.eagerConverted) return refuse(Rule::typoEager);
    if (isLineupApp(input.appId)) return refuse(Rule::typoBuiltinApp);
    if (isCodeApp(input.appId, input.className)) {
        if (input.typoCodeApps == TypoCodeApps::off) return refuse(Rule::typoBuiltinApp);
        if (input.typoCodeApps == TypoCodeApps::cyrillic && !input.proseField &&
            !(WordEnd::isAllLetters(end.core()) && WP::singleScript(end.core()) == Script::cyrillic))
            return refuse(Rule::typoBuiltinApp);
    }
    std::optional<Script> script = WP::singleScript(end.core());
    if (!WordEnd::isAllLetters(end.core()) || !onlyFrom(end.lead(), kOpening) ||
        !onlyFrom(end.tail(), kClosing) || !script)
        return refuse(Rule::typoNotWord);
    LayoutRef layout = layoutFor(*script, layouts);
    if (!layout) return refuse(Rule::typoLanguage);
    if (runtime::codePointCount(end.core()) < 4) return refuse(Rule::typoTooShort);
    if (!plainCase(end.core(), input.sentenceStart)) return refuse(Rule::typoCase);
    if (WP::isKnownWord(end.core(), *script, *languageOf(*script))) return refuse(Rule::typoKnownWord);
    if (lexicon.knows(end.core())) return refuse(Rule::typoPersonal);
    return TypoPrecheck{layout, std::nullopt};
}

TypoVerdict TypoPolicy::judge(std::u16string_view word, const std::vector<std::u16string>& suggestions,
                              const KeyboardLayout& layout) {
    const std::u16string w = fold(word);
    const Script script = layout.script;
    const std::optional<std::string_view> language = languageOf(script);
    const std::string_view lang = language.value_or(std::string_view{});
    const bool lowerStart = startsLower(word);

    std::vector<Considered> knownEdits;
    std::vector<Considered> otherEdits;
    std::vector<std::u16string> seen;
    auto consider = [&](const std::u16string& c, bool known) {
        if (!(WordEnd::isAllLetters(c) && WP::singleScript(c) == script)) return;
        if (lowerStart && !startsLower(c)) return;
        std::u16string folded = fold(c);
        std::optional<TypoEdit> edit = singleEdit(w, folded);
        if (!edit || std::find(seen.begin(), seen.end(), folded) != seen.end()) return;
        seen.push_back(folded);
        if (edit->kind != TypoEditKind::transposition && sameWordForm(folded, w, script)) return;
        (known ? knownEdits : otherEdits).push_back(Considered{c, *edit});
    };

    for (const std::u16string& s : suggestions) {
        if (fold(s) == w) return TypoVerdict{Rule::typoNoSuggestion, std::nullopt, suggestions};
        consider(s, WP::isKnownWord(s, script, lang));
    }
    if (language)
        for (const std::u16string& near : WP::nearKnownWords(word, lang)) consider(near, true);

    std::vector<std::u16string> candidates = suggestions;
    for (const Considered& k : knownEdits)
        if (std::find(suggestions.begin(), suggestions.end(), k.candidate) == suggestions.end())
            candidates.push_back(k.candidate);

    if (knownEdits.empty() && otherEdits.empty())
        return TypoVerdict{Rule::typoNoSuggestion, std::nullopt, candidates};
    const bool fromKnown = !knownEdits.empty();
    const std::vector<Considered>& pool = fromKnown ? knownEdits : otherEdits;
    const Considered* chosen = nullptr;
    if (pool.size() == 1) {
        chosen = &pool.front();
    } else {
        const Considered* only = nullptr;
        int transpositions = 0;
        for (const Considered& c : pool)
            if (c.edit.kind == TypoEditKind::transposition) {
                ++transpositions;
                only = &c;
            }
        if (transpositions == 1) chosen = only;
    }
    if (!chosen) return TypoVerdict{Rule::typoAmbiguous, std::nullopt, candidates};

    const bool plausible = WP::isPlausible(w, script, lang);
    const bool slip = isSlip(chosen->edit, codePoints(w), layout);
    const std::size_t n = runtime::codePointCount(w);
    const TypoEditKind kind = chosen->edit.kind;
    if (!(n > 5 || !plausible || kind == TypoEditKind::transposition))
        return TypoVerdict{Rule::typoAmbiguous, std::nullopt, candidates};

    bool fix = false;
    if (!fromKnown) {
        fix = n > 6 && WP::isPlausible(fold(chosen->candidate), script, lang) &&
              (kind == TypoEditKind::transposition || (kind == TypoEditKind::omission && !plausible) ||
               ((kind == TypoEditKind::substitution || kind == TypoEditKind::extra) && slip && !plausible));
    } else if (otherEdits.empty() || slip) {
        fix = kind == TypoEditKind::transposition || kind == TypoEditKind::omission ||
              (kind == TypoEditKind::substitution && slip) ||
              (kind == TypoEditKind::extra && (slip || !plausible));
    }
    if (!fix) return TypoVerdict{Rule::typoAmbiguous, std::nullopt, candidates};

    std::u16string fixed = chosen->candidate;
    if (!startsLower(word) && !fixed.empty()) {
        runtime::CodePoint first = runtime::codePointAt(fixed, 0);
        fixed = runtime::toUpper(fixed.substr(0, first.length)) + fixed.substr(first.length);
    }
    return TypoVerdict{Rule::typoFixed, fixed, candidates};
}

std::u16string TypoVerdict::text() const {
    std::u16string out = u"TypoVerdict(" + runtime::utf8ToUtf16Lossy(ruleName(rule));
    if (fix) out += u", \"" + *fix + u"\"";
    return out + u")";
}

}  // namespace vantor
