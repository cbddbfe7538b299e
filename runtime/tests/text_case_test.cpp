/*
 * Checks case mapping of UTF-16 strings beyond ASCII, including results that change length or
 * depend on position, and the tests for single code points.
 */
#include "runtime/text_case.h"

#include <gtest/gtest.h>

namespace runtime {
namespace {

TEST(TextCase, FullUnicodeMapping) {
    EXPECT_EQ(toLower(u"ПРИВЕТ World"), u"привет world");
    EXPECT_EQ(toUpper(u"straße"), u"STRASSE");                        // one-to-many mapping needs ICU
    EXPECT_EQ(toLower(u"ΣΟΦΟΣ"), u"\u03C3\u03BF\u03C6\u03BF\u03C2");  // final sigma
    EXPECT_EQ(toUpper(u"ёж"), u"ЁЖ");
}

TEST(TextCase, CodePointTests) {
    EXPECT_TRUE(hasCase(U'я'));
    EXPECT_FALSE(hasCase(U'5'));
    // Being a letter is not enough: Hebrew has no upper and lower forms.
    EXPECT_FALSE(hasCase(U'ש'));
    EXPECT_TRUE(isUpperCase(U'Щ'));
    EXPECT_EQ(lowerOf(U'Ё'), U'ё');
}

}  // namespace
}  // namespace runtime
