// Dead keys as a system's key translation composes them, read through a table that stands for
// the system: which bases a dead key takes, in which order, and what is left out.
#include "keyboard_layout_kit/dead_key_reader.h"

#include <gtest/gtest.h>

#include <map>

namespace vantor {
namespace {

using namespace std::string_view_literals;

// A tiny layout: position 0 is the dead key, 1..4 hold "a", "e", "1", "x" plain and "A", "E",
// "!", "x" shifted; the rest give nothing.
std::u16string row(std::u16string_view first) {
    std::u16string r(kKeyPositions, kNoChar);
    r.replace(0, first.size(), first);
    return r;
}

TEST(DeadKeyReader, BasesAreTheLettersThatComposeInRowOrderPlainFirst) {
    const std::u16string plain = row(u"\0ae1x"sv);
    const std::u16string shifted = row(u"\0AE!x"sv);
    // Tonos on position 0 plain; dialytika on position 0 shifted; a third dead key composes nothing.
    const std::map<std::pair<bool, char16_t>, char16_t> tonos{
        {{false, u'a'}, u'ά'}, {{false, u'e'}, u'έ'}, {{true, u'A'}, u'Ά'}, {{false, u'1'}, u'¹'}};
    const ComposeKeys compose = [&](KeyPlace dead, KeyPlace base) -> std::optional<char16_t> {
        if (dead.position != 0) return std::nullopt;
        const char16_t letter = (base.shift ? shifted : plain)[base.position];
        if (dead.shift)
            return letter == u'x' ? std::optional<char16_t>(u'x') : std::nullopt;  // itself: no letter
        const auto found = tonos.find({base.shift, letter});
        return found == tonos.end() ? std::nullopt : std::optional(found->second);
    };
    const auto keys = readDeadKeys(plain, shifted, {{0, false}, {0, true}, {4, false}}, compose);
    // The digit composes too, but only letters are bases; a dead key that gives a letter only
    // itself back makes nothing.
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], (DeadKey{0, false, u"aeA", u"άέΆ"}));
}

TEST(DeadKeyReader, NoDeadKeysNothingToAsk) {
    bool asked = false;
    const auto keys = readDeadKeys(row(u"ab"sv), row(u"AB"sv), {}, [&](KeyPlace, KeyPlace) {
        asked = true;
        return std::optional<char16_t>();
    });
    EXPECT_TRUE(keys.empty());
    EXPECT_FALSE(asked);
}

}  // namespace
}  // namespace vantor
