#include "vantor/core/judgement/phrase_context.h"

#include <gtest/gtest.h>

#include <set>

#include "keyboard_layout_kit/builtin_layouts.h"
#include "runtime/utf.h"

namespace vantor {
namespace {

using runtime::u16;

KeyboardLayoutConversion toLayout(const char* id, const char* text) {
    return KeyboardLayoutConversion{u16(text), nullptr, BuiltinLayouts::byId(id)};
}

TEST(PhraseContextTest, IgnoresTextsWithoutLettersAndKeepsFourWords) {
    PhraseContext context;
    context.push(u"123");
    context.push(u"...");
    EXPECT_TRUE(context.words().empty());
    for (const char* w : {"one", "two", "three", "four", "five"}) context.push(u16(w));
    ASSERT_EQ(context.words().size(), 4u);
    EXPECT_EQ(context.words().front().text, u"two");
    EXPECT_EQ(context.lastText(), u"five");
    context.pop();
    EXPECT_EQ(context.lastText(), u"four");
    context.reset();
    EXPECT_EQ(context.lastText(), std::nullopt);
    EXPECT_EQ(context.dominantScript(), std::nullopt);
    EXPECT_EQ(context.foreignRun(), 0);
}

// A number right after the last word is what the next word follows (385 կգ); it makes no script
// and is no word of the phrase.
TEST(PhraseContextTest, ANumberTypedAfterTheLastWord) {
    PhraseContext context;
    context.push(u16("առաջինն"));
    context.push(u"385");
    EXPECT_EQ(context.lastNumber(), u"385");
    EXPECT_EQ(context.lastText(), u16("առաջինն"));
    EXPECT_EQ(context.words().size(), 1u);
    EXPECT_EQ(context.scripts(), std::set<Script>{Script::armenian});
    context.pop();  // the last word goes, and the number after it
    EXPECT_EQ(context.lastNumber(), std::nullopt);
    EXPECT_TRUE(context.words().empty());
    context.push(u16("առաջինն"));
    context.push(u"447,5");
    context.push(u"—");  // only right after it
    EXPECT_EQ(context.lastNumber(), std::nullopt);
    context.push(u"447,5");
    context.push(u16("կգ"));
    EXPECT_EQ(context.lastNumber(), std::nullopt);
    for (const char* number : {"385", "447,5", "1.200"}) EXPECT_TRUE(PhraseContext::isNumber(u16(number)));
    for (const char* text : {"5-րդ", "12.", ",5", "—", ""}) EXPECT_FALSE(PhraseContext::isNumber(u16(text)));
}

TEST(PhraseContextTest, NeutralWords) {
    struct Case {
        const char* text;
        bool neutral;
    };
    const Case cases[] = {{"я", false},  {"a", false},   {"q", true},    {"x2", true}, {"snake_case", true},
                          {"...", true}, {"мир", false}, {"(я)", false}, {"", true}};
    for (const Case& c : cases) EXPECT_EQ(PhraseContext::isNeutral(u16(c.text)), c.neutral) << c.text;
}

TEST(PhraseContextTest, ShortWordsLeftAsTypedDoNotMixThePhrase) {
    PhraseContext context;
    for (const char* w : {"ζήτημα", "to", "me"}) context.push(u16(w));
    EXPECT_EQ(context.scripts(), std::set<Script>{Script::greek});
    context.converted(toLayout("el-mac", "με"), u"με");
    context.push(u"den");  // three letters count
    EXPECT_EQ(context.scripts(), (std::set<Script>{Script::greek, Script::latin}));
    context.reset();
    context.push(u"to");
    context.converted(toLayout("en", "to"), u"to");  // a converted short word counts
    EXPECT_EQ(context.scripts(), std::set<Script>{Script::latin});
}

TEST(PhraseContextTest, MajorityScriptBreaksTiesByFirstLetter) {
    EXPECT_EQ(PhraseContext::majorityScript(u"abвгд"), Script::cyrillic);
    EXPECT_EQ(PhraseContext::majorityScript(u"abвг"), Script::latin);
    EXPECT_EQ(PhraseContext::majorityScript(u"вгab"), Script::cyrillic);
    EXPECT_EQ(PhraseContext::majorityScript(u"42!"), std::nullopt);
}

TEST(PhraseContextTest, DominantScriptOfMixedWords) {
    PhraseContext context;
    for (const char* w : {"hello", "мир", "как"}) context.push(u16(w));
    EXPECT_EQ(context.dominantScript(), Script::cyrillic);
    EXPECT_EQ(context.foreignRun(), 0);
    EXPECT_EQ(context.scripts(), (std::set<Script>{Script::latin, Script::cyrillic}));
    EXPECT_EQ(context.lastScript(), Script::cyrillic);
}

TEST(PhraseContextTest, TieGoesToTheScriptThatReachedTheCountFirst) {
    PhraseContext context;
    for (const char* w : {"мир", "hello", "world", "дом"}) context.push(u16(w));
    EXPECT_EQ(context.dominantScript(), Script::latin);  // latin reached 2 before cyrillic did
}

TEST(PhraseContextTest, ShortForeignInsertionSwitchesBackToThePhrase) {
    auto layouts = BuiltinLayouts::defaultSet();
    PhraseContext context;
    for (const char* w : {"один", "два", "три", "ghbdtn"}) context.push(u16(w));
    context.converted(toLayout("en", "hello"), u"hello");
    EXPECT_TRUE(context.words().back().converted);
    EXPECT_EQ(context.words().back().language, "en");
    EXPECT_EQ(context.dominantScript(), Script::cyrillic);
    EXPECT_EQ(context.foreignRun(), 1);
    EXPECT_EQ(context.dominantLanguage(), std::nullopt);
    EXPECT_EQ(context.layoutAfterWord(BuiltinLayouts::byId("en"), layouts), BuiltinLayouts::byId("ru-mac"));
}

TEST(PhraseContextTest, ThreeForeignWordsKeepTheirLayout) {
    auto layouts = BuiltinLayouts::defaultSet();
    PhraseContext context;
    context.push(u"один");
    for (const char* w : {"one", "two", "three"}) {
        context.push(u16(w));
        context.converted(toLayout("en", w), u16(w));
    }
    EXPECT_EQ(context.dominantScript(), Script::cyrillic);
    EXPECT_EQ(context.foreignRun(), 3);
    EXPECT_EQ(context.layoutAfterWord(BuiltinLayouts::byId("en"), layouts), BuiltinLayouts::byId("en"));
}

TEST(PhraseContextTest, DominantLanguageComesFromConvertedWords) {
    auto layouts = BuiltinLayouts::defaultSet();
    PhraseContext context;
    context.push(u"ghbdtn");
    context.converted(toLayout("ru", "привет"), u"привет");
    EXPECT_EQ(context.dominantScript(), Script::cyrillic);  // only converted words: the latest one
    EXPECT_EQ(context.dominantLanguage(), "ru");
    EXPECT_EQ(context.dominantLayout(layouts), BuiltinLayouts::byId("ru-mac"));  // first with language ru
    EXPECT_EQ(context.layoutAfterWord(BuiltinLayouts::byId("ru"), layouts), BuiltinLayouts::byId("ru"));
}

TEST(PhraseContextTest, RestoreAndConvertedOnEmpty) {
    PhraseContext context;
    context.converted(toLayout("en", "x"), u"x");
    EXPECT_TRUE(context.words().empty());
    context.push(u"слово");
    auto saved = context.words();
    context.push(u"другое");
    context.restore(saved);
    EXPECT_EQ(context.words(), saved);
}

TEST(PhraseContextTest, ReplacementSwitchTarget) {
    LayoutRef en = BuiltinLayouts::byId("en");
    EXPECT_EQ(PhraseContext::replacementSwitchTargetFor(nullptr, Script::latin), nullptr);
    EXPECT_EQ(PhraseContext::replacementSwitchTargetFor(en, Script::cyrillic), nullptr);
    EXPECT_EQ(PhraseContext::replacementSwitchTargetFor(en, Script::latin), en);
    EXPECT_EQ(PhraseContext::replacementSwitchTargetFor(en, std::nullopt), en);
    PhraseContext context;
    context.push(u"мир");
    EXPECT_EQ(context.replacementSwitchTarget(en), nullptr);
}

}  // namespace
}  // namespace vantor
