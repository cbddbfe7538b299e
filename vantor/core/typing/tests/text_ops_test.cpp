#include "vantor/core/typing/text_ops.h"

#include <gtest/gtest.h>

#include "runtime/utf.h"

namespace vantor {
namespace {

using runtime::utf16ToUtf8;

struct Case {
    std::u16string in;
    std::u16string out;
};

TEST(TextOps, TranslitLatinToCyrillic) {
    const Case cases[] = {
        {u"Shchuka", u"Щука"},
        {u"Xerox", u"КСерокс"},  // a capital X gives both letters in capitals
        {u"privet", u"привет"},
        {u"SHCHUKA", u"ЩУКА"},
        {u"schastye", u"щастые"},
        {u"Sh", u"Ш"},
        {u"SH", u"Ш"},
        {u"sH", u"ш"},  // only the first character decides
        {u"zhuk yozh", u"жук ёж"},
        {u"jolka", u"ёлка"},
        {u"yulia", u"юлиа"},
        {u"kh tsar", u"х цар"},
        {u"qwx", u"квкс"},
        {u"shc", u"шц"},  // no four-letter hit, then sh + c
        {u"a1-b!", u"а1-б!"},
        {u"", u""},
        {u"\u212A", u"К"},  // the Kelvin sign lower-cases to k
        {u"café", u"цафé"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf16ToUtf8(TextOps::translit(c.in)), utf16ToUtf8(c.out)) << utf16ToUtf8(c.in);
}

TEST(TextOps, TranslitCyrillicToLatin) {
    const Case cases[] = {
        {u"Щука", u"Shchuka"},
        {u"ЩУКА", u"SHCHUKA"},
        {u"объём", u"obyom"},
        {u"ОБЪЁМ", u"OBYOM"},
        {u"Ёж", u"Yozh"},
        {u"ЁЖ", u"YOZH"},
        {u"Щ", u"Shch"},      // no neighbour with case
        {u"1Щ.", u"1Shch."},  // neighbours without case do not count
        {u"-ЩИ", u"-SHCHI"},  // the next character decides when the previous has no case
        {u"aЩ", u"aShch"},    // a small previous letter of any script decides
        {u"ЖЖ", u"ZHZH"},
        {u"Жж", u"Zhzh"},
        {u"привет, мир", u"privet, mir"},
        {u"ПРИВЕТ", u"PRIVET"},
        {u"съесть", u"sest"},
        {u"Ь", u""},
        {u"hello мир", u"hello mir"},  // Latin stays as it is
        {u"Україна", u"Ukraїna"},      // letters outside а..я stay
        {u"ї", u"ї"},                  // no letter of а..я: read as Latin, and ї is no key of that table
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf16ToUtf8(TextOps::translit(c.in)), utf16ToUtf8(c.out)) << utf16ToUtf8(c.in);
}

TEST(TextOps, UpperAndLowerUseFullUnicodeRules) {
    EXPECT_EQ(TextOps::upper(u"straße ёж"), u"STRASSE ЁЖ");
    EXPECT_EQ(TextOps::lower(u"ПРИВЕТ World"), u"привет world");
    EXPECT_EQ(TextOps::lower(u"ΟΔΟΣ"), u"οδος");  // final sigma
    EXPECT_EQ(TextOps::upper(u""), u"");
}

TEST(TextOps, ByName) {
    ASSERT_TRUE(TextOps::byName("upper"));
    EXPECT_EQ((*TextOps::byName("upper"))(u"ab"), u"AB");
    EXPECT_EQ((*TextOps::byName("lower"))(u"AB"), u"ab");
    EXPECT_EQ((*TextOps::byName("translit"))(u"ab"), u"аб");
    EXPECT_FALSE(TextOps::byName("Upper"));
    EXPECT_FALSE(TextOps::byName(""));
}

TEST(TextOps, ArbitraryInputNeverBreaks) {
    const std::u16string lone(1, char16_t(0xD800));
    const std::u16string lowLone(1, char16_t(0xDFFF));
    EXPECT_EQ(TextOps::translit(lone + u"sh" + lowLone), lone + u"ш" + lowLone);
    EXPECT_EQ(TextOps::translit(lone + u"Щ" + lowLone), lone + u"Shch" + lowLone);
    EXPECT_EQ(TextOps::translit(std::u16string{u'\0', u'\x01', u's', u'h'}),
              (std::u16string{u'\0', u'\x01', u'ш'}));
    EXPECT_EQ(TextOps::upper(lone), lone);

    std::u16string big;
    for (int i = 0; i < 20 * 1024; ++i) big += u"Shch ";
    const std::u16string cyr = TextOps::translit(big);
    EXPECT_EQ(cyr.size(), big.size() / 5 * 2);
    EXPECT_EQ(TextOps::translit(cyr), [&] {
        std::u16string expected;
        for (int i = 0; i < 20 * 1024; ++i) expected += u"Shch ";
        return expected;
    }());
}

}  // namespace
}  // namespace vantor
