#include "vantor/core/judgement/personal_lexicon.h"

#include <gtest/gtest.h>

#include "keyboard_layout_kit/builtin_layouts.h"
#include "runtime/utf.h"

namespace vantor {
namespace {

using runtime::u16;

std::vector<std::u16string> words(std::initializer_list<const char*> list) {
    std::vector<std::u16string> out;
    for (const char* w : list) out.push_back(u16(w));
    return out;
}

class PersonalLexiconTest : public testing::Test {
protected:
    KeyboardLayoutConverter converter = KeyboardLayoutConverter::defaultSet();
    std::vector<std::u16string> blocked;
    std::vector<std::u16string> allowed;
    std::unordered_set<std::u16string> rejected;

    PersonalLexicon lexicon(const KeyboardLayoutConverter& c) {
        return PersonalLexicon([this] { return blocked; }, [this] { return allowed; },
                               [this] { return rejected; }, c);
    }
};

TEST_F(PersonalLexiconTest, MatchesRussianFormsAndEnglishKeysLoosely) {
    blocked = words({"работа", "hf,jnf"});
    allowed = words({"ran"});
    PersonalLexicon lex = lexicon(converter);
    struct Case {
        const char* word;
        bool blocks;
        bool allows;
    };
    const Case cases[] = {
        {"Работы", true, false},                              // lower-cased, same lemma
        {"работе", true, false},                              //
        {"работник", false, false}, {"hf,jns", true, false},  // the keys of работы on the English layout
        {"HF,JNS", true, false},                              // lower-cased first
        {"кфт", false, false},   // Russian never matches a non-Russian entry loosely
        {"ran", false, true},    // exact
        {"rans", false, false},  // stems of three letters never match loosely
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lex.blocks(u16(c.word)), c.blocks) << c.word;
        EXPECT_EQ(lex.allows(u16(c.word)), c.allows) << c.word;
        EXPECT_EQ(lex.knows(u16(c.word)), c.blocks || c.allows) << c.word;
    }
}

TEST_F(PersonalLexiconTest, EnglishKeysNeedBothAnEnglishAndARussianLayout) {
    blocked = words({"hf,jnf"});
    KeyboardLayoutConverter noRussian({BuiltinLayouts::byId("en"), BuiltinLayouts::byId("uk-mac")});
    EXPECT_TRUE(lexicon(converter).blocks(u"hf,jns"));
    EXPECT_FALSE(lexicon(noRussian).blocks(u"hf,jns"));
    EXPECT_TRUE(lexicon(noRussian).blocks(u"hf,jnf"));  // exact still matches
}

TEST_F(PersonalLexiconTest, FieldRejectionsBlockUntilCleared) {
    PersonalLexicon lex = lexicon(converter);
    EXPECT_FALSE(lex.blocks(u"ghbdtn"));
    rejected.insert(u"ghbdtn");
    EXPECT_TRUE(lex.blocks(u"ghbdtn"));
    EXPECT_EQ(lex.blockedWords(), words({"ghbdtn"}));
    rejected.clear();
    EXPECT_FALSE(lex.blocks(u"ghbdtn"));
}

TEST_F(PersonalLexiconTest, Prefixes) {
    allowed = words({"abc", "x"});
    blocked = words({"привет"});
    PersonalLexicon lex = lexicon(converter);
    struct Case {
        const char* prefix;
        bool touches;
        bool allowsPrefix;
    };
    const Case cases[] = {
        {"ab", true, true},     // the word continues the prefix
        {"AB", true, true},     // lower-cased
        {"abcd", true, false},  // the prefix contains a word of 3 letters
        {"xa", false, false},   // one-letter words guard only their continuations
        {"x", true, true},      //
        {"при", true, false},   // an exception continues it
        {"приветик", true, false}, {"zz", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lex.touchesPrefix(u16(c.prefix)), c.touches) << c.prefix;
        EXPECT_EQ(lex.allowsPrefix(u16(c.prefix)), c.allowsPrefix) << c.prefix;
    }
}

TEST(PersonalLexiconLearnableTest, Words) {
    struct Case {
        const char* word;
        bool learnable;
    };
    const Case cases[] = {
        {"it", false},         {"don't", true}, {"e-mail2", false}, {"wordслово", false}, {"привет", true},
        {"rock'n'roll", true}, {"donʼt", true}, {"a.b.c", false},   {"---", false},       {"", false}};
    for (const Case& c : cases) EXPECT_EQ(PersonalLexicon::learnable(u16(c.word)), c.learnable) << c.word;
}

}  // namespace
}  // namespace vantor
