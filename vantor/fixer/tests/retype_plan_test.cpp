#include "vantor/fixer/retype_plan.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(RetypePlanner, KeepsTheCommonBeginningAndErasesWholeCodePoints) {
    const struct {
        std::u16string old;
        std::u16string replacement;
        int extra;
        std::optional<RetypePlan> plan;
    } cases[] = {
        {u"ghbdtn", u"привет ", 1, RetypePlan{0, 7, u"привет "}},
        {u"ghbdtn", u"привет", 0, RetypePlan{0, 6, u"привет"}},
        {u"Vjcrdf", u"Москва", 0, RetypePlan{0, 6, u"Москва"}},
        {u"(ghbdtn)", u"(привет)", 0, RetypePlan{1, 7, u"привет)"}},
        {u"abc", u"abc", 0, RetypePlan{3, 0, u""}},
        // An emoji is one press in the editors we type into, not two.
        {u"ok😀ghb", u"ok😀при", 0, RetypePlan{4, 3, u"при"}},
        {u"x😀", u"y😀", 0, RetypePlan{0, 2, u"y😀"}},
        // Never keep half of a surrogate pair.
        {u"\U0001F600", u"\U0001F601", 0, RetypePlan{0, 1, u"\U0001F601"}},
        // A character of several code points: editors disagree on its presses; no edit.
        {u"ghb👍🏽", u"при👍🏽", 0, std::nullopt},
        {u"ghb🇷🇺", u"при", 0, std::nullopt},
        // Letters with combining marks are erased a code point at a time.
        {u"ที่", u"abc", 0, RetypePlan{0, 3, u"abc"}},
    };
    for (const auto& c : cases) EXPECT_EQ(RetypePlanner::plan(c.old, c.replacement, c.extra), c.plan);
}

}  // namespace
}  // namespace vantor
