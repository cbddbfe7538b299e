/*
 * Checks how a damaged preferences file is detected and replaced before use. prefsFileDamage names
 * what is wrong with the bytes, and guardPrefsFile acts on it: a good file is copied to .bak,
 * while a damaged one is moved to .broken and replaced from .bak if that copy is usable. The
 * result is nullopt when nothing had to be repaired, otherwise a PrefsFileRepair that says what
 * was done. The tests work on real files, each in its own temporary folder.
 */
#include "vantor/settings/prefs_file_guard.h"

#include <gtest/gtest.h>

#include "test_support/temp_folder.h"

namespace vantor {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// Two damage cases append bytes to this text, so a complete object followed by anything extra must
// be rejected as a whole.
const std::string kGood = R"({"vantor.fix_typos":false})";

struct DamageCase {
    // This becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string bytes;
    const char* reason;
};

// Both TEST_P bodies below run once for each of the ten cases, with and without a backup.
class PrefsFileGuardDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PrefsFileGuardDamage, MovesTheFileAsideAndRestoresTheGoodCopy) {
    const DamageCase& c = GetParam();
    // The reason is checked on the bytes alone first, which separates a wrong verdict from a
    // mistake in handling the files.
    EXPECT_EQ(prefsFileDamage(c.bytes), c.reason);

    TempFolder folder;
    const auto file = folder / "prefs.json";
    writeBytes(file, c.bytes);
    writeBytes(folder / "prefs.json.bak", kGood);
    const auto repair = guardPrefsFile(file);
    ASSERT_TRUE(repair);
    // The last two fields are restored and movedAside, in that order. The size is that of the
    // damaged bytes, not of the copy put in their place.
    EXPECT_EQ(*repair, (PrefsFileRepair{c.bytes.size(), c.reason, true, true}));
    EXPECT_EQ(readBytes(file), kGood);
    EXPECT_EQ(readBytes(folder / "prefs.json.broken"), c.bytes);  // kept for inspection
    // The backup is copied rather than moved, so it is still there if the file is damaged again.
    EXPECT_EQ(readBytes(folder / "prefs.json.bak"), kGood);
}

TEST_P(PrefsFileGuardDamage, WithoutAGoodCopyTheStoreStartsEmpty) {
    const DamageCase& c = GetParam();
    TempFolder folder;
    const auto file = folder / "prefs.json";
    writeBytes(file, c.bytes);
    const auto repair = guardPrefsFile(file);
    ASSERT_TRUE(repair);
    EXPECT_EQ(*repair, (PrefsFileRepair{c.bytes.size(), c.reason, false, true}));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.bak"));  // damage is never backed up
}

// The more specific reason wins: zero bytes and blank text are not JSON either, yet they get their
// own reasons. C0 AF is an overlong form that UTF-8 forbids, and E9 starts a sequence that the
// quote after it breaks off. C2 A0 and E3 80 80 are valid UTF-8 for Unicode spaces, so they count
// as whitespace. 42 parses as JSON but is not an object.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsFileGuardDamage,
    ::testing::Values(DamageCase{"AllZeros", std::string(512, '\0'), "all zero bytes"},
                      DamageCase{"NotUtf8", "{\"vantor.a\":\"\xC0\xAF\"}", "not UTF-8"},
                      DamageCase{"Latin1", "{\"vantor.a\":\"caf\xE9\"}", "not UTF-8"},
                      DamageCase{"WhitespaceOnly", " \n\t\r\n ", "whitespace only"},
                      DamageCase{"UnicodeSpacesOnly", "\xC2\xA0\xE3\x80\x80", "whitespace only"},
                      DamageCase{"Truncated", R"({"vantor.fix_typos":fal)", "not JSON"},
                      DamageCase{"TrailingGarbage", kGood + "}", "not JSON"},
                      DamageCase{"ZerosAfterJson", kGood + std::string(8, '\0'), "not JSON"},
                      DamageCase{"JsonArray", "[1,2,3]", "not a JSON object"},
                      DamageCase{"JsonNumber", "42", "not a JSON object"}),
    [](const auto& info) { return info.param.name; });

TEST(PrefsFileGuard, DamagedOrEmptyBackupIsNotRestored) {
    // A backup has to pass as a JSON object itself, so an array is refused although it parses. The
    // folder is made anew in each pass so that no .broken file carries over.
    for (const std::string& backup : {std::string(), std::string(16, '\0'), std::string("[]")}) {
        TempFolder folder;
        const auto file = folder / "prefs.json";
        writeBytes(file, "{");
        writeBytes(folder / "prefs.json.bak", backup);
        const auto repair = guardPrefsFile(file);
        ASSERT_TRUE(repair);
        EXPECT_TRUE(repair->movedAside);
        EXPECT_FALSE(repair->restored);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST(PrefsFileGuard, AGoodFileRefreshesItsBackup) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    const auto backup = folder / "prefs.json.bak";
    writeBytes(file, kGood);
    EXPECT_EQ(guardPrefsFile(file), std::nullopt);
    EXPECT_EQ(readBytes(backup), kGood);

    const std::string newer = R"({"vantor.fix_typos":true})";
    writeBytes(file, newer);
    EXPECT_EQ(guardPrefsFile(file), std::nullopt);
    // Each good check overwrites the backup, so it holds the newest good content and not the
    // first.
    EXPECT_EQ(readBytes(backup), newer);
    EXPECT_EQ(readBytes(file), newer);
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.bak.tmp"));
}

TEST(PrefsFileGuard, MissingOrEmptyFileIsLeftAlone) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    EXPECT_EQ(guardPrefsFile(file), std::nullopt);
    writeBytes(file, "");
    writeBytes(folder / "prefs.json.bak", kGood);
    // An empty file does not count as damage: it stays empty and is not replaced, even with a good
    // backup beside it.
    EXPECT_EQ(guardPrefsFile(file), std::nullopt);
    EXPECT_EQ(readBytes(file), "");
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.broken"));
    // An empty path is accepted and gives nullopt.
    EXPECT_EQ(guardPrefsFile(std::filesystem::path()), std::nullopt);
}

TEST(PrefsFileGuard, AFileThatCannotBeMovedAsideIsReported) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    writeBytes(file, "{");
    // ".broken" is a non-empty folder, so the rename fails; the file itself is then deleted.
    std::filesystem::create_directory(folder / "prefs.json.broken");
    writeBytes(folder / "prefs.json.broken" / "x", "x");
    const auto repair = guardPrefsFile(file);
    ASSERT_TRUE(repair);
    // movedAside is also true when the file was deleted instead of renamed, so it means that the
    // path is free, not that a .broken copy exists.
    EXPECT_TRUE(repair->movedAside);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(PrefsFileRepair, Text) {
    // The ending depends on both flags: restored picks the first text, moved aside without a
    // restore the second, and neither the third.
    EXPECT_EQ((PrefsFileRepair{512, "all zero bytes", true, true}).text(),
              "settings file unreadable (512 bytes, all zero bytes): restored from the last good copy");
    EXPECT_EQ((PrefsFileRepair{3, "not JSON", false, true}).text(),
              "settings file unreadable (3 bytes, not JSON): no good copy, starting with defaults");
    EXPECT_EQ((PrefsFileRepair{3, "not UTF-8", false, false}).text(),
              "settings file unreadable (3 bytes, not UTF-8): could not be moved aside");
}

}  // namespace
}  // namespace vantor
