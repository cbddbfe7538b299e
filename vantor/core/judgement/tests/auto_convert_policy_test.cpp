#include "vantor/core/judgement/auto_convert_policy.h"

#include <gtest/gtest.h>

#include "keyboard_layout_kit/builtin_layouts.h"
#include "runtime/utf.h"
#include "vantor/core/judgement/tests/layout_fixtures.h"
#include "vantor/core/judgement/tests/rule_print.h"
#include "vantor/core/plausibility/word_segmenter.h"

namespace vantor {

namespace {

using runtime::u16;
using runtime::utf16ToUtf8;

class AutoConvertPolicyTest : public testing::Test {
protected:
    KeyboardLayoutConverter converter = KeyboardLayoutConverter::defaultSet();
    AutoConvertPolicy policy{converter};
    std::vector<std::u16string> blocked;
    std::vector<std::u16string> allowed;
    PersonalLexicon lexicon{[this] { return blocked; }, [this] { return allowed; }, {}, converter};
    LayoutRef en = BuiltinLayouts::byId("en");
    LayoutRef ruMac = BuiltinLayouts::byId("ru-mac");
    LayoutRef ru = BuiltinLayouts::byId("ru");

    Verdict judge(const char* typed, std::set<Script> scripts = {}, std::optional<std::u16string> last = {}) {
        return policy.judgeWord(WordEnd(WordEndKind::space, u16(typed)), nullptr, nullptr, lexicon, scripts,
                                last);
    }
};

// The verdict's rule, and the text it types (`text` nullptr: nothing to type).
void expectVerdict(const Verdict& v, Rule rule, const char* text) {
    EXPECT_EQ(ruleName(v.rule), ruleName(rule));
    if (text == nullptr) {
        EXPECT_EQ(v.text, std::nullopt);
    } else {
        ASSERT_TRUE(v.text.has_value());
        EXPECT_EQ(utf16ToUtf8(v.prefix + *v.text), text);
    }
}

struct WordCase {
    const char* typed;
    Rule rule;
    const char* text;  // nullptr: nothing to type
};

// A word after a phrase: the scripts of its recent words and the last of them.
struct PhraseCase {
    const char* typed;
    std::set<Script> scripts;
    std::optional<std::u16string> last;
    Rule rule;
    const char* text;  // nullptr: nothing to type
};

// Judges each word on its own (no phrase before it, no eager conversion) among `layouts`.
void expectWords(std::vector<LayoutRef> layouts, std::initializer_list<WordCase> cases) {
    const KeyboardLayoutConverter converter(std::move(layouts));
    const AutoConvertPolicy policy(converter);
    const PersonalLexicon none = PersonalLexicon::empty(converter);
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.typed);
        expectVerdict(policy.judgeWord(WordEnd(WordEndKind::space, u16(c.typed)), nullptr, nullptr, none, {},
                                       std::nullopt),
                      c.rule, c.text);
    }
}

class JudgeWordTableTest : public AutoConvertPolicyTest, public testing::WithParamInterface<WordCase> {};

TEST_P(JudgeWordTableTest, GivesRuleAndText) {
    const WordCase& c = GetParam();
    SCOPED_TRACE(c.typed);
    expectVerdict(judge(c.typed), c.rule, c.text);
}

INSTANTIATE_TEST_SUITE_P(Words, JudgeWordTableTest,
                         testing::Values(WordCase{"ghbdtn", Rule::targetKnown, "привет"},
                                         WordCase{"hello", Rule::sourceKnown, nullptr},
                                         WordCase{"привет", Rule::sourceKnown, nullptr},
                                         WordCase{"руддщ", Rule::targetKnown, "hello"},
                                         // The comma's key gives б on the target layout: the core candidate
                                         // wins at once and the comma stays a comma.
                                         WordCase{"ghbdtn,", Rule::targetKnown, "привет,"},
                                         WordCase{"(ghbdtn)", Rule::targetKnown, "(привет)"},
                                         WordCase{"Ghbdtn", Rule::targetKnown, "Привет"},
                                         // A name nearly plausible, from keys that are salad.
                                         WordCase{"Wdsk`d,", Rule::targetNearPlausible, "Цвылёв,"},
                                         // A stress mark has no key: it stays in the word it marks.
                                         WordCase{"ghb́dtn", Rule::targetKnown, "при́вет"},
                                         WordCase{"123", Rule::noCandidate, nullptr},
                                         // Technical words typed correctly stay.
                                         WordCase{"git", Rule::sourceKnown, nullptr},
                                         // A call or manual page stays unless its conversion is a
                                         // known word.
                                         WordCase{"vjcnthf(2)", Rule::sourceCodeCall, nullptr},
                                         WordCase{"ghjnjrjk(2)", Rule::targetKnown, "протокол(2)"}));

// Rules that read more than the word: the phrase around it, capitals, and punctuation whose key
// gives a letter on the layout it was typed on.
TEST_F(AutoConvertPolicyTest, PhraseCapitalsAndTailPunctuation) {
    const PhraseCase cases[] = {
        // her and рук are both words: the phrase decides, within a sentence.
        {"her", {Script::cyrillic}, u16("руку"), Rule::phraseKnownTarget, "рук"},
        {"Her", {Script::cyrillic}, u16("руку"), Rule::phraseKnownTarget, "Рук"},
        {"her", {}, std::nullopt, Rule::sourceKnown, nullptr},
        {"her", {Script::latin}, u"with", Rule::sourceKnown, nullptr},
        {"her", {Script::cyrillic, Script::latin}, u16("руку"), Rule::sourceKnown, nullptr},
        {"her", {Script::cyrillic}, u16("конец."), Rule::sourceKnown, nullptr},
        {"HER", {Script::cyrillic}, u16("руку"), Rule::sourceKnown, nullptr},  // capitals: an abbreviation
        // An abbreviation in capitals among words of its own script stays unless it converts to a
        // known word; elsewhere it converts as before.
        {"ЦСУ", {Script::cyrillic}, u16("данные"), Rule::capsAbbreviation, nullptr},
        {"ЦСУ", {Script::latin}, u"data", Rule::targetPlausible, "WCE"},
        {"Цсу", {Script::cyrillic}, u16("данные."), Rule::targetPlausible, "Wce"},
        // Within the sentence, after a known Russian word, it is nearly Russian: the phrase keeps it.
        {"Цсу", {Script::cyrillic}, u16("данные"), Rule::phraseWeakTarget, nullptr},
        {"ЗКШТЕ", {Script::cyrillic}, u16("данные"), Rule::targetKnown, "PRINT"},
        // An abbreviation that its language writes in capitals stays, though th is an English
        // word; the same keys in small letters convert, and so do capitals that the target
        // language writes as an abbreviation too.
        {"ЕР", {Script::cyrillic}, u16("партия"), Rule::sourceKnownAbbreviation, nullptr},
        {"ер", {Script::latin}, u"the", Rule::targetKnown, "th"},
        {"PNM", {Script::cyrillic}, u16("формат"), Rule::sourceKnownAbbreviation, nullptr},
        // A capitalised name merely plausible on both sides follows a Russian phrase, unless it has
        // three letters: those are as often a foreign name or abbreviation.
        {"Henbr", {Script::cyrillic}, u16("сказал"), Rule::phrasePlausibleTarget, "Рутик"},
        {"Ueh", {Script::cyrillic}, u16("сказал"), Rule::sourcePlausible, nullptr},
        // Two letters alone in brackets among words of their script are an abbreviation set apart,
        // though dn is an English word; typed on the wrong layout there they convert.
        {"(вт)", {Script::cyrillic}, u16("площадь"), Rule::twoLetterAbbreviation, nullptr},
        {"(nj)", {Script::cyrillic}, u16("площадь"), Rule::targetKnown, "(то)"},
        // A number's ending in a phrase of its own script stays, though sq is an English word;
        // among English words the same keys convert.
        {"5-ый", {Script::cyrillic}, u16("в"), Rule::numberSuffix, nullptr},
        {"5-ый", {Script::latin}, u"the", Rule::targetKnown, "5-sq"},
        // The comma's key gives б on the Russian layout: Google, typed there is Пщщпдуб.
        {"Пщщпдуб", {}, std::nullopt, Rule::targetKnownTailPunct, "Google,"},
        {"Рщдщсфгыею", {Script::latin}, u"the", Rule::targetKnownTailPunct, "Holocaust."},
        // Quotes before the word too: their keys give ё and э on the Russian layout.
        {"ёцшверё", {}, std::nullopt, Rule::targetKnownEdgePunct, "`width`"},
        {"ЭекгуЭб", {}, std::nullopt, Rule::targetKnownEdgePunct, "\"true\","},
        // A three-letter word after an opening quote: the quote's key is Э there.
        {"ЭЕру", {}, std::nullopt, Rule::targetKnownEdgePunct, "\"The"},
        {"хмшф", {}, std::nullopt, Rule::targetKnownEdgePunct, "[via"},
        // A short name typed right stays, though its Ю is > on the English layout and зеф is pta.
        {"Юзеф", {}, std::nullopt, Rule::foreignPunct, nullptr},
        // A word merely plausible as typed (пшеб) does not outweigh a known word and its comma.
        {"Пшеб", {}, std::nullopt, Rule::targetKnownTailPunct, "Git,"},
        {"ghbdtn,", {}, std::nullopt, Rule::targetKnown, "привет,"},
    };
    for (const PhraseCase& c : cases) {
        SCOPED_TRACE(c.typed);
        Verdict v = judge(c.typed, c.scripts, c.last);
        expectVerdict(v, c.rule, c.text);
    }
}

// Punctuation at a word's edge whose key gives a letter on the target layout: the whole token is
// judged with that letter.
TEST_F(AutoConvertPolicyTest, EdgePunctuationKeyedOnTheWrongLayout) {
    const PhraseCase cases[] = {
        // to is an English word, but to` among Russian words is ещё; ,tp is без.
        {"to`", {Script::cyrillic}, u16("это"), Rule::edgeKeyLetter, "ещё"},
        {",tp", {Script::cyrillic}, u16("это"), Rule::edgeKeyLetter, "без"},
        // A phrase mixing both scripts will do when every edge key gives a letter.
        {",tp", {Script::latin, Script::cyrillic}, u"Git", Rule::edgeKeyLetter, "без"},
        {"it.", {Script::latin, Script::cyrillic}, u"Git", Rule::sourceKnown, nullptr},
        // So does an opening bracket that nothing closes.
        {"[er", {Script::latin, Script::cyrillic}, u"Git", Rule::edgeKeyInPhrase, "хук"},
        {"[er]", {Script::latin, Script::cyrillic}, u"Git", Rule::sourceKnown, nullptr},
        // Keys after it that give punctuation there follow it as that punctuation.
        {"[er?", {Script::latin, Script::cyrillic}, u"Git", Rule::edgeKeyInPhrase, "хук,"},
        {"it?", {Script::latin, Script::cyrillic}, u"Git", Rule::sourceKnown, nullptr},
        // Without Russian words around it, to` stays as typed.
        {"to`", {Script::latin}, u"go", Rule::sourceKnown, nullptr},
        {"to`", {}, std::nullopt, Rule::sourceKnown, nullptr},
        // A full stop after an English word is a full stop, even among Russian words (шею).
        {"it.", {Script::cyrillic}, u16("это"), Rule::sourceKnown, nullptr},
        // Two letters and a near-known word out of the dots' keys: initials typed as they stand.
        {"L.P..", {}, std::nullopt, Rule::targetImplausible, nullptr},
    };
    for (const PhraseCase& c : cases) {
        SCOPED_TRACE(c.typed);
        Verdict v = judge(c.typed, c.scripts, c.last);
        expectVerdict(v, c.rule, c.text);
    }
}

// Keys at the edge that give letters on the Russian layout belong to the word when with them it
// reads better: Б is < on the English layout, б is the comma's key and х the opening bracket's.
TEST_F(AutoConvertPolicyTest, EdgeKeysThatGiveLettersOnTheTarget) {
    expectWords({en, ru}, {
                              {"<t[bcney", Rule::edgeKeysWord, "Бехистун"},  // nearly plausible
                              {"(,jub)/", Rule::edgeKeysWord, "(боги)."},    // known, over оги
                              {"<t[bcnéy", Rule::edgeKeysWord, "Бехисту́н"},  // with its stress mark
                              // The full stop's key the cut took as ю is a letter of the whole too.
                              {"<t[bcneyjde.", Rule::edgeKeysWord, "Бехистуновую"},
                              // An opening bracket's key after the letters is their х: a plausible
                              // word with it outweighs a known cut (поле); a closing one stays.
                              {"gjkt[", Rule::edgeKeysWord, "полех"},
                              {"gjkt]", Rule::targetKnown, "поле]"},
                              // Punctuation typed as such outside the keys that made letters stays.
                              {"«<sdfk", Rule::edgeKeyLetter, "«Бывал"},
                              {"(,sdfk/", Rule::edgeKeyLetter, "(бывал."},
                              // A comma after the letters stays a comma, and a known cut (лоб) is
                              // not given up for a word that is not known (блоб).
                              {"ghbdtn?", Rule::targetKnown, "привет,"},
                              {",kj,", Rule::targetKnown, ",лоб"},
                              // Shift went to the capital: the bracket's key before it is no
                              // small letter (хЛев), though хлев is a word.
                              {"[Ktd],", Rule::targetKnown, "[Лев],"},
                              // A number before them stays a number; the comma's key after its
                              // hyphen is б.
                              {"64-,bnysq", Rule::edgeKeysWord, "64-битный"},
                          });
}

// Converted mid-word after the punctuation before the letters: those keys were typed on the old
// layout, and give the new one's marks (the slash's key is the Russian full stop). Brackets stay,
// as right-to-left layouts mirror them on their keys.
TEST_F(AutoConvertPolicyTest, PunctuationBeforeAnEagerSwitchFollowsTheKeys) {
    const struct {
        LayoutRef from;
        LayoutRef to;
        const char* typed;
        Rule rule;
        const char* text;
    } cases[] = {
        {en, ru, "///наука", Rule::eagerLeadKeys, "...наука"},
        {en, ru, "(наука", Rule::sourceKnown, nullptr},
        {en, BuiltinLayouts::byId("he-mac"), "(לנתבע", Rule::foreignPunct, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const KeyboardLayoutConverter pair({c.from, c.to});
        const AutoConvertPolicy pairPolicy{pair};
        const PersonalLexicon none = PersonalLexicon::empty(pair);
        expectVerdict(pairPolicy.judgeWord(WordEnd(WordEndKind::space, u16(c.typed)), c.from, c.to, none,
                                           {c.to->script}, std::nullopt),
                      c.rule, c.text);
    }
}

// Code typed on the Russian layout: every key was meant on the English one, the keys of ё, э, ю
// and б (`, ', . and ,) and of the Russian full stop (/) included, when the pieces between the
// marks read as English and not as Russian.
TEST_F(AutoConvertPolicyTest, CodeNamesTypedOnTheCyrillicLayout) {
    expectWords({en, ru}, {
                              {"ёгыук_тфьуё", Rule::targetCodeName, "`user_name`"},
                              {".гык.дщсфд.ишт", Rule::targetCodeName, "/usr/local/bin"},
                              {"Этщву_ьщвгдуыЭ", Rule::targetCodeName, "\"node_modules\""},
                              {"ыуевщцт(8)б", Rule::targetCodeName, "setdown(8),"},
                              // A piece with one trigram amiss fits beside a known word.
                              {"аынтс_ьфтгфд", Rule::targetCodeName, "fsync_manual"},
                              // A long piece one trigram short of plausible needs two marks from
                              // letter keys; quotes typed as quotes are no such marks.
                              {"ёергьитфшдыё", Rule::targetCodeName, "`thumbnails`"},
                              {"\"Интерфаксе\"", Rule::targetImplausible, nullptr},
                              // Seven hex digits or more are a commit; fewer say nothing.
                              {"ф3в9ус1иЖ", Rule::targetCodeName, "a3d9ec1b:"},
                              {"ф3в9Ж", Rule::foreignPunct, nullptr},
                              // A known word of three letters needs a second mark or a camel break.
                              {"ОКгтю", Rule::targetCodeName, "JRun."},
                              {"Юкгт", Rule::foreignPunct, nullptr},
                              // Short capitals fit as an abbreviation, unless they are a Russian one.
                              {"ЭЕСЗ_ЕШЬУЩГЕЭ", Rule::targetCodeName, "\"TCP_TIMEOUT\""},
                              {"ЭСША_ЕШЬУЩГЕЭ", Rule::foreignPunct, nullptr},
                              // Hex literals are digits, whatever their letters make as typed
                              // (аа); a number before an x is no literal (10 ч 30 м).
                              {"х0ч40юю0чааъю", Rule::targetCodeName, "[0x40..0xff]."},
                              {"10ч30м", Rule::sourcePlausible, nullptr},
                              // No Russian word begins with ь: capitals holding it are no
                              // abbreviation's initials. A known word in capitals stays, and so
                              // do capitals whose keys give marks.
                              {"ЗТЬ", Rule::sourceNoInitials, "PNM"},
                              {"ДЕНЬ", Rule::sourceKnown, nullptr},
                              {"ОБЪ", Rule::foreignPunct, nullptr},
                              {"ВЦ", Rule::targetImplausible, nullptr},
                              // Nor does a word begin with ы; with another letter it may be a
                              // rare word (мтв).
                              {"ымт", Rule::sourceNoInitials, "svn"},
                              {"мтв", Rule::targetImplausible, nullptr},
                              // A known word with a typo at its start is no such token (было).
                              {"ьыло", Rule::targetImplausible, nullptr},
                              {"ылены", Rule::sourceNearKnown, nullptr},
                              // Capitals each followed by the full stop's key are initials; one
                              // alone may be a word's start.
                              {"ЦюРюЫю", Rule::targetDottedInitials, "W.H.S."},
                              {"Юю", Rule::foreignPunct, nullptr},
                              // Russian words whose letters' keys give marks stay.
                              {"юбилей", Rule::foreignPunct, nullptr},
                              {"объём", Rule::foreignPunct, nullptr},
                          });
    // Three capitals that make an English abbreviation, in a phrase holding Latin words.
    const PhraseCase abbreviations[] = {
        {"РДД", {Script::latin, Script::cyrillic}, u"Git", Rule::phraseAbbreviation, "HLL"},
        {"РДД", {Script::cyrillic}, u16("это"), Rule::targetImplausible, nullptr},
        // The comma's key after the capitals is a comma.
        {"РДДб", {Script::latin, Script::cyrillic}, u"Git", Rule::phraseAbbreviation, "HLL,"},
    };
    for (const PhraseCase& c : abbreviations) {
        SCOPED_TRACE(c.typed);
        expectVerdict(judge(c.typed, c.scripts, c.last), c.rule, c.text);
    }
    // After an eager switch to the English layout only the letters and marks typed before it are
    // converted.
    const WordCase switched[] = {
        {"ЕСЗ_SEND_TIMEOUT", Rule::targetCodeName, "TCP_SEND_TIMEOUT"},
        {"..TIMEOUT.", Rule::targetCodeName, "//TIMEOUT."},
        // An identifier is written in one script: parts before the switch go along with the
        // converted tail, a known word (кес) or an abbreviation (ВЦ) of the old layout among them.
        {"ВЦ_УР_ЗУ_datarel", Rule::identifierOneScript, "DW_EH_PE_datarel"},
        {"КЕС_AIE_ON,", Rule::identifierOneScript, "RTC_AIE_ON,"},
        // Keys that give no identifier character there (ю is the full stop's) leave the word.
        {"юКЕС_AIE", Rule::foreignPunct, nullptr},
        // Joined otherwise, the parts may mix scripts (IT-отдел).
        {"КЕС-AIE", Rule::targetImplausible, nullptr},
    };
    for (const WordCase& c : switched) {
        SCOPED_TRACE(c.typed);
        expectVerdict(
            policy.judgeWord(WordEnd(WordEndKind::space, u16(c.typed)), ru, en, lexicon, {}, std::nullopt),
            c.rule, c.text);
    }
}

// The Kazakh layout has letters on the digit keys: 2 is ә there.
TEST_F(AutoConvertPolicyTest, DigitKeysThatGiveLettersOnTheTarget) {
    expectWords({en, BuiltinLayouts::byId("kk-mac")},
                {
                    // The whole token reads as a word: the digit was a letter.
                    {"2ctv", Rule::targetKnown, "әсем"},
                    // Merely plausible as a whole: the digit does not make the keys plausible English, and
                    // the letters alone are not converted with the digit left glued to them.
                    {"2ctvtn", Rule::digitKeysTarget, "әсемет"},
                    // A Kazakh word typed right whose keys give digits on the English layout stays.
                    {"қөңір", Rule::foreignDigits, nullptr},
                });
}

// Hebrew acronyms are written with the gershayim, which the Hebrew layout has on the quote's
// Shift key: typed on the English layout they arrive with a quote, and convert as words.
TEST(AutoConvertPolicyHebrewTest, AcronymsConvertWithTheirGershayim) {
    expectWords({BuiltinLayouts::byId("en"), BuiltinLayouts::byId("he-mac")},
                {
                    {"gu\"s", Rule::targetKnown, "עו״ד"},
                    {"chu\"r", Rule::targetKnownProclitics, "ביו״ר"},  // in + chairman
                    {"עו״ד", Rule::foreignPunct, nullptr},             // typed right: stays
                });
}

// שקטפו (that they picked) is missing from the Hebrew lists, and its keys make aeypu, a plausible English
// spelling. Inside a Hebrew sentence, after a known Hebrew word, the phrase keeps it.
TEST_F(AutoConvertPolicyTest, MerelyPlausibleConversionOfAWordInThePhrasesScript) {
    const KeyboardLayoutConverter hebrew({en, BuiltinLayouts::byId("he-mac")});
    const AutoConvertPolicy hebrewPolicy{hebrew};
    const PersonalLexicon none = PersonalLexicon::empty(hebrew);
    struct Case {
        std::set<Script> scripts;
        std::optional<std::u16string> last;
        Rule rule;
    };
    const Case cases[] = {
        {{Script::hebrew}, u16("את"), Rule::phraseWeakTarget},
        // A new sentence may change language; a word the list does not know says little.
        {{Script::hebrew}, u16("היום."), Rule::targetPlausible},
        {{Script::hebrew}, u16("שקטפו"), Rule::targetPlausible},
        {{Script::hebrew, Script::latin}, u16("את"), Rule::targetPlausible},
        {{}, std::nullopt, Rule::targetPlausible},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ruleName(c.rule));
        Verdict v = hebrewPolicy.judgeWord(WordEnd(WordEndKind::space, u16("שקטפו")), nullptr, nullptr, none,
                                           c.scripts, c.last);
        EXPECT_EQ(ruleName(v.rule), ruleName(c.rule));
    }
}

// cvirim is a name missing from the Georgian list, and plausible English as typed. Inside a
// Georgian sentence, after a known Georgian word, the phrase converts it.
TEST_F(AutoConvertPolicyTest, MerelyPlausibleWordInsideAPhraseOfTheTargetScript) {
    const KeyboardLayoutConverter georgian({en, BuiltinLayouts::byId("ka-mac")});
    const AutoConvertPolicy georgianPolicy{georgian};
    const PersonalLexicon none = PersonalLexicon::empty(georgian);
    const PhraseCase cases[] = {
        {"cvirim", {Script::georgian}, u16("და"), Rule::phrasePlausibleTarget, "ცვირიმ"},
        {"cvirim,", {Script::georgian}, u16("და"), Rule::phrasePlausibleTarget, "ცვირიმ,"},
        // A conversion nearly a known word does too (პუპას, of the name პუპა).
        {"pupas", {Script::georgian}, u16("და"), Rule::phrasePlausibleTarget, "პუპას"},
        // A new sentence, a phrase with Latin words, a word before it that reads as no Georgian,
        // or code around it.
        {"Cvirim", {Script::georgian}, u16("არის."), Rule::sourcePlausible, nullptr},
        // Small where English begins a sentence with a capital: the Georgian sentences decide.
        {"cvirim", {Script::georgian}, u16("არის."), Rule::phrasePlausibleTarget, "ცვირიმ"},
        {"cvirim", {Script::georgian, Script::latin}, u16("და"), Rule::sourcePlausible, nullptr},
        {"cvirim", {Script::georgian}, u16("ღღღ"), Rule::sourcePlausible, nullptr},
        // One merely plausible there will do (ცვირი is a name the lists lack).
        {"cvirim", {Script::georgian}, u16("ცვირი"), Rule::phrasePlausibleTarget, "ცვირიმ"},
        {"cvirim),", {Script::georgian}, u16("და"), Rule::sourcePlausible, nullptr},
    };
    for (const PhraseCase& c : cases) {
        SCOPED_TRACE(c.typed);
        Verdict v = georgianPolicy.judgeWord(WordEnd(WordEndKind::space, u16(c.typed)), nullptr, nullptr,
                                             none, c.scripts, c.last);
        expectVerdict(v, c.rule, c.text);
    }
}

// A sentence begins: its first word small where English would write a capital, among Georgian
// sentences, is Georgian although mas is an English word too. A capital, a phrase in a script
// with capitals, or Georgian keys with them decide nothing.
TEST_F(AutoConvertPolicyTest, SmallFirstWordOfASentenceAmongSentencesWithoutCapitals) {
    const KeyboardLayoutConverter georgian({en, BuiltinLayouts::byId("ka-mac")});
    const AutoConvertPolicy georgianPolicy{georgian};
    const PersonalLexicon none = PersonalLexicon::empty(georgian);
    const PhraseCase cases[] = {
        {"mas", {Script::georgian}, u16("ვნახე."), Rule::phraseKnownTarget, "მას"},
        {"Mas", {Script::georgian}, u16("ვნახე."), Rule::sourceKnown, nullptr},
        {"mas", {Script::latin}, u16("saw."), Rule::sourceKnown, nullptr},
        // With nothing before it, the ranks weigh the two words: mas is rare in English, მას
        // common in Georgian.
        {"mas", {}, std::nullopt, Rule::commonerTarget, "მას"},
    };
    for (const PhraseCase& c : cases) {
        SCOPED_TRACE(c.typed);
        expectVerdict(georgianPolicy.judgeWord(WordEnd(WordEndKind::space, u16(c.typed)), nullptr, nullptr,
                                               none, c.scripts, c.last),
                      c.rule, c.text);
    }
    // Russian writes capitals too: her after a Russian sentence stays.
    expectVerdict(judge("her", {Script::cyrillic}, u16("конец.")), Rule::sourceKnown, nullptr);
}

// Georgian typed right, turned to Latin mid-word because its first keys began an English word:
// inside a Georgian phrase a finished word that is no English word goes back when its keys make
// a plausible Georgian one.
TEST_F(AutoConvertPolicyTest, EagerConversionOutOfThePhraseScriptThatEndsAsNoWord) {
    const LayoutRef ka = BuiltinLayouts::byId("ka-mac");
    const KeyboardLayoutConverter georgian({en, ka});
    const AutoConvertPolicy georgianPolicy{georgian};
    const PersonalLexicon none = PersonalLexicon::empty(georgian);
    const PhraseCase cases[] = {
        {"sandris", {Script::georgian}, u16("ღღღ"), Rule::eagerRevert, "სანდრის"},
        {"sandris,", {Script::georgian}, u16("ღღღ"), Rule::eagerRevert, "სანდრის,"},
        {"pupil", {Script::georgian}, u16("ღღღ"), Rule::sourceKnown, nullptr},  // an English word
        // Latin words about: the phrase may be English.
        {"sandris", {Script::georgian, Script::latin}, u16("ღღღ"), Rule::sourcePlausible, nullptr},
        {"sandris", {Script::latin}, u16("and"), Rule::sourcePlausible, nullptr},
    };
    for (const PhraseCase& c : cases) {
        SCOPED_TRACE(c.typed);
        Verdict v = georgianPolicy.judgeWord(WordEnd(WordEndKind::space, u16(c.typed)), ka, en, none,
                                             c.scripts, c.last);
        expectVerdict(v, c.rule, c.text);
    }
}

// Shift gives other letters on the Georgian layout (S is შ, s is ს): a capital right after small
// letters, rare inside an English word, was that layout's letter. A capital whose key gives the
// same letter both ways, or one that begins the word, says nothing.
TEST(AutoConvertPolicyGeorgianTest, ShiftForAnotherLetterInsideTheWord) {
    expectWords({BuiltinLayouts::byId("en"), BuiltinLayouts::byId("ka-mac")},
                {
                    {"kalakeliSi", Rule::targetShiftLetters, "კალაკელიში"},
                    // Nearly plausible will do with such capitals: შთ is rare inside a word.
                    {"tbilisSTan", Rule::targetShiftLetters, "ტბილისშთან"},
                    {"kalakeliBi", Rule::sourcePlausible, nullptr},
                    {"Kalakelisi", Rule::sourcePlausible, nullptr},
                    // The other way, Georgian keys that make a capital inside a Latin word: that
                    // conversion, merely plausible or a compound, was not meant.
                    {"პერშთონი", Rule::targetInnerCapital, nullptr},
                    {"ლიშთრენა", Rule::targetInnerCapital, nullptr},
                });
}

// Keys after the letters that give letters on the target layout: Hebrew has letters on ; , and .
// and its punctuation on / and ', Kazakh has letters on the digit keys and б on the comma's.
TEST_F(AutoConvertPolicyTest, TailKeysThatGiveLettersOnTheTarget) {
    expectWords({en, BuiltinLayouts::byId("kk-mac"), BuiltinLayouts::byId("he-mac")},
                {
                    // ; is ף and / the full stop: בנוסף. and not בנוס followed by ;.
                    {"cbux;/", Rule::tailKeyLetters, "\u05D1\u05E0\u05D5\u05E1\u05E3."},
                    // The lead's б and the tail's і belong to the word, the last key is the comma: берді,
                    {",thl36", Rule::tailKeyLetters, "\u0431\u0435\u0440\u0434\u0456,"},
                    // A bracket stays a bracket, though shift 0 is Қ on the Kazakh layout.
                    {"vs4)6", Rule::sourceKnown, nullptr},
                    // English words with their punctuation stay.
                    {"end;.", Rule::sourceKnown, nullptr},
                    // A compound whose head's digit keys are Kazakh letters: both parts convert
                    // (қыз-жігіт), though the head alone looks settled as typed. An English head
                    // stays. So the other way: a tail whose digit keys are letters goes along
                    // with its head (жасыл-түс, нан-тұз).
                    {";fcsk-n8c", Rule::targetKnown, "\u0436\u0430\u0441\u044B\u043B-\u0442\u04AF\u0441"},
                    {"yfy-n9p", Rule::targetKnown, "\u043D\u0430\u043D-\u0442\u04B1\u0437"},
                    {"well-known", Rule::sourceKnown, nullptr},
                    // Kazakh typed right with its full stop, whose key is 7 on the English layout:
                    // in7 is no conversion, though in is an English word.
                    {"\u0448\u0442.", Rule::foreignDigits, nullptr},
                    {"0sp-;3u3n", Rule::targetKnown, "\u049B\u044B\u0437-\u0436\u0456\u0433\u0456\u0442"},
                    {"end-;fcsk", Rule::targetKnown, "end-\u0436\u0430\u0441\u044B\u043B"},
                });
}

// Words known both as typed and once converted, weighed by their frequency ranks: ch (ch, is בית,
// the comma's key is ת) and chi (בין) are rare English, cg (cg; is ذلك, the semicolon's key is ك)
// too. Among Hebrew or Arabic words, or where a sentence begins, the commoner word is taken; the
// keys left after it give what the target layout has on them (the Arabic comma).
TEST_F(AutoConvertPolicyTest, FrequencyDecidesBetweenKnownWords) {
    const KeyboardLayoutConverter semitic(
        {en, BuiltinLayouts::byId("he-mac"), BuiltinLayouts::byId("ar-mac")});
    const AutoConvertPolicy semiticPolicy{semitic};
    const PersonalLexicon none = PersonalLexicon::empty(semitic);
    const PhraseCase cases[] = {
        {"ch,", {Script::hebrew}, u16("שחקני"), Rule::edgeKeysCommonerWord, "בית"},
        {"tk;/", {Script::hebrew}, u16("25"), Rule::edgeKeysCommonerWord, "אלף."},
        {"cg;", {Script::arabic}, u16("منذ"), Rule::edgeKeysCommonerWord, "ذلك"},
        {"cg;,", {Script::arabic}, u16("منذ"), Rule::edgeKeysCommonerWord, "ذلك،"},
        // A phrase that also holds English words: right after a known Hebrew word, בית is far
        // commoner than ch; after an English word it stays.
        {"ch,", {Script::hebrew, Script::latin}, u16("שחקני"), Rule::edgeKeysCommonerWord, "בית"},
        {"chi", {Script::hebrew, Script::latin}, u16("שחקני"), Rule::commonerTarget, "בין"},
        {"ch,", {Script::hebrew, Script::latin}, u"the", Rule::sourceKnown, nullptr},
        {"ch,", {Script::latin}, u"the", Rule::sourceKnown, nullptr},
        // A common English word stays even among Hebrew words: it. would be אץ, an. is שמץ. Two
        // keys or more that all give letters rarely follow a word, whatever its frequency; and
        // where neither word is ranked, the phrase breaks the tie (nt and جرف: a bracket's key,
        // which edgeKeyInPhrase takes among Arabic words before the ranks are asked).
        {"an.", {Script::hebrew}, u16("היה"), Rule::sourceKnown, nullptr},
        {"an;]", {Script::arabic}, u16("على"), Rule::edgeKeysMakeWord, "شركة"},
        {"an;]", {Script::arabic, Script::latin}, u16("على"), Rule::sourceKnown, nullptr},
        {"[nt", {Script::arabic}, u16("على"), Rule::edgeKeyInPhrase, "جرف"},
        // Part of the lead may stay punctuation: the quote before كان.
        {"\";hk", {Script::arabic}, u16("على"), Rule::edgeKeysCommonerWord, "\"كان"},
        // One letter between keys that give letters: the whole token is the word.
        {"[v]", {}, std::nullopt, Rule::edgeKeysMakeWord, "جدة"},
        {"chi", {}, std::nullopt, Rule::commonerTarget, "בין"},
        // After a Hebrew sentence a small first word follows the phrase before the ranks are asked.
        {"chi", {Script::hebrew}, u16("ישראל."), Rule::phraseKnownTarget, "בין"},
        {"leg", {}, std::nullopt, Rule::commonerTarget, "مثل"},
        // A capital whose Shift gives a letter on the Arabic layout (B is أ) was no capital.
        {"Bain", {}, std::nullopt, Rule::commonerTarget, "أشهر"},
        // Not many times commoner (fan, بشر), capitalised, or after English words: kept.
        {"fan", {}, std::nullopt, Rule::sourceKnown, nullptr},
        {"Chi", {}, std::nullopt, Rule::sourceKnown, nullptr},
        {"chi", {Script::latin}, u"end.", Rule::sourceKnown, nullptr},
    };
    for (const PhraseCase& c : cases) {
        SCOPED_TRACE(c.typed);
        Verdict v = semiticPolicy.judgeWord(WordEnd(WordEndKind::space, u16(c.typed)), nullptr, nullptr, none,
                                            c.scripts, c.last);
        expectVerdict(v, c.rule, c.text);
    }
}

// A Persian word typed right after a word left unconverted (iv, typed for هر): that word is
// English only as typed, so it speaks for no conversion of the next (گاه is no 'hi).
TEST_F(AutoConvertPolicyTest, AnUnconvertedWordBeforeSpeaksForNeitherLanguage) {
    const KeyboardLayoutConverter persian({en, BuiltinLayouts::byId("fa-mac")});
    const AutoConvertPolicy persianPolicy{persian};
    const PersonalLexicon none = PersonalLexicon::empty(persian);
    const std::set<Script> mixed{Script::arabic, Script::latin};
    expectVerdict(persianPolicy.judgeWord(WordEnd(WordEndKind::space, u16("گاه")), nullptr, nullptr, none,
                                          mixed, u"iv"),
                  Rule::sourceKnown, nullptr);
    expectVerdict(persianPolicy.judgeWord(WordEnd(WordEndKind::space, u16("گاه")), nullptr, nullptr, none,
                                          mixed, u"the"),
                  Rule::commonerTarget, "'hi");
}

// A word the phrase converts takes the keys at its edge when they give letters on the target
// layout and make a known word with them: hunt; is اعرفك (the semicolon's key is ك), not اعرف;.
// A bracket's key among Arabic words is taken before that, by edgeKeyInPhrase: aha] is شاشة.
TEST_F(AutoConvertPolicyTest, PhraseWordTakesItsEdgeKeys) {
    const KeyboardLayoutConverter arabic({en, BuiltinLayouts::byId("ar-mac")});
    const AutoConvertPolicy arabicPolicy{arabic};
    const PersonalLexicon none = PersonalLexicon::empty(arabic);
    expectVerdict(arabicPolicy.judgeWord(WordEnd(WordEndKind::space, u"hunt;"), nullptr, nullptr, none,
                                         {Script::arabic}, u16("على")),
                  Rule::phraseEdgeKeyLetters, "اعرفك");
    expectVerdict(arabicPolicy.judgeWord(WordEnd(WordEndKind::space, u"aha]"), nullptr, nullptr, none,
                                         {Script::arabic}, u16("على")),
                  Rule::edgeKeyInPhrase, "شاشة");
}

// Hebrew and Arabic write conjunctions, prepositions and the article onto the word: uvb,cg is
// והנתבע (and + the + defendant). Known so, a core does not beat a wider candidate that fired
// first with the edge keys as its letters ([ is ج on the Arabic layout: جوفاني, not وفاني).
TEST_F(AutoConvertPolicyTest, LettersWrittenOntoAKnownWord) {
    expectWords({en, BuiltinLayouts::byId("he-mac"), BuiltinLayouts::byId("ar-mac")},
                {
                    {"uvb,cg", Rule::targetKnownProclitics, "והנתבע"},
                    {"mfhg;jhf", Rule::targetKnownProclitics, "وبالكتاب"},
                    {"[mthkd", Rule::targetCompound, "جوفاني"},
                });
}

// The Arabic layout has tanween on Shift with E and tatweel on the backtick's key: they belong to
// the word (خطٍ, ـلا). Capitals whose keys pile marks on one letter stay as typed.
TEST_F(AutoConvertPolicyTest, ArabicMarksBelongToTheWord) {
    expectWords({en, BuiltinLayouts::byId("ar-mac")}, {
                                                          {"oxE", Rule::targetKnown, "خطٍ"},
                                                          {"`gh", Rule::targetKnown, "ـلا"},
                                                          {"BEER", Rule::foreignPunct, nullptr},
                                                      });
}

// After an eager switch to Hebrew the comma's key gave ת: האבלת reads as Hebrew, so the ת stays
// a letter; привет with the comma's б does not read as Russian, so it goes back to a comma.
TEST_F(AutoConvertPolicyTest, LettersAfterAnEagerSwitch) {
    const LayoutRef heMac = BuiltinLayouts::byId("he-mac");
    const KeyboardLayoutConverter hebrew({en, heMac});
    const AutoConvertPolicy hebrewPolicy{hebrew};
    Verdict kept = hebrewPolicy.judgeWord(WordEnd(WordEndKind::space, u16("האבלת")), en, heMac,
                                          PersonalLexicon::empty(hebrew), {}, std::nullopt);
    EXPECT_EQ(ruleName(kept.rule), ruleName(Rule::eagerTailLetters));
    Verdict comma =
        policy.judgeWord(WordEnd(WordEndKind::space, u16("приветб")), en, ruMac, lexicon, {}, std::nullopt);
    expectVerdict(comma, Rule::eagerTailPunct, "привет,");
    // A capital after small letters was Shift for punctuation: Shift+; gives Ж on the Russian layout.
    const struct {
        const char* typed;
        Rule rule;
        const char* text;  // nullptr: nothing to type
    } shifted[] = {
        {"приветЖ", Rule::eagerTailCapital, "привет:"},
        {"ПриветЖ", Rule::eagerTailCapital, "Привет:"},
        {"приветж", Rule::eagerTailPunct, "привет;"},
    };
    for (const auto& c : shifted) {
        SCOPED_TRACE(c.typed);
        expectVerdict(policy.judgeWord(WordEnd(WordEndKind::space, u16(c.typed)), en, ruMac, lexicon, {}, {}),
                      c.rule, c.text);
    }
}

// An eager switch is taken back at the word's end when its keys make a word of the old layout
// and none of the new one (еру is the); a word whose keys give punctuation between its
// letters on the old layout (ghbyflkt;fob[ for принадлежащих) has no such word in it, though one
// of its pieces (fob) is one.
TEST_F(AutoConvertPolicyTest, AnEagerSwitchIsTakenBackOnlyForAWordOfTheOldLayout) {
    const struct {
        const char* typed;
        Rule rule;
        const char* text;  // nullptr: nothing to type
    } cases[] = {
        {"еру", Rule::targetKnown, "the"},
        {"принадлежащих", Rule::foreignPunct, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        expectVerdict(policy.judgeWord(WordEnd(WordEndKind::space, u16(c.typed)), en, ru, lexicon, {}, {}),
                      c.rule, c.text);
    }
}

TEST_F(AutoConvertPolicyTest, ConversionGoesToTheFirstCyrillicLayout) {
    Verdict v = judge("ghbdtn");
    ASSERT_TRUE(v.conversion.has_value());
    EXPECT_EQ(v.conversion->from, en);
    EXPECT_EQ(v.conversion->to, ruMac);
    EXPECT_EQ(v.end, WordEnd(WordEndKind::space, u"ghbdtn"));
    EXPECT_EQ(utf16ToUtf8(v.describe()), "Verdict(targetKnown, \"привет\")");
    EXPECT_EQ(utf16ToUtf8(Verdict{Rule::sourceKnown}.describe()), "Verdict(sourceKnown)");
}

TEST_F(AutoConvertPolicyTest, PersonalListsComeFirst) {
    EXPECT_EQ(judge("").rule, Rule::emptyWord);
    blocked = {u"ghbdtn"};
    EXPECT_EQ(judge("ghbdtn").rule, Rule::blockedWord);
    EXPECT_EQ(judge("Ghbdtn!").rule, Rule::blockedWord);  // the core, lower-cased
    blocked.clear();
    allowed = {u"ghbdtn"};
    EXPECT_EQ(judge("ghbdtn").rule, Rule::allowedAsTyped);
}

TEST_F(AutoConvertPolicyTest, PersonalDictionaryTargetConverts) {
    allowed = {u"вжух"};  // not a known word; its keys on en are d;e[
    Verdict v = judge("d;e[");
    EXPECT_EQ(v.rule, Rule::allowedTarget);
    EXPECT_EQ(v.text, u"вжух");
}

TEST_F(AutoConvertPolicyTest, SingleLetterVetoes) {
    // Each letter alone would convert (f is а, z is я on the Cyrillic layouts).
    EXPECT_TRUE(fires(judge("z").rule));
    EXPECT_EQ(judge("Z", {}, u"слово").rule, Rule::singleLetterUpper);
    EXPECT_TRUE(fires(judge("Z", {}, u"конец.").rule));  // a sentence may start with it
    EXPECT_EQ(judge("f", {}, u"пункт").rule, Rule::singleLetterAfterNoun);
    EXPECT_EQ(judge("f", {}, u"Пункт").rule, Rule::singleLetterAfterNoun);
    EXPECT_EQ(judge("z,").rule, Rule::singleLetterPunct);
    EXPECT_EQ(judge("z", {Script::latin}, u"word").rule, Rule::singleLetterContext);
    EXPECT_TRUE(fires(judge("z", {Script::cyrillic, Script::latin}, u"word").rule));
}

TEST_F(AutoConvertPolicyTest, CompoundTailAfterASettledHead) {
    // A settled Russian head with a wrong-layout tail (кто-то): only the tail is replaced.
    Verdict v = judge("кто-nj");
    ASSERT_TRUE(v.fires()) << utf16ToUtf8(v.describe());
    ASSERT_TRUE(v.end.has_value());
    EXPECT_EQ(v.end->typed(), u"nj");
    EXPECT_EQ(v.prefix, u"кто-");
    EXPECT_EQ(v.text, u"то");
}

TEST_F(AutoConvertPolicyTest, CompoundHeadBeforeASettledTail) {
    // The head was typed on the wrong layout, the tail after the hyphen is a word as typed:
    // only the head converts, and the fixer must not treat the word as converted.
    Verdict v = judge("ghbdtn-to");
    EXPECT_EQ(v.rule, Rule::targetKnown);
    EXPECT_EQ(v.text, u"привет-to");
    EXPECT_TRUE(v.headOnly);
    EXPECT_EQ(v.end, WordEnd(WordEndKind::space, u"ghbdtn-to"));
}

TEST_F(AutoConvertPolicyTest, CompoundByPartsNeedsALongPiece) {
    // Pieces of 2 and 3 letters never convert this way: ja-yt (да-не) stays.
    EXPECT_EQ(policy.compoundByParts(WordEnd(WordEndKind::space, u"lf-yt"), lexicon), std::nullopt);
    std::optional<Verdict> v =
        policy.compoundByParts(WordEnd(WordEndKind::space, u"rfrbt-nj"), lexicon);  // какие-то
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->rule, Rule::targetCompoundParts);
    EXPECT_EQ(v->text, u"какие-то");
}

TEST_F(AutoConvertPolicyTest, ConvertSmartPrefersKnownWords) {
    auto c = AutoConvertPolicy::convertSmart(converter, u"ghbdtn vbh");
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->text, u"привет мир");
    EXPECT_EQ(AutoConvertPolicy::convertSmart(converter, u""), std::nullopt);
    EXPECT_EQ(AutoConvertPolicy::convertSmart(converter, u"123"), std::nullopt);
}

// Only conversions that make no word yet, which a spell checker may still mend.
TEST_F(AutoConvertPolicyTest, LayoutTypoCandidate) {
    struct Case {
        const char* typed;
        const char* text;  // nullptr: no candidate
    };
    const Case cases[] = {
        {"ghbdtnnnn", "приветттт"},      // one local defect
        {"ghbdtnqqq", "приветййй"},      // implausible
        {"(ghbdtnnnn)", "(приветттт)"},  // the edges are mapped, not judged
        {"ghbdtn", nullptr},             // already a known word: the automatic path converts it
        {"hello", nullptr},
    };
    for (const Case& c : cases) {
        std::optional<LayoutTypoCandidate> candidate =
            policy.layoutTypoCandidate(WordEnd(WordEndKind::space, u16(c.typed)));
        if (!c.text) {
            EXPECT_FALSE(candidate) << c.typed;
            continue;
        }
        ASSERT_TRUE(candidate) << c.typed;
        EXPECT_EQ(utf16ToUtf8(candidate->text), c.text);
        EXPECT_EQ(candidate->conversion.from, en);
        EXPECT_EQ(candidate->conversion.to, ruMac);
    }
}

TEST_F(AutoConvertPolicyTest, EagerCandidate) {
    struct Case {
        const char* prefix;
        std::optional<Script> phraseScript;
        Rule rule;
    };
    const Case cases[] = {
        {"g", Script::cyrillic, Rule::tooShort},
        {"gh", std::nullopt, Rule::twoLettersNoContext},  // no phrase to support the target
        {"gh", Script::latin, Rule::twoLettersNoContext},
        {"ghbd", Script::cyrillic, Rule::eagerPrefix},  // привет begins with прив
        {"hel", Script::latin, Rule::sourcePossiblePrefix},
        {"1a", Script::latin, Rule::tooShort},  // letters are counted, not characters
        // Mixed scripts are inverted piece by piece: 'прив, which still begins привет.
        {"эghbd", Script::cyrillic, Rule::eagerPrefix},
    };
    for (const Case& c : cases) {
        Verdict v = policy.eagerCandidate(u16(c.prefix), std::nullopt, c.phraseScript, lexicon);
        EXPECT_EQ(ruleName(v.rule), ruleName(c.rule)) << c.prefix;
    }
    Verdict v = policy.eagerCandidate(u"ghbd", std::nullopt, Script::cyrillic, lexicon);
    EXPECT_EQ(v.text, u"прив");
}

TEST_F(AutoConvertPolicyTest, EagerTailPunctAndRevert) {
    // Eagerly converted to привет, then the comma key typed without switching back gives б.
    EXPECT_EQ(AutoConvertPolicy::eagerTailPunct(u"приветб", *en, *ruMac), u"привет,");
    EXPECT_EQ(AutoConvertPolicy::eagerTailPunct(u"привет", *en, *ruMac), std::nullopt);  // known word
    Verdict v = policy.judgeWord(WordEnd(WordEndKind::space, u"приветб"), en, ruMac, lexicon, {}, {});
    EXPECT_EQ(v.rule, Rule::eagerTailPunct);
    EXPECT_EQ(v.text, u"привет,");
    // The eager conversion turned "helloworld" into руддщцщкдв; the finished word contradicts it.
    EXPECT_TRUE(policy.eagerContradicted(u"руддщ", *en, *ruMac));
    EXPECT_FALSE(policy.eagerContradicted(u"привет", *en, *ruMac));
}

TEST_F(AutoConvertPolicyTest, ShouldLearn) {
    auto convert = [&](const char* typed) { return *AutoConvertPolicy::convertSmart(converter, u16(typed)); };
    // Automatic conversions need no dictionary entry; known words as typed are never learnt.
    EXPECT_FALSE(AutoConvertPolicy::shouldLearn(u"ghbdtn", convert("ghbdtn")));
    EXPECT_FALSE(AutoConvertPolicy::shouldLearn(u"hello", convert("hello")));
    EXPECT_FALSE(AutoConvertPolicy::shouldLearn(u"ghbdtn vbh", convert("ghbdtn vbh")));
    EXPECT_FALSE(AutoConvertPolicy::shouldLearn(u"lf", convert("lf")));  // да: too short to learn
}

// Thai typed on the English layout: digits and punctuation are letter keys there, so one Latin
// letter among them is no lone letter when the whole token makes a known word.
// Greek typed on the English layout: the accent key (;) is dead on the Greek one and accents the
// letter after it, so the two keys belong to the word.
TEST(AutoConvertPolicyGreekTest, TheAccentKeyBelongsToTheWord) {
    const LayoutRef en = BuiltinLayouts::byId("en");
    const LayoutRef el = BuiltinLayouts::byId("el-mac");
    expectWords({en, el},
                {
                    {"ap;o", Rule::targetKnown, "από"},
                    {";ola", Rule::deadKeyWord, "όλα"},          // ola is known as typed
                    {";alla,", Rule::deadKeyWord, "άλλα,"},      // and so is alla
                    {"\";Agiow", Rule::deadKeyWord, "\"Άγιος"},  // not Αγιος with the key left before it
                    // Without the accent key the ranks weigh the two words: ola is rare in
                    // English, ολα common in Greek text written without accents.
                    {"ola", Rule::commonerTarget, "ολα"},
                    {";zxc", Rule::targetImplausible, nullptr},  // nothing to accent: no word
                });
    // Converted mid-word to Greek, then the accent typed there: the word is no contradiction,
    // though its keys back on English split into eggy and hseiw.
    const KeyboardLayoutConverter converter({en, el});
    EXPECT_FALSE(AutoConvertPolicy(converter).eagerContradicted(u"εγγυήσεις", *en, *el));
}

// Kazakh has its full stop and comma on the 7 and 6 keys: typed on the English layout after
// the letters, those digits were punctuation.
TEST(AutoConvertPolicyKazakhTest, DigitKeysAfterTheLettersAreTheTargetsPunctuation) {
    const KeyboardLayoutConverter converter({BuiltinLayouts::byId("en"), BuiltinLayouts::byId("kk-mac")});
    const AutoConvertPolicy policy(converter);
    const PersonalLexicon lexicon = PersonalLexicon::empty(converter);
    auto judge = [&](const char* typed) {
        return policy.judgeWord(WordEnd(WordEndKind::space, u16(typed)), nullptr, nullptr, lexicon, {},
                                std::nullopt);
    };
    auto tail = [&](const char* typed) {
        const std::optional<Verdict> v = policy.digitKeyTail(WordEnd(WordEndKind::space, u16(typed)));
        return v && v->rule == Rule::digitKeysTarget && v->text ? utf16ToUtf8(*v->text) : std::string();
    };
    EXPECT_EQ(tail(",thtl37"), "береді.");
    EXPECT_EQ(tail(",thtl36"), "береді,");
    EXPECT_EQ(tail("Windows7"), "");  // a number after a word that is no Kazakh word
    EXPECT_EQ(tail(",thtl3"), "");    // no digit left after the letters
    // Through the whole judgement the tail's keys make the same word.
    expectVerdict(judge(",thtl37"), Rule::tailKeyLetters, "береді.");
    EXPECT_FALSE(judge("Windows7").text);
}

// The Apple Armenian table has no key for some letters (ց, ը, և): a word typed on the English
// layout keeps them among its Latin letters, and the keys of the rest still make the word.
TEST(AutoConvertPolicyArmenianTest, LettersWithoutAKeyStayInTheWord) {
    const LayoutRef en = BuiltinLayouts::byId("en");
    const LayoutRef hy = BuiltinLayouts::byId("hy-mac");
    expectWords({en, hy}, {
                              {"bayց", Rule::targetKnown, "բայց"},
                              {"ցowyց", Rule::targetKnown, "ցույց"},
                              // Stress and question marks sit inside the word.
                              {"i՞nչ", Rule::targetKnown, "ի՞նչ"},
                              {"ի՞նչ", Rule::sourceKnown, nullptr},
                              {"kdrsևori", Rule::targetKnown, "կդրսևորի"},
                              // Armenian marks among the Latin letters: em is English, em։ is not.
                              {"em։", Rule::targetScriptKept, "եմ։"},
                              {"ka՞r,", Rule::targetScriptKept, "կա՞ր,"},
                              {"em", Rule::sourceKnown, nullptr},
                              // A foreign word with an Armenian ending after the hyphen was typed as meant.
                              {"outlier-ը", Rule::foreignWordEnding, nullptr},
                              {"outlier-ը,", Rule::foreignWordEnding, nullptr},
                          });
}

// Two letters in a phrase of their own script nearly always make some English word (կգ is kg):
// after a number they are its unit, with a full stop an initial or abbreviation. Typed on the
// wrong layout, or elsewhere in the phrase, they convert as before.
TEST(AutoConvertPolicyArmenianTest, UnitsAndInitialsInAnArmenianPhraseStay) {
    const KeyboardLayoutConverter converter({BuiltinLayouts::byId("en"), BuiltinLayouts::byId("hy-mac")});
    const AutoConvertPolicy policy(converter);
    const PersonalLexicon lexicon = PersonalLexicon::empty(converter);
    const std::set<Script> armenian = {Script::armenian};
    const struct {
        const char* typed;
        std::set<Script> scripts;
        std::u16string last;
        std::optional<std::u16string> number;  // typed after the last word
        Rule rule;
        const char* text;  // nullptr: nothing to type
    } cases[] = {
        {"կգ", armenian, u16("առաջինն"), u"385", Rule::unitAfterNumber, nullptr},
        {"կգ։", armenian, u16("առաջինն"), u"447,5", Rule::unitAfterNumber, nullptr},
        {"կգ", armenian, u16("առաջինն"), std::nullopt, Rule::targetKnown, "kg"},
        {"կգ", {Script::latin}, u"first", u"385", Rule::targetKnown, "kg"},
        {"Հր.", armenian, u16("Ֆուրմանովի,"), std::nullopt, Rule::twoLetterAbbreviation, nullptr},
        {"մլ.", armenian, u16("ջուր"), std::nullopt, Rule::twoLetterAbbreviation, nullptr},
        // A new sentence may change language; capitals without a small letter may be either's.
        {"Հր.", armenian, u16("ավարտվեց."), std::nullopt, Rule::targetKnown, "Hr."},
        {"ՀՐ.", armenian, u16("Ֆուրմանովի,"), std::nullopt, Rule::targetKnown, "HR."},
        // A number's ending after the Armenian hyphen, as after an ASCII one (rd is English).
        {"5֊րդ", armenian, u16("առաջինն"), std::nullopt, Rule::numberSuffix, nullptr},
        {"5-րդ", armenian, u16("առաջինն"), std::nullopt, Rule::numberSuffix, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        expectVerdict(policy.judgeWord(WordEnd(WordEndKind::space, u16(c.typed)), nullptr, nullptr, lexicon,
                                       c.scripts, c.last, c.number),
                      c.rule, c.text);
    }
}

// The Armenian typewriter layout has letters on the quote, bracket and full stop keys (hy' is նոր
// there). Here the Apple table is given ր on one of those keys.
TEST(AutoConvertPolicyArmenianTest, AKnownWordBeforeAQuoteKeyThatGivesALetter) {
    const LayoutRef en = BuiltinLayouts::byId("en");
    const auto withLetterOn = [&en](char16_t key) {
        KeyboardLayout layout = *BuiltinLayouts::byId("hy-mac");
        layout.id = "hy-test";
        layout.chars[en->chars.find(key)] = u'ր';
        return std::make_shared<const KeyboardLayout>(layout);
    };
    const std::set<Script> armenian = {Script::armenian};
    const struct {
        char16_t key;
        const char* typed;
        std::set<Script> scripts;
        Rule rule;
        const char* text;  // nullptr: nothing to type
    } cases[] = {
        {u'\'', "no'", armenian, Rule::edgeKeyInPhrase, "նոր"},
        {u']', "no]", armenian, Rule::edgeKeyInPhrase, "նոր"},
        {u']', "hay]", armenian, Rule::edgeKeyInPhrase, "հայր"},
        {u'\'', "no'", {Script::latin}, Rule::sourceKnown, nullptr},
        // Sentence punctuation after a word is punctuation (no. among Armenian words).
        {u'.', "no.", armenian, Rule::sourceKnown, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const KeyboardLayoutConverter converter({en, withLetterOn(c.key)});
        const AutoConvertPolicy policy(converter);
        expectVerdict(
            policy.judgeWord(WordEnd(WordEndKind::space, u16(c.typed)), nullptr, nullptr,
                             PersonalLexicon::empty(converter), c.scripts, u16("համար"), std::nullopt),
            c.rule, c.text);
    }
}

// The phonetic layout has letters on the digit keys (է is 1) and its full stop on Shift+;.
TEST(AutoConvertPolicyArmenianTest, DigitKeysBesideOneLetterMakeAKnownWord) {
    expectWords({testing_layouts::en(), testing_layouts::hyPhonetic()},
                {
                    {"1r:", Rule::digitKeysKnownWord, "էր։"},
                    {"1r", Rule::digitKeysKnownWord, "էր"},
                    {"r:", Rule::sourcePlausible, nullptr},  // one letter and its full stop: no word
                });
}

TEST(AutoConvertPolicyThaiTest, LetterKeysAroundOneLatinLetterMakeAKnownWord) {
    if (!WordSegmenter::cuts("th")) GTEST_SKIP() << "this build has no Thai dictionary to cut runs with";
    const KeyboardLayoutConverter converter({BuiltinLayouts::byId("en"), BuiltinLayouts::byId("th-mac")});
    const AutoConvertPolicy policy(converter);
    const PersonalLexicon lexicon = PersonalLexicon::empty(converter);
    struct Case {
        const char* typed;
        Rule rule;
        const char* text;  // nullptr: nothing to type
    };
    const Case cases[] = {
        {"96]k8,", Rule::keysMakeKnownWord, "ตุลาคม"},
        {"9y;", Rule::keysMakeKnownWord, "ตัว"},
        {"z,wxFi'giupo", Rule::targetKnownRun, "ผมไปโรงเรียน"},
        // In quotes, whose key gives a Latin letter: the run between them is what is known.
        {"Wz,wxFi'giupoW", Rule::targetKnownEdgePunct, "\"ผมไปโรงเรียน\""},
        // A quote's key after the letters that opened none is ง: with it the run is ดาร์ลิง, a
        // name merely plausible, where without it the cut short run was known.
        {"fkiN]b'", Rule::edgeKeysWord, "ดาร์ลิง"},
        // A lone letter with punctuation that makes no known word stays.
        {"q,", Rule::sourcePlausible, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Verdict v = policy.judgeWord(WordEnd(WordEndKind::space, u16(c.typed)), nullptr, nullptr, lexicon, {},
                                     std::nullopt);
        expectVerdict(v, c.rule, c.text);
    }
    // Switched to Thai mid-word after a head that looked settled as typed (iy is an English
    // abbreviation): the apostrophe's key is ง, and รัง a known word, so the head goes along.
    const Case afterSwitch[] = {
        {"iy'นก", Rule::eagerHeadAlong, "รังนก"},
        {"well-นก", Rule::targetImplausible, nullptr},  // a known English head stays
    };
    const LayoutRef en = BuiltinLayouts::byId("en");
    const LayoutRef th = BuiltinLayouts::byId("th-mac");
    for (const Case& c : afterSwitch) {
        SCOPED_TRACE(c.typed);
        Verdict v = policy.judgeWord(WordEnd(WordEndKind::space, u16(c.typed)), en, th, lexicon,
                                     {Script::thai}, u16("ที่"));
        expectVerdict(v, c.rule, c.text);
    }
}

}  // namespace
}  // namespace vantor
