/*
 * Checks two housekeeping steps on real files in temporary folders. The purge deletes old journals
 * once and leaves a marker that stops later purges; the tests run it on a filled folder, a missing
 * one and one that cannot be created. The other step moves a journal of the older format aside,
 * judged by a table of file contents.
 */
#include "app_log_kit/journal_folder.h"

#include <gtest/gtest.h>

#include "test_support/temp_folder.h"

namespace vantor {
namespace {

TEST(JournalFolder, PurgeDeletesEveryJournalOnceThenLeavesAMarker) {
    testing::TempFolder folder;
    for (const char* name :
         {"vantor.log", "vantor.log.1", "vantor_host_capture.txt", "other.log", "Vantor.log"})
        folder.write(name, "old typed text");
    // The name looks like a journal's, but it is a folder and must stay.
    std::filesystem::create_directory(folder.path() / "vantor.d");
    std::error_code noLinks;  // creating links may need rights this user lacks (Windows)
    // The link also has a journal-like name; neither it nor its target may be deleted.
    std::filesystem::create_symlink(folder.path() / "other.log", folder.path() / "vantor.link", noLinks);

    // Where names ignore case (Windows), "Vantor.log" was written over "vantor.log".
    const bool namesKeepCase = !std::filesystem::exists(folder.path() / "VANTOR.LOG.1");

    auto outcome = JournalFolder::purgeTypedTextEra(folder.path());
    EXPECT_TRUE(outcome.succeeded());
    // The count is three on both kinds of file system: where names ignore case, "Vantor.log" and
    // "vantor.log" are one file.
    EXPECT_EQ(outcome.deleted, 3);
    for (const char* gone : {"vantor.log", "vantor.log.1", "vantor_host_capture.txt"})
        EXPECT_FALSE(folder.exists(gone));
    for (const char* kept : {"other.log", "vantor.d", ".no_typed_text"})
        EXPECT_TRUE(folder.exists(kept)) << kept;
    if (namesKeepCase) {
        EXPECT_TRUE(folder.exists("Vantor.log"));
    }
    // The link is checked only if it could be created.
    if (!noLinks) {
        EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "vantor.link"));
    }
    EXPECT_EQ(folder.read(".no_typed_text"), "");

    // The marker is in place now, so a journal written after the purge survives a second call.
    folder.write("vantor.log", "new journal");
    EXPECT_EQ(JournalFolder::purgeTypedTextEra(folder.path()).deleted, 0);
    EXPECT_EQ(folder.read("vantor.log"), "new journal");
}

TEST(JournalFolder, PurgeCreatesAMissingFolder) {
    testing::TempFolder folder;
    // Two levels are missing, so parent folders have to be created as well.
    auto logs = folder.path() / "a" / "logs";
    auto outcome = JournalFolder::purgeTypedTextEra(logs);
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_TRUE(std::filesystem::exists(logs / ".no_typed_text"));
}

TEST(JournalFolder, PurgeReportsAFolderItCannotCreate) {
    testing::TempFolder folder;
    // A regular file stands where a parent folder is needed, so the folder cannot be created.
    folder.write("file", "x");
    auto outcome = JournalFolder::purgeTypedTextEra(folder.path() / "file" / "logs");
    EXPECT_FALSE(outcome.succeeded());
}

TEST(JournalFolder, OnlyAJournalOfTheOlderFormatIsRetired) {
    const struct {
        std::string content;
        bool retired;
    } cases[] = {
        {"[LF] | 9:05:07 12ms | idle\nmore", true},
        {"no tab at all", true},
        {"2026-01-02T03:04:05\tinfo\tapp\tx\n", false},
        {"\nsecond line without tab", false},
        {"", false},
        {std::string(600, 'a') + "\tlate tab", true},  // only the first 512 bytes are looked at
    };
    // A journal is retired when its first line is not empty and shows no tab within the first 512
    // bytes. In the last case the tab comes after 600 characters, too late to count.
    for (const auto& c : cases) {
        testing::TempFolder folder;
        folder.write("vantor.log", c.content);
        folder.write("vantor.log.1", "older retired");
        // The result is false whether or not the file was moved, so the files themselves have to
        // be checked.
        EXPECT_FALSE(JournalFolder::retireLegacyFile(folder.path()));
        EXPECT_EQ(folder.exists("vantor.log"), !c.retired) << c.content;
        // Retiring replaces an existing "vantor.log.1"; otherwise that file keeps its content.
        EXPECT_EQ(folder.read("vantor.log.1"), c.retired ? c.content : "older retired") << c.content;
    }
    testing::TempFolder empty;
    EXPECT_FALSE(JournalFolder::retireLegacyFile(empty.path()));
}

}  // namespace
}  // namespace vantor
