/*
 * Holds up to four finished words that contain letters of a known script and works out from them
 * which script, language and layout the phrase is in. Words enter through push; converted then
 * rewrites the newest one, so it has to come after the push of that word. Nothing derived is
 * stored: language, foreign run and layout each start from a fresh dominantScript, so they follow
 * every change to the list. A number is kept beside the words, not among them.
 */
#include "vantor/core/judgement/phrase_context.h"

#include <algorithm>
#include <array>

#include "runtime/utf.h"
#include "vantor/core/judgement/judgement_text.h"
#include "vantor/core/plausibility/word_plausibility.h"

namespace vantor {

std::optional<Script> PhraseContext::majorityScript(std::u16string_view text) {
    std::array<int, kScriptCount> counts{};
    // Positions count code points, digits and marks included, and serve only to break ties: "abпр"
    // has two letters of each script, and Latin wins because its first letter is at 0, not 2.
    std::array<std::size_t, kScriptCount> firstSeen{};
    std::size_t index = 0;
    for (runtime::CodePoint cp : runtime::CodePoints(text)) {
        if (std::optional<Script> s = scriptOfRune(cp.value)) {
            auto i = static_cast<std::size_t>(*s);
            if (counts[i]++ == 0) firstSeen[i] = index;
        }
        ++index;
    }
    std::optional<Script> best;
    for (int i = 0; i < kScriptCount; ++i) {
        if (counts[i] == 0) continue;
        auto b = best ? static_cast<std::size_t>(*best) : 0;
        if (!best || counts[i] > counts[b] || (counts[i] == counts[b] && firstSeen[i] < firstSeen[b]))
            best = static_cast<Script>(i);
    }
    return best;
}

bool PhraseContext::isNumber(std::u16string_view text) {
    const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    // Both ends must be ASCII digits, so "385." with a sentence's full stop is no number while
    // "447,5" is.
    if (text.empty() || !digit(text.front()) || !digit(text.back())) return false;
    return std::all_of(text.begin(), text.end(),
                       [&](char16_t c) { return digit(c) || c == u',' || c == u'.'; });
}

bool PhraseContext::isNeutral(std::u16string_view text) {
    int letters = 0;
    for (runtime::CodePoint cp : runtime::CodePoints(text)) {
        // One digit or underscore settles it whatever the letters are: "mp3" is neutral.
        if ((cp.value >= U'0' && cp.value <= U'9') || cp.value == U'_') return true;
        if (isLetter(cp.value)) ++letters;
    }
    if (letters == 0) return true;
    if (letters == 1) {
        std::optional<Script> script = majorityScript(text);
        // A letter for which no script is found is neutral too.
        return !(script && WordPlausibility::isKnownWord(text, *script));
    }
    return false;
}

void PhraseContext::push(std::u16string_view text) {
    std::optional<Script> script = majorityScript(text);
    if (!script) {
        // A number says nothing about the script, but the word after it may be its unit.
        number_ = isNumber(text) ? std::optional<std::u16string>(text) : std::nullopt;
        return;
    }
    number_.reset();
    // The word goes in as typed, with no language. Only converted fills that in.
    words_.push_back(Word{std::u16string(text), *script, std::nullopt, false, isNeutral(text)});
    if (words_.size() > kCapacity) words_.erase(words_.begin());
}

void PhraseContext::pop() {
    number_.reset();
    if (!words_.empty()) words_.pop_back();
}

void PhraseContext::converted(const KeyboardLayoutConversion& conversion, std::u16string_view text) {
    if (words_.empty() || !conversion.to) return;
    Word& last = words_.back();
    // The neutral flag stays as judged on the typed text. The new Word is complete before it is
    // assigned, so reading last.neutral here still gives the old value.
    last = Word{std::u16string(text), conversion.to->script, conversion.to->lang, true, last.neutral};
}

void PhraseContext::restore(std::vector<Word> words) {
    number_.reset();
    words_ = std::move(words);
    // Drops the oldest: of six words the first two go.
    if (words_.size() > kCapacity) words_.erase(words_.begin(), words_.end() - kCapacity);
}

std::optional<std::u16string> PhraseContext::lastText() const {
    if (words_.empty()) return std::nullopt;
    return words_.back().text;
}

std::optional<Script> PhraseContext::lastScript() const {
    if (words_.empty()) return std::nullopt;
    return words_.back().script;
}

// Can be empty while lastScript has a value: a phrase of just an unconverted "to" has a last
// script but adds none here.
std::set<Script> PhraseContext::scripts() const {
    std::set<Script> out;
    for (const Word& w : words_) {
        // A word of one or two letters left as typed is often a word in both languages (to and
        // το, me and με): it does not make a phrase of another script mixed.
        if (w.neutral || (!w.converted && judgement_text::letterCount(w.text) <= 2)) continue;
        out.insert(w.script);
    }
    return out;
}

std::optional<Script> PhraseContext::dominantScript() const {
    std::array<int, kScriptCount> counts{};
    std::optional<Script> best;
    int bestCount = 0;
    for (const Word& w : words_) {
        // Converted words have no vote while a non-neutral word left as typed remains. Cyrillic,
        // Latin, Latin, Cyrillic gives Latin: it is the first to reach two.
        if (w.converted || w.neutral) continue;
        int c = ++counts[static_cast<std::size_t>(w.script)];
        // Strictly greater: on a tie the script that reached the count first keeps it.
        if (c > bestCount) {
            bestCount = c;
            best = w.script;
        }
    }
    if (best) return best;
    // Reached when each word is converted or neutral: the newest converted word that is not
    // neutral decides.
    for (auto it = words_.rbegin(); it != words_.rend(); ++it)
        if (!it->neutral) return it->script;
    return std::nullopt;
}

std::optional<std::string> PhraseContext::dominantLanguage() const {
    std::optional<Script> script = dominantScript();
    if (!script) return std::nullopt;
    // Newest first, so the latest known language of that script wins. Words left as typed carry
    // none, and without a known one the answer is empty.
    for (auto it = words_.rbegin(); it != words_.rend(); ++it)
        if (it->script == *script && it->language) return it->language;
    return std::nullopt;
}

// Counts back from the newest word to the nearest one in the dominant script. Neutral words
// neither count nor end the run, and converted words do count.
int PhraseContext::foreignRun() const {
    std::optional<Script> script = dominantScript();
    if (!script) return 0;
    int run = 0;
    for (auto it = words_.rbegin(); it != words_.rend(); ++it) {
        if (it->neutral) continue;
        if (it->script == *script) break;
        ++run;
    }
    return run;
}

LayoutRef PhraseContext::dominantLayout(const std::vector<LayoutRef>& layouts) const {
    std::optional<Script> script = dominantScript();
    if (!script) return nullptr;
    std::optional<std::string> language = dominantLanguage();
    LayoutRef firstOfScript;
    for (const LayoutRef& layout : layouts) {
        if (!layout || layout->script != *script) continue;
        // With no known language the first layout of the script is taken at once. With one, a
        // layout of another language is only remembered as the fallback for when no exact match
        // follows.
        if (!language || layout->lang == *language) return layout;
        if (!firstOfScript) firstOfScript = layout;
    }
    return firstOfScript;
}

LayoutRef PhraseContext::layoutAfterWord(const LayoutRef& layout,
                                         const std::vector<LayoutRef>& layouts) const {
    std::optional<Script> script = dominantScript();
    if (!script || !layout) return layout;
    // A Cyrillic word left as typed, then two converted to Latin, gives a run of 2, so the
    // Cyrillic layout comes back. A third makes it 3 and the given layout stays. Three Latin words
    // left as typed would be dominant themselves.
    if (*script != layout->script && foreignRun() < 3) {
        LayoutRef dominant = dominantLayout(layouts);
        return dominant ? dominant : layout;
    }
    return layout;
}

LayoutRef PhraseContext::replacementSwitchTarget(const LayoutRef& layout) const {
    return replacementSwitchTargetFor(layout, lastScript());
}

// Null means there is nothing to switch to. An unknown script is no obstacle: the layout is
// returned as given.
LayoutRef PhraseContext::replacementSwitchTargetFor(const LayoutRef& layout, std::optional<Script> script) {
    if (!layout) return nullptr;
    if (script && *script != layout->script) return nullptr;
    return layout;
}

}  // namespace vantor
