/*
 * Opens word data files through WordData and checks both sides of the contract: a bad or missing
 * file ends in a WordDataError naming its path, and a good one answers lookups. The refusal cases
 * are built in memory from the installed file, then written to a temporary folder and opened from
 * there. The later tests reach a language's tables by its number and query them directly, once
 * against the process-wide instance and once on a file of 70,000 words.
 */
#include "vantor/core/plausibility/word_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "test_support/temp_folder.h"
#include "vantor/core/plausibility/word_data_format.h"

namespace vantor {
namespace {

std::filesystem::path installedPath() {
    return MappedFile::programFolder() / WordData::kFileName;
}

// `bytes` with `value` written over its bytes at `offset`.
template <typename T>
std::string patched(std::string bytes, std::size_t offset, T value) {
    // The width written is that of T, so callers spell T out to match the field. Nothing checks
    // the range: offset plus that width must lie inside the bytes.
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return bytes;
}

// A damaged or foreign file is refused with a message that names the file; it never crashes.
TEST(WordDataTest, RefusesFilesThatAreNotWholeWordData) {
    const std::string good = testing::readBytes(installedPath());
    // The patches reach up to 96 bytes past the header unchecked, so a tiny installed file has to
    // stop the test here.
    ASSERT_GT(good.size(), 1000u);
    constexpr std::size_t entry0 = sizeof(word_data_format::Header);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"header only", good.substr(0, sizeof(word_data_format::Header))},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"other magic", "NOTWORDS" + good.substr(8)},
        {"other version", patched<std::uint32_t>(good, 8, word_data_format::kVersion + 1)},
        {"fewer languages", patched<std::uint32_t>(good, 12, 12)},
        {"languages out of order", patched<char>(good, entry0, 'x')},
        {"text past the end", patched<std::uint64_t>(good, entry0 + 8, good.size() + 8)},
        {"misaligned text", patched<std::uint64_t>(good, entry0 + 8, 17)},
        {"huge word count", patched<std::uint64_t>(good, entry0 + 8 + 5 * 16, std::uint64_t{1} << 40)},
        {"index of no power of two", patched<std::uint64_t>(good, entry0 + 8 + 2 * 16 + 8, 1000)},
    };
    testing::TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder.path() / "damaged.dat";
        testing::writeBytes(path, c.bytes);
        // Caught by hand because the message is checked too; an exception of another type escapes
        // and fails the test.
        try {
            WordData::open(path);
            ADD_FAILURE() << "opened";
        } catch (const WordDataError& error) {
            EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
        }
    }
}

TEST(WordDataTest, AMissingFileIsNamedInTheError) {
    testing::TempFolder folder;
    const auto path = folder.path() / WordData::kFileName;
    try {
        WordData::open(path);
        FAIL() << "opened";
    } catch (const WordDataError& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
}

// The mapped tables are the ones the process uses: a second mapping of the same file answers alike.
TEST(WordDataTest, ASecondMappingOfTheSameFileAnswersAlike) {
    const auto data = WordData::open(installedPath());
    EXPECT_EQ(data->fileSize(), std::filesystem::file_size(installedPath()));
    const LanguageTables* mine = data->language(1);
    const LanguageTables* shared = WordData::installed().language(1);
    ASSERT_NE(mine, nullptr);
    // Two distinct objects, or the comparisons below would hold a table against itself.
    ASSERT_NE(mine, shared);
    EXPECT_EQ(mine->wordCount(), shared->wordCount());
    EXPECT_EQ(mine->alphabet(), shared->alphabet());
    EXPECT_TRUE(mine->contains(u"привет"));
}

// More words than a 16-bit word number can tell apart: every one is found, by index and prefix.
TEST(WordDataTest, HoldsMoreThan65534WordsInOneLanguage) {
    const auto data = WordData::open(VANTOR_LARGE_WORD_DATA);
    const LanguageTables* en = data->language(0);
    ASSERT_NE(en, nullptr);
    ASSERT_EQ(en->wordCount(), 70000u);
    for (std::size_t w = 0; w < en->wordCount(); ++w) ASSERT_TRUE(en->contains(en->word(w))) << w;
    EXPECT_EQ(en->word(0), u"aaaa");
    // Counting from aaaa as 0: d is 3 * 17576, z 25 * 676, o 14 * 26 and h 7, which add up to
    // 69999. The words starting with dz begin at 69628, which leaves 372 of them.
    EXPECT_EQ(en->word(69999), u"dzoh");  // the 70,000th four-letter string
    EXPECT_FALSE(en->contains(u"dzoi"));
    EXPECT_EQ(en->prefixCount(u"dz", 1000), 372u);  // dzaa .. dzoh
    EXPECT_TRUE(en->hasTrigram(u'^', u'd', u'z'));
    EXPECT_FALSE(en->hasTrigram(u'^', u'e', u'a'));
    EXPECT_EQ(data->language(1)->wordCount(), 1u);
}

}  // namespace
}  // namespace vantor
