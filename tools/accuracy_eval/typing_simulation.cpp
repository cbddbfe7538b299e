/*
 * Simulates a user typing sentences on a pair of layouts and scores what the correction makes of
 * them. setupFor gives the layouts of a test language, and onLayouts can swap in another list.
 * planSentences works out for each word the text meant and the text the keys give. evaluate joins
 * the typed words into a line, feeds it through the replay, splits the output again and hands the
 * result to Score. Words are matched by their place in the sentence, so the number of words must
 * stay the same all the way through.
 */
#include "tools/accuracy_eval/typing_simulation.h"

#include <algorithm>
#include <random>

#include "keyboard_layout_kit/builtin_layouts.h"
#include "keyboard_layout_kit/dead_keys.h"
#include "runtime/utf.h"
#include "vantor/core/judgement/personal_lexicon.h"
#include "vantor/core/judgement/typed_text_replay.h"
#include "vantor/core/judgement/word_end_session.h"
#include "vantor/core/plausibility/word_plausibility.h"
#include "vantor/core/typing/word_end.h"

namespace vantor::accuracy {

// Every space separates, so n spaces give n + 1 words, some of them empty: "a  b" becomes "a", "",
// "b". Keeping the empty ones lets evaluate rebuild the same spacing and match words by index. An
// empty line gives one empty word.
std::vector<std::u16string> splitSpaces(std::u16string_view line) {
    std::vector<std::u16string> out;
    std::size_t start = 0;
    // Runs one step past the last character so that the word at the end of the line is stored too.
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == u' ') {
            out.emplace_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

namespace {

// What the two keys that type an accented letter on `intended` (its dead key, then the letter)
// give on `wrong`.
std::optional<std::u16string> deadKeyStrokes(char32_t letter, const KeyboardLayout& intended,
                                             const KeyboardLayout& wrong) {
    const std::optional<dead_keys::Strokes> strokes = dead_keys::strokesOf(intended, letter);
    if (!strokes) return std::nullopt;
    // The same physical key is pressed with the same shift state, so the dead key's own layer
    // decides which layer of the wrong layout to read.
    const std::u16string& layer = strokes->key->shift ? wrong.shiftChars : wrong.chars;
    const std::optional<char16_t> base = WordEnd::glyphAt(strokes->base, intended, wrong);
    // The position is checked against the length before it is used as an index. If either stroke
    // gives nothing on the wrong layout the whole pair is refused, and sameKeys keeps the accented
    // letter.
    if (strokes->key->position >= layer.size() || layer[strokes->key->position] == kNoChar || !base)
        return std::nullopt;
    return std::u16string{layer[strokes->key->position], *base};
}

// What the keys that type `word` on `intended` give on `wrong`, punctuation included: the
// user presses the keys, whatever characters they make.
std::u16string sameKeys(std::u16string_view word, const KeyboardLayout& intended,
                        const KeyboardLayout& wrong) {
    std::u16string out;
    for (runtime::CodePoint cp : runtime::CodePoints(word)) {
        // Tries a single key first, then the accent key with its letter, and last copies the
        // character unchanged. From Greek to English "από" becomes "ap;o": the first two letters
        // have keys of their own, and the accented one takes two strokes. The result can thus be
        // longer than the word.
        std::optional<char16_t> glyph = WordEnd::glyphAt(cp.value, intended, wrong);
        if (glyph) {
            out.push_back(*glyph);
        } else if (std::optional<std::u16string> strokes = deadKeyStrokes(cp.value, intended, wrong)) {
            out += *strokes;
        } else {
            out.append(word.substr(cp.offset, cp.length));
        }
    }
    return out;
}

bool onLayout(char16_t c, const KeyboardLayout& layout) {
    return layout.chars.find(c) != std::u16string::npos || layout.shiftChars.find(c) != std::u16string::npos;
}

// Sentences written with ASCII punctuation in place of a script's own (an Armenian full stop typed
// as a colon, an Arabic comma as a comma), or with a typesetter's apostrophe (’): a user of a
// layout without the sign types the layout's look-alike in its place, so that is the text such a
// user means.
std::u16string asTypedOn(std::u16string_view word, const KeyboardLayout& layout) {
    // Pairs of the written sign and the layout's own one. Order matters where a sign is listed
    // more than once: for ' the signs U+055A, U+05F3 and U+02BC are tried in turn, and the first
    // one the layout has is taken.
    static constexpr std::pair<char16_t, char16_t> lookAlikes[] = {
        {u':', u'\u0589'},  {u'.', u'\u2024'},  {u'-', u'\u058A'},  {u'`', u'\u055D'},     {u'\'', u'\u055A'},
        {u',', u'\u060C'},  {u';', u'\u061B'},  {u'?', u'\u061F'},  {u'%', u'\u066A'},     {u'"', u'\u05F4'},
        {u'\'', u'\u05F3'}, {u'\'', u'\u02BC'}, {u'\u2019', u'\''}, {u'\u2019', u'\u02BC'}};
    std::u16string out(word);
    for (char16_t& c : out) {
        // A sign the layout can type stays as written, so the comma of "Да," is kept on the
        // Russian layout, while "ذلك," gets the Arabic comma.
        if (onLayout(c, layout)) continue;
        for (const auto& [written, native] : lookAlikes) {
            if (written == c && onLayout(native, layout)) {
                c = native;
                break;
            }
        }
    }
    return out;
}

}  // namespace

char scenarioLetter(Scenario scenario) {
    switch (scenario) {
        case Scenario::wholeSentence:
            return 'a';
        case Scenario::someWords:
            return 'b';
        // Leaves through the final return, which would also give 'c' for a scenario added later
        // without a case of its own.
        case Scenario::typedCorrectly:
            break;
    }
    return 'c';
}

// Returns nullopt for a name it doesn't know. In each setup the intended and wrong maps mirror
// each other, and both have an entry for every script in mistyped, which planSentences relies on
// when it looks them up with at().
std::optional<LanguageSetup> setupFor(const std::string& name) {
    auto id = [](const char* layoutId) { return BuiltinLayouts::byId(layoutId); };
    if (name == "ru" || name == "en" || name == "mixed_ru_en") {
        // A Windows machine with the English and the Russian layout: the user's keys and the
        // correction's choice both come from these two.
        std::set<Script> mistyped = name == "ru"   ? std::set<Script>{Script::cyrillic}
                                    : name == "en" ? std::set<Script>{Script::latin}
                                                   : std::set<Script>{Script::latin, Script::cyrillic};
        return LanguageSetup{{id("en"), id("ru")},
                             {{Script::latin, id("en")}, {Script::cyrillic, id("ru")}},
                             {{Script::latin, id("ru")}, {Script::cyrillic, id("en")}},
                             mistyped};
    }
    static const std::map<std::string, const char*> native = {
        {"uk", "uk-mac"}, {"be", "be-mac"}, {"kk", "kk-mac"}, {"he", "he-mac"},
        {"el", "el-mac"}, {"th", "th-mac"}, {"hy", "hy-mac"}, {"ka", "ka-mac"},
        {"ar", "ar-mac"}, {"fa", "fa-mac"}, {"ko", "ko-mac"}};
    auto it = native.find(name);
    if (it == native.end()) return std::nullopt;
    LayoutRef layout = id(it->second);
    // Only the language's own script is listed as mistyped, so Latin words inside such a sentence
    // count as typed correctly.
    return LanguageSetup{{id("en"), layout},
                         {{Script::latin, id("en")}, {layout->script, layout}},
                         {{Script::latin, layout}, {layout->script, id("en")}},
                         {layout->script}};
}

LanguageSetup onLayouts(LanguageSetup setup, std::vector<LayoutRef> layouts) {
    // Collects the swaps first and applies them to both sides afterwards, since a layout that is
    // intended for one script is the wrong one for another. With "ru" and the list en, ru-mac, the
    // Russian layout becomes ru-mac for intended Cyrillic and for wrong Latin alike.
    std::map<LayoutRef, LayoutRef> replaced;
    for (const auto& [script, layout] : setup.intended) {
        if (std::find(layouts.begin(), layouts.end(), layout) != layouts.end()) continue;
        const auto same = std::find_if(layouts.begin(), layouts.end(), [&](const LayoutRef& l) {
            // Script alone is not enough: Ukrainian and Russian are both Cyrillic, and a Ukrainian
            // text must not move to the Russian layout.
            return l->script == layout->script && l->lang == layout->lang;
        });
        if (same != layouts.end()) replaced[layout] = *same;
    }
    for (auto* side : {&setup.intended, &setup.wrong}) {
        for (auto& [script, layout] : *side) {
            const auto it = replaced.find(layout);
            if (it != replaced.end()) layout = it->second;
        }
    }
    setup.layouts = std::move(layouts);
    return setup;
}

std::vector<PlannedSentence> planSentences(const std::vector<std::string>& sentences,
                                           const LanguageSetup& setup, Scenario scenario, std::uint32_t seed,
                                           const KeyboardLayoutConverter& converter) {
    // One generator serves all sentences, so the same seed and input give the same plan, and
    // adding or removing a sentence can change the picks in those after it.
    std::mt19937 random(seed);
    std::vector<PlannedSentence> planned;
    for (const std::string& sentence : sentences) {
        std::optional<std::u16string> line = runtime::utf8ToUtf16(sentence);
        // Text that cannot be converted and empty lines are dropped, so the plan can be shorter
        // than the input.
        if (!line || line->empty()) continue;
        PlannedSentence p;
        p.meant = splitSpaces(*line);
        // Every word starts as typed correctly, and the early exits in the loop below leave it
        // that way.
        p.typed = p.meant;
        p.wrong.assign(p.meant.size(), false);
        for (std::size_t i = 0; i < p.meant.size(); ++i) {
            // Only words written in one script with a layout pair can be typed on the wrong layout.
            std::optional<Script> script = WordPlausibility::singleScript(p.meant[i]);
            if (!script || !setup.mistyped.contains(*script)) continue;
            // Done before the pick, so the meant text has the layout's own signs in every
            // scenario. typed must follow at once, or a word that is not picked would differ from
            // what was meant and count as changed.
            p.meant[i] = asTypedOn(p.meant[i], *setup.intended.at(*script));
            p.typed[i] = p.meant[i];
            // Takes about one word in five under someWords. The generator is drawn from only in
            // that scenario and only for words that could be mistyped.
            bool pickIt =
                scenario == Scenario::wholeSentence || (scenario == Scenario::someWords && random() % 5 == 0);
            if (!pickIt) continue;
            const KeyboardLayout& from = *setup.intended.at(*script);
            const KeyboardLayout& to = *setup.wrong.at(*script);
            // Hangul syllables are typed as their jamo, which only the converter takes apart.
            std::u16string keys = from.script == Script::hangul ? converter.convert(p.meant[i], from, to)
                                                                : sameKeys(p.meant[i], from, to);
            // If the keys give the same text on both layouts there is nothing to restore, so the
            // word stays marked as correct.
            if (keys == p.meant[i]) continue;
            p.typed[i] = std::move(keys);
            p.wrong[i] = true;
        }
        planned.push_back(std::move(p));
    }
    return planned;
}

Score evaluate(const std::vector<std::string>& sentences, const LanguageSetup& setup, Scenario scenario,
               std::uint32_t seed, bool eager) {
    const KeyboardLayoutConverter converter(setup.layouts);
    const PersonalLexicon lexicon = PersonalLexicon::empty(converter);
    WordEndSession session(converter, lexicon);
    std::vector<Rule> rules;  // of the words of the current sentence, in order
    // The callback holds a reference to rules, which is why rules is declared first and outlives
    // the replay.
    TypedTextReplay replay(session, TypedTextReplay::Options{eager},
                           [&rules](const TypedTextReplay::WordReport& r) { rules.push_back(r.rule); });
    Score score;
    for (PlannedSentence& p : planSentences(sentences, setup, scenario, seed, converter)) {
        std::u16string input;
        // One space between words, also around empty ones, so the double spaces of the sentence
        // come back.
        for (std::size_t i = 0; i < p.typed.size(); ++i) input += (i ? u" " : u"") + p.typed[i];
        // Ends the last word, which has no space after it. It is taken off the output again below,
        // or it would stick to that word and spoil the comparison.
        input += u"\n";
        std::u16string output;
        // The callback only appends, so without this the rules of the previous sentence would be
        // paired with these words.
        rules.clear();
        replay.feed(input, output);
        if (!output.empty() && output.back() == u'\n') output.pop_back();
        std::vector<std::u16string> got = splitSpaces(output);
        // addSentence reads all four lists up to the length of meant without checking, so a list
        // of another length must not reach it.
        if (got.size() != p.meant.size()) continue;  // cannot happen: only words change
        // The word lists are moved out because the plan is not used again, but rules is copied, as
        // the callback goes on writing to it.
        score.addSentence(
            TypedSentence{std::move(p.meant), std::move(p.typed), std::move(got), std::move(p.wrong), rules});
    }
    return score;
}

}  // namespace vantor::accuracy
