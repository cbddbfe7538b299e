#pragma once
// Decides whether a finished word (or, while typing, the letters so far) was typed on the
// wrong keyboard layout and what to type instead. It never edits anything: every answer is a
// `Verdict` naming the `Rule` behind it.

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "keyboard_layout_kit/keyboard_layout_converter.h"
#include "vantor/core/judgement/personal_lexicon.h"
#include "vantor/core/judgement/verdict.h"
#include "vantor/core/typing/word_end.h"

namespace vantor {

// A conversion that may be a typo of a real word, for the spell-check path.
struct LayoutTypoCandidate {
    KeyboardLayoutConversion conversion;
    std::u16string text;  // mapped head + converted part + mapped tail

    bool operator==(const LayoutTypoCandidate&) const = default;
};

class AutoConvertPolicy {
public:
    // The converter must outlive the policy.
    explicit AutoConvertPolicy(const KeyboardLayoutConverter& converter) : converter_(&converter) {}

    // A finished word. `eagerFrom`/`eagerTo`: the eager conversion already applied to this word
    // while it was typed (both null when none). `phraseScripts` and `lastText` are the phrase
    // context before this word was pushed; `lastNumber` a number typed after its last word.
    Verdict judgeWord(const WordEnd& end, const LayoutRef& eagerFrom, const LayoutRef& eagerTo,
                      const PersonalLexicon& lexicon, const std::set<Script>& phraseScripts,
                      const std::optional<std::u16string>& lastText,
                      const std::optional<std::u16string>& lastNumber = std::nullopt) const;

    // The letters typed so far, judged on every key while eager conversion is on.
    Verdict eagerCandidate(std::u16string_view prefix, const std::optional<std::string>& phraseLanguage,
                           std::optional<Script> phraseScript, const PersonalLexicon& lexicon) const;

    // The best conversion of a text: known words first, then plausible, then near-known.
    static std::optional<KeyboardLayoutConversion> convertSmart(const KeyboardLayoutConverter& converter,
                                                                std::u16string_view text);

    std::optional<LayoutTypoCandidate> layoutTypoCandidate(const WordEnd& end) const;

    // Whether a word the user converted by hotkey is worth adding to the personal dictionary.
    static bool shouldLearn(std::u16string_view typed, const KeyboardLayoutConversion& conversion);

    static std::optional<WordEnd> compoundTail(const WordEnd& end, const PersonalLexicon& lexicon);
    static std::optional<WordEnd> compoundHead(const WordEnd& end, const PersonalLexicon& lexicon);
    std::optional<Verdict> compoundByParts(const WordEnd& end, const PersonalLexicon& lexicon) const;

    // A word of three or more letters known as typed and known once converted, inside a sentence
    // whose recent words are all in the target's script (her among Russian words is рук): the
    // phrase decides. So it does for a sentence's first word typed small in a script that would
    // capitalise it, after sentences in a script without capitals (mas after Georgian is მას).
    std::optional<Verdict> phraseKnownTarget(const WordEnd& end, const std::set<Script>& phraseScripts,
                                             const std::optional<std::u16string>& lastText) const;

    // A word of three or more letters merely plausible as typed (a name, a rare form) whose
    // conversion is plausible or nearly a known word, right after a word that reads as the
    // target's language inside a sentence whose recent words are all in the target's script: the
    // phrase decides. So it does at a sentence's start for a word typed small where its script
    // would write a capital, after sentences in a script without capitals.
    std::optional<Verdict> phrasePlausibleTarget(const WordEnd& end, const std::set<Script>& phraseScripts,
                                                 const std::optional<std::u16string>& lastText) const;

    // Keys at a word's edge that give letters on the target layout, around letters that make a
    // known word as typed (ch, is בית typed among Hebrew words): the conversion, with as many of
    // those keys as make a known word, is taken when the recent words are all in the target's
    // script and it is not the rarer word of the two (edgeKeysCommonerWord) or two keys or more
    // joined it (an;] is شركة, edgeKeysMakeWord); or when it is many times more frequent and the
    // word before is a known word of the target's language.
    std::optional<Verdict> edgeKeysCommonerWord(const WordEnd& end, const std::set<Script>& phraseScripts,
                                                const std::optional<std::u16string>& lastText) const;

    // A word of three or more letters known as typed and once converted, whose conversion is many
    // times more frequent in its language (chi is rare English, בין common Hebrew): taken where a
    // sentence begins and no word of the typed word's script came before, or inside a mixed
    // phrase right after a known word of the target's language.
    std::optional<Verdict> commonerTarget(const WordEnd& end, const std::set<Script>& phraseScripts,
                                          const std::optional<std::u16string>& lastText) const;

    // Punctuation at a word's edge whose key gives a letter on the target layout (to` typed for
    // ещё, ,tp for без): the whole token converts to a known word of three or more letters. Taken
    // when the recent words are all in the target's script, or when the letters between the
    // edges are no known word as typed.
    std::optional<Verdict> edgeKeyLetter(const WordEnd& end, const std::set<Script>& phraseScripts) const;

    // edgeKeyLetter for the word before the keys at its end that give punctuation on the target
    // layout, which then follows it as that punctuation ([er? is хук,).
    std::optional<Verdict> edgeKeyLetterBeforePunct(const WordEnd& end,
                                                    const std::set<Script>& phraseScripts) const;

    // A word typed with the target layout's dead key right before a letter it accents (;ola
    // for όλα): no word of the source holds those keys so, and the conversion is a known word.
    // Taken even when the letters alone make a known word as typed (ola).
    std::optional<Verdict> deadKeyWord(const WordEnd& end) const;

    // Digits after the letters whose keys give punctuation on the target layout (береді. typed
    // as ,thtl37 on the English layout: 7 is the Kazakh full stop). The conversion keeps digits
    // as typed; after letters of the other layout they were its keys. Taken when the letters
    // convert to a known word.
    std::optional<Verdict> digitKeyTail(const WordEnd& end) const;

    // A technical name typed on a layout of another script (ёдщсфдшяфешщтё for `localization`,
    // .уес.ьфтзферюсщташп for /etc/manpath.config): every key taken on the Latin layout gives
    // ASCII punctuation or digits around pieces that read as English, each known or plausible
    // there and none a word or plausible where typed, one of three letters or more known.
    // After an eager switch to the Latin layout (`eagerFrom`, `eagerTo`), only the letters of
    // the other script are converted.
    std::optional<Verdict> codeName(const WordEnd& end, const LayoutRef& eagerFrom = nullptr,
                                    const LayoutRef& eagerTo = nullptr) const;

    // An identifier is written in one script: where the word's verdict (or the eager switch made
    // while it was typed) leaves letters of another script joined by underscores to letters
    // converted to the Latin layout (ВЦ_УР_ЗУ_datarel, КЕС_AIE_ON), those letters go along key by
    // key, whatever they make as typed, when the whole becomes an ASCII name.
    std::optional<Verdict> identifierInOneScript(const WordEnd& end, const Verdict& verdict,
                                                 const LayoutRef& eagerFrom, const LayoutRef& eagerTo) const;

    // Capitals typed on a layout of another script that are no abbreviation or word there and an
    // English abbreviation once converted (ШЗС is IPC), in a phrase that holds Latin words.
    std::optional<Verdict> shortAbbreviation(const WordEnd& end, const std::set<Script>& phraseScripts) const;

    // Up to five letters typed on a layout of another script that begin with a letter hardly any
    // word of its language begins with, or capitals holding one (ЗТЬ: no Russian word begins with
    // ь), so no word's start and no abbreviation's initials, and that are no word there: the keys
    // were the Latin layout's (PNM, ымт is svn).
    std::optional<Verdict> lettersNoInitials(const WordEnd& end) const;

    // Initials typed on a layout of another script, each capital followed by the key of the Latin
    // full stop (ЦюРюЫю is W.H.S.): no word is written so.
    std::optional<Verdict> dottedInitials(const WordEnd& end) const;

    // A hyphenated or joined word whose settled head or tail stays while the other part converts,
    // or goes along with it where its keys make a word of the new script too.
    std::optional<Verdict> compoundPart(const WordEnd& end, const PersonalLexicon& lexicon) const;

    // After a mid-word switch behind a head that looked settled, at the word's end: the head goes
    // along when its keys make a word in the new script too (eagerHeadAlong).
    // After a mid-word switch, the punctuation before the letters was typed on the old layout: its
    // keys give the new layout's marks (///наука, typed ///yferf, is ...наука).
    static std::optional<Verdict> eagerLeadKeys(const WordEnd& end, const LayoutRef& eagerFrom,
                                                const LayoutRef& eagerTo);

    std::optional<Verdict> eagerHeadAlong(const WordEnd& end, const LayoutRef& eagerFrom,
                                          const LayoutRef& eagerTo) const;

    // The head before a converted compound tail, with its joiner, converted along with it: when
    // its keys give only letters of the tail's new script and they make a word there that the
    // gate takes on its own (ат-арба typed fn-fh,f: fn merely looks settled as typed).
    std::optional<std::u16string> headAlongWithTail(std::u16string_view head,
                                                    const KeyboardLayoutConversion& tail) const;

    static std::optional<Rule> singleLetterVeto(const WordEnd& end, const std::set<Script>& phraseScripts,
                                                const std::optional<std::u16string>& lastText,
                                                const KeyboardLayout& targetLayout);

    static std::optional<std::u16string> eagerTailPunct(std::u16string_view typed,
                                                        const KeyboardLayout& eagerFrom,
                                                        const KeyboardLayout& eagerTo);
    bool eagerContradicted(std::u16string_view typed, const KeyboardLayout& eagerFrom,
                           const KeyboardLayout& eagerTo) const;
    // An eager conversion out of the script of the whole phrase that ended as no known word,
    // while the keys as typed make a plausible word of that script: its prefix met a word of the
    // other language by chance (a Georgian name whose first keys spell an English word).
    bool eagerStrayedFromPhrase(const WordEnd& end, const KeyboardLayout& eagerFrom,
                                const KeyboardLayout& eagerTo, const std::set<Script>& phraseScripts) const;

    // Lower-case words after which a single letter labels an item (пункт а, type b).
    static bool isSingleLetterNoun(std::u16string_view word);

private:
    // The phrase rules' word with the keys at its edges (phraseEdgeKeyLetters): where all of them
    // give letters on the target layout and the whole token then makes a known word there (pru;
    // is פרוף, aha] is شاشة, the semicolon's and the bracket's keys being ף and ة), the word
    // takes them.
    std::optional<Verdict> wholeTokenKnown(const WordEnd& end, const KeyboardLayoutConversion& core) const;

    Verdict judgeWordAlone(const WordEnd& end, const LayoutRef& eagerFrom, const LayoutRef& eagerTo,
                           const PersonalLexicon& lexicon, const std::set<Script>& phraseScripts,
                           const std::optional<std::u16string>& lastText,
                           const std::optional<std::u16string>& lastNumber) const;

    struct Pick {
        Rule rule = Rule::noCandidate;
        std::optional<std::u16string> text;
        std::optional<KeyboardLayoutConversion> conversion;
    };

    Pick pick(const WordEnd& end, const PersonalLexicon& lexicon) const;
    Pick pickCut(const WordEnd& end, const PersonalLexicon& lexicon) const;
    std::optional<Pick> tailKeyLetters(const WordEnd& end, const PersonalLexicon& lexicon) const;

    const KeyboardLayoutConverter* converter_;
};

}  // namespace vantor
