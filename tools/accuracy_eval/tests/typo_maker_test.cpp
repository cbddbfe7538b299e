/*
 * Checks typos made in three ways: with the kind, place and pick fixed, with a neighbouring key
 * chosen by a running pick, and with a seeded random generator. The first compares exact text, the
 * second a set of allowed letters, and the third only that runs repeat for a seed and differ
 * between two seeds.
 */
#include "tools/accuracy_eval/typo_maker.h"

#include <gtest/gtest.h>

#include <set>

#include "keyboard_layout_kit/builtin_layouts.h"
#include "runtime/utf.h"

namespace vantor::accuracy {
namespace {

using runtime::u16;

TEST(TypoMaker, EachKindAtAPlace) {
    const LayoutRef en = BuiltinLayouts::byId("en");
    const LayoutRef ru = BuiltinLayouts::byId("ru");
    const struct {
        const char* word;
        TypoKind kind;
        std::size_t index;
        // A reference to en or ru above, which must therefore outlive the table.
        const LayoutRef& layout;
        std::size_t pick;
        const char* typed;  // nullptr: no typo of that kind there
    } cases[] = {
        {"word", TypoKind::swap, 1, en, 0, "wrod"},
        {"word", TypoKind::drop, 3, en, 0, "wor"},
        {"word", TypoKind::doubled, 0, en, 0, "wword"},
        {"(Word),", TypoKind::swap, 0, en, 0, "(oWrd),"},  // edges stay, case travels with the letter
        {"слово", TypoKind::drop, 0, ru, 0, "лово"},
        {"word", TypoKind::swap, 3, en, 0, nullptr},   // nothing after the last letter
        {"book", TypoKind::swap, 1, en, 0, nullptr},   // two equal letters: no change
        {"wor", TypoKind::drop, 0, en, 0, nullptr},    // too short for the typo fixer
        {"wo-rd", TypoKind::drop, 0, en, 0, nullptr},  // not all letters
        {"word", TypoKind::swap, 9, en, 0, nullptr},   // past the end
    };
    for (const auto& c : cases) {
        const auto typed = TypoMaker::apply(u16(c.word), c.kind, c.index, *c.layout, c.pick);
        if (!c.typed) {
            EXPECT_FALSE(typed) << c.word << " " << TypoMaker::name(c.kind);
            continue;
        }
        ASSERT_TRUE(typed) << c.word << " " << TypoMaker::name(c.kind);
        EXPECT_EQ(runtime::utf16ToUtf8(*typed), c.typed) << TypoMaker::name(c.kind);
    }
}

TEST(TypoMaker, ANeighbourIsAKeyBesideInTheSameCase) {
    const LayoutRef en = BuiltinLayouts::byId("en");
    std::set<std::string> seen;
    // Eight picks are more than the six keys listed below, and each must still give a typo, so a
    // pick past the last neighbour has to be accepted.
    for (std::size_t pick = 0; pick < 8; ++pick) {
        const auto typed = TypoMaker::apply(u"Sun", TypoKind::neighbour, 0, *en, pick);
        EXPECT_FALSE(typed) << "three letters";
        const auto word = TypoMaker::apply(u"Sunny", TypoKind::neighbour, 0, *en, pick);
        ASSERT_TRUE(word);
        seen.insert(runtime::utf16ToUtf8(*word));
    }
    // S sits between A and D, under W and E, over Z and X.
    for (const std::string& word : seen) {
        EXPECT_EQ(word.substr(1), "unny");
        EXPECT_NE(std::string("AWEDXZ").find(word[0]), std::string::npos) << word;
    }
    // Several different results show that the pick really chooses the key.
    EXPECT_GE(seen.size(), 3u);
}

TEST(TypoMaker, TheSameSeedGivesTheSameTypos) {
    const LayoutRef en = BuiltinLayouts::byId("en");
    auto run = [&](std::uint32_t seed) {
        // Each run starts its own generator, and the four words draw from it in turn, so their
        // order is part of the result.
        std::mt19937 random(seed);
        std::vector<std::u16string> out;
        for (const char16_t* word : {u"keyboard", u"layout", u"spelling", u"correct"})
            out.push_back(TypoMaker::introduce(word, *en, random).value_or(Typo{}).typed);
        return out;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
    // A word that got no typo would appear as empty text through the default Typo, so this also
    // shows that seed 7 changes all four words.
    for (const std::u16string& typed : run(7)) EXPECT_FALSE(typed.empty());
}

}  // namespace
}  // namespace vantor::accuracy
