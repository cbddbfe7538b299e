#include <gtest/gtest.h>

#include <string_view>

#include "keyboard_layout_kit/keyboard_layout_converter.h"
#include "runtime/utf.h"
#include "vantor/core/plausibility/rule.h"
#include "vantor/core/plausibility/word_plausibility.h"
#include "vantor/core/plausibility/word_segmenter.h"

namespace vantor {
namespace {

using runtime::u16;

// One word as typed (source) and its conversion (target), with the layouts' languages.
struct GateCase {
    const char* note;
    const char* source;
    const char* sourceLanguage;
    Script sourceScript;
    const char* target;
    const char* targetLanguage;
    Script targetScript;
    Rule expected;
};

void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.note;
}

class GateTest : public ::testing::TestWithParam<GateCase> {};

TEST_P(GateTest, NamesTheFirstStepThatApplies) {
    const GateCase& c = GetParam();
    if ((std::string_view(c.sourceLanguage) == "th" || std::string_view(c.targetLanguage) == "th") &&
        !WordSegmenter::cuts("th"))
        GTEST_SKIP() << "this build has no Thai dictionary to cut runs with";
    EXPECT_EQ(WordPlausibility::gate(u16(c.target), c.sourceLanguage, c.sourceScript, u16(c.source),
                                     c.targetLanguage, c.targetScript),
              c.expected);
}

constexpr Script L = Script::latin;
constexpr Script C = Script::cyrillic;
constexpr Script T = Script::thai;
constexpr Script H = Script::hangul;
constexpr Script G = Script::georgian;
constexpr Script A = Script::armenian;
constexpr Script Ar = Script::arabic;

INSTANTIATE_TEST_SUITE_P(
    Ladder, GateTest,
    ::testing::Values(
        // The conversion brings in punctuation.
        // The comma's key gives б on the Russian layout: a known word with it is taken when the
        // word as typed is neither known nor plausible.
        GateCase{"comma from the b key", "руддщб", "ru", C, "hello,", "en", L, Rule::targetKnownTailPunct},
        GateCase{"comma from the b key, plausible as typed", "пшеб", "ru", C, "git,", "en", L,
                 Rule::targetKnownTailPunct},
        // A semicolon's key holds a letter on most layouts: ף on the Hebrew one.
        GateCase{"semicolon from a letter key, plausible as typed", "פרוף", "he", Script::hebrew, "pru;",
                 "en", L, Rule::foreignPunct},
        GateCase{"punctuation inside the word", "руддщбф", "ru", C, "hello,a", "en", L, Rule::foreignPunct},
        GateCase{"dotted name from a hopeless word", "штвучюреьд", "ru", C, "index.html", "en", L,
                 Rule::targetDottedName},
        GateCase{"dotted name, but the source is a word", "привет", "ru", C, "index.html", "en", L,
                 Rule::foreignPunct},
        GateCase{"dotted name, but the source is near a word", "приевт", "ru", C, "index.html", "en", L,
                 Rule::foreignPunct},
        GateCase{"dotted name, but the source is plausible", "blorp", "en", L, "index.html", "en", L,
                 Rule::foreignPunct},
        // Evidence for the word as typed, then for the conversion.
        GateCase{"typed word is known", "hello", "en", L, "руддщ", "ru", C, Rule::sourceKnown},
        GateCase{"typed word known beats known conversion", "hello", "en", L, "привет", "ru", C,
                 Rule::sourceKnown},
        GateCase{"wrong-layout word", "ghbdtn", "en", L, "привет", "ru", C, Rule::targetKnown},
        GateCase{"known conversion beats a plausible source", "blorp", "en", L, "привет", "ru", C,
                 Rule::targetKnown},
        GateCase{"digit name", "ьз3здфнук", "ru", C, "mp3player", "en", L, Rule::targetDigitName},
        // Capitals that make a known abbreviation of four letters or more on the other side.
        GateCase{"abbreviation of the target", "KLGH", "en", L, "ЛДПР", "ru", C,
                 Rule::targetKnownAbbreviation},
        GateCase{"abbreviation, but written in small letters", "klgh", "en", L, "лдпр", "ru", C,
                 Rule::targetImplausible},
        GateCase{"three-letter abbreviation: met by chance too often", "RGB", "en", L, "КПИ", "ru", C,
                 Rule::targetImplausible},
        GateCase{"plausible typed word", "blorp", "en", L, "идщкз", "ru", C, Rule::sourcePlausible},
        GateCase{"typed word one slip from a word", "worldd", "en", L, "цщкдвв", "ru", C,
                 Rule::sourceNearKnown},
        GateCase{"compound conversion", "ащщеифддздфнук", "ru", C, "footballplayer", "en", L,
                 Rule::targetCompound},
        GateCase{"camel-case conversion", "шыМфдшв", "ru", C, "isValid", "en", L, Rule::targetCamelCase},
        GateCase{"compound before camel case", "руддщЦщкдв", "ru", C, "helloWorld", "en", L,
                 Rule::targetCompound},
        GateCase{"plausible conversion", "идщкз", "ru", C, "blorp", "en", L, Rule::targetPlausible},
        GateCase{"conversion one slip from a word", "цщкдвв", "ru", C, "worldd", "en", L,
                 Rule::targetNearKnown},
        GateCase{"conversion with one local defect", "щщщщщщщщщ", "ru", C, "abdqxinal", "en", L,
                 Rule::targetOneDefect},
        // A name nearly plausible in Russian, from keys that are salad in English.
        GateCase{"near plausible, keys no English letters", "Wdsk`d", "en", L, "Цвылёв", "ru", C,
                 Rule::targetNearPlausible},
        GateCase{"near plausible, the comma's key inside", "Lps,by", "en", L, "Дзыбин", "ru", C,
                 Rule::targetNearPlausible},
        GateCase{"near plausible, the lead key gives its first letter", "<eieq", "en", L, "Бушуй", "ru", C,
                 Rule::targetNearPlausible},
        GateCase{"a comma's key after the letters gives no start", "jgit,", "en", L, "опшеб", "ru", C,
                 Rule::targetImplausible},
        GateCase{"near plausible with the further forms' trigrams", "Yfcnhbuiby", "en", L, "Настригшин", "ru",
                 C, Rule::targetNearPlausible},
        GateCase{"three trigrams missing as typed, none in the conversion", "Vsxrby", "en", L, "Мычкин", "ru",
                 C, Rule::targetNearPlausible},
        GateCase{"three trigrams missing as typed, four letters", "brbx", "en", L, "икич", "ru", C,
                 Rule::targetImplausible},
        GateCase{"three trigrams missing as typed, one in the conversion", "Cxtf", "en", L, "Счеа", "ru", C,
                 Rule::targetImplausible},
        GateCase{"trigrams missing in the conversion too", "]sojrby", "en", L, "Ъыщйкин", "ru", C,
                 Rule::targetImplausible},
        GateCase{"typed word missing only two trigrams", "Kegifycrjuj", "en", L, "Лупшанского", "ru", C,
                 Rule::targetImplausible},
        GateCase{"nothing makes sense", "xqzvbnkw", "en", L, "чйямитлц", "ru", C, Rule::targetImplausible},
        // Digits the keys gave only on the target layout: the Kazakh layout has letters on the
        // digit keys, and a digit would make any conversion plausible.
        GateCase{"Kazakh typed right, letters on the digit keys", "қөңір", "kk", C, "0-43h", "en", L,
                 Rule::foreignDigits},
        // The other way round: digits typed on en that the conversion turns into letters or
        // punctuation were keys of the other layout, and do not make the source plausible.
        GateCase{"Kazakh typed on en, a letter on a digit key", "2ctvtn", "en", L, "әсемет", "kk", C,
                 Rule::digitKeysTarget},
        GateCase{"Thai typed on en, letters on the digit keys and a bracket", "a69X", "en", L, "ฟุต)", "th", T,
                 Rule::targetKnownTailPunct},
        GateCase{"digits the conversion keeps", "blorp3", "en", L, "идщкз3", "ru", C, Rule::sourcePlausible},
        // Persian joins a prefix or suffix to its word with a zero-width non-joiner, whose key is B
        // on the English layout: known parts so joined make a known word on either side.
        GateCase{"Persian word and suffix typed right", "نامه\u200Cها", "fa", Ar, "khliBih", "en", L,
                 Rule::sourceKnownParts},
        GateCase{"Persian prefix and verb typed on en", "ldBvtj", "en", L, "می\u200Cرفت", "fa", Ar,
                 Rule::targetKnownParts},
        GateCase{"Persian parts, one unknown", "ldBvtjqqq", "en", L, "می\u200Cرفتضضض", "fa", Ar,
                 Rule::foreignPunct},
        // Thai runs without spaces, Korean words with particles, Hangul syllables.
        GateCase{"Thai run of known words", "z,wxFi'giupo", "en", L, "ผมไปโรงเรียน", "th", T,
                 Rule::targetKnownRun},
        GateCase{"Thai run typed right", "คนไทยกิน", "th", T, "8owmpdbo", "en", L, Rule::sourceKnownRun},
        // Most Thai keys give punctuation on the English layout: such a conversion is foreign.
        GateCase{"Thai run typed right, punctuation", "ผมไปโรงเรียน", "th", T, "z,wxFi'giupo", "en", L,
                 Rule::foreignPunct},
        GateCase{"Korean noun with a particle", "tprmarhk", "en", L, "세금과", "ko", H,
                 Rule::targetKnownStem},
        GateCase{"Korean noun with a particle typed right", "세금과", "ko", H, "tprmarhk", "en", L,
                 Rule::sourceKnownStem},
        GateCase{"Korean name: whole syllables", "gprpfdms", "en", L, "헤겔은", "ko", H,
                 Rule::targetWholeSyllables},
        GateCase{"Korean name typed right", "민씨", "ko", H, "alsTl", "en", L, Rule::sourceWholeSyllables},
        GateCase{"keys that leave a lone jamo", "xqzvbnkw", "en", L, "ㅌㅂㅋ퓨ㅜㅏㅈ", "ko", H,
                 Rule::targetImplausible},
        // Hebrew and Arabic write conjunctions, prepositions and the article onto the word.
        GateCase{"Hebrew and + the + a known word", "uvb,cg", "en", L, "והנתבע", "he", Script::hebrew,
                 Rule::targetKnownProclitics},
        GateCase{"Hebrew with letters written on, typed right", "וכשהספר", "he", Script::hebrew, "ufavxpr",
                 "en", L, Rule::sourceKnownProclitics},
        GateCase{"Arabic and + in + the + a known word", "mfhg;jhf", "en", L, "وبالكتاب", "ar", Ar,
                 Rule::targetKnownProclitics},
        // Georgian and Armenian layouts are phonetic: a word typed right converts to a plausible
        // Latin spelling, so only a known word keeps it (the OCR word lists).
        GateCase{"Georgian inflected form typed right", "გამოყენების", "ka", G, "gamoyenebis", "en", L,
                 Rule::sourceKnown},
        GateCase{"Georgian inflected form typed on en", "gamoyenebis", "en", L, "გამოყენების", "ka", G,
                 Rule::targetKnown},
        // Known on both sides: the phrase around it decides, not the gate.
        GateCase{"Armenian loanword typed right", "կիլոգրամ", "hy", A, "kilogram", "en", L,
                 Rule::sourceKnown}));

// Words keyed on one layout and converted to the other by the real converter.
TEST(GateTest, ConversionsOfTheDefaultLayouts) {
    const KeyboardLayoutConverter converter = KeyboardLayoutConverter::defaultSet();
    const LayoutRef en = converter.findById("en");
    const LayoutRef ru = converter.findById("ru");
    ASSERT_TRUE(en && ru);
    struct Case {
        const char* typed;
        bool onEnglish;  // typed on en and converted to ru, or the reverse
        Rule expected;
    };
    const Case cases[] = {
        {"ghbdtn", true, Rule::targetKnown},       // привет
        {"Ghbdtn", true, Rule::targetKnown},       // Привет
        {"Ghbdtn,", true, Rule::targetNearKnown},  // the comma key is б: приветб
        {"rjvgm.nth", true, Rule::targetKnown},    // компьютер: the dot key is ю
        {"hello", true, Rule::sourceKnown},
        {"ntcnbhjdfybt", true, Rule::targetKnown},    // тестирование
        {"руддщ", false, Rule::targetKnown},          // hello
        {"руддщцщкдв", false, Rule::targetCompound},  // helloworld
        {"шыМфдшв", false, Rule::targetCamelCase},    // isValid
        {"ьз3здфнук", false, Rule::targetDigitName},  // mp3player
        {"цщкдвв", false, Rule::targetNearKnown},     // worldd
        {"ифтфтфы", false, Rule::targetKnown},        // bananas
        {"привет", false, Rule::sourceKnown},
        {"штвучюреьд", false, Rule::targetDottedName},   // index.html: ю is the dot key
        {"штвуч.реьд", false, Rule::targetImplausible},  // the dot typed as such stays a dot
    };
    for (const Case& c : cases) {
        const LayoutRef& from = c.onEnglish ? en : ru;
        const LayoutRef& to = c.onEnglish ? ru : en;
        const std::u16string source = u16(c.typed);
        const std::u16string target = converter.convert(source, *from, *to);
        EXPECT_EQ(WordPlausibility::gate(target, from->lang, from->script, source, to->lang, to->script),
                  c.expected)
            << c.typed << " -> " << runtime::utf16ToUtf8(target);
    }
}

TEST(GateTest, PersonalLexiconCompletesADottedName) {
    const std::u16string source = u16("щщщщщщщщщюреьд");
    const PersonalAllows allows = [](std::u16string_view w) { return w == u"vantorapp"; };
    EXPECT_EQ(WordPlausibility::gate(u"vantorapp.html", "ru", Script::cyrillic, source, "en", Script::latin,
                                     allows),
              Rule::targetDottedName);
    EXPECT_EQ(WordPlausibility::gate(u"vantorapp.html", "ru", Script::cyrillic, source, "en", Script::latin),
              Rule::foreignPunct);  // without it vantorapp is neither a word nor a compound
}

}  // namespace
}  // namespace vantor
