#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "test_support/temp_folder.h"
#include "vantor/services/app_log/folder_opener.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;

// A stand-in for xdg-open that writes how many arguments it got, and the first, next to itself.
fs::path writeRecordingOpener(const fs::path& dir) {
    const fs::path script = dir / "recording-opener";
    testing::writeBytes(script,
                        "#!/bin/sh\n"
                        "printf '%s\\n' \"$#\" \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n");
    fs::permissions(script, fs::perms::owner_all);
    return script;
}

std::optional<std::string> waitForFile(const fs::path& file) {
    // Waits for the child, not a measure of speed: generous, and over as soon as it is there.
    for (int i = 0; i < 1000; ++i) {
        if (fs::exists(file)) return testing::readBytes(file);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

TEST(SystemFolderOpenerTest, FolderReachesTheProgramAsOneUntouchedArgument) {
    testing::TempFolder temp;
    const fs::path script = writeRecordingOpener(temp.path());
    const fs::path folders[] = {
        temp.path() / "my logs",
        temp.path() / "x; touch pwned1 && echo $(touch pwned2) `touch pwned3` | cat 'q' \"d\" * >y",
    };
    for (const fs::path& folder : folders) {
        SCOPED_TRACE(folder.string());
        fs::remove(script.string() + ".out");
        fs::create_directories(folder);

        ASSERT_TRUE(SystemFolderOpener(script.string()).reveal(folder));

        EXPECT_EQ(waitForFile(script.string() + ".out"), "1\n" + folder.string() + "\n");
    }
    for (const char* name : {"pwned1", "pwned2", "pwned3"}) {
        EXPECT_FALSE(fs::exists(temp.path() / name));
        EXPECT_FALSE(fs::exists(fs::current_path() / name));
    }
}

TEST(SystemFolderOpenerTest, RelativeFolderIsPassedAbsoluteSoItIsNeverAnOption) {
    testing::TempFolder temp;
    const fs::path script = writeRecordingOpener(temp.path());
    ASSERT_TRUE(SystemFolderOpener(script.string()).reveal("-n"));
    EXPECT_EQ(waitForFile(script.string() + ".out"), "1\n" + (fs::current_path() / "-n").string() + "\n");
}

TEST(SystemFolderOpenerTest, MissingProgramIsAFailure) {
    testing::TempFolder temp;
    EXPECT_FALSE(SystemFolderOpener((temp.path() / "no-such-opener").string()).reveal(temp.path()));
    EXPECT_FALSE(SystemFolderOpener("vantor-no-such-opener-on-path").reveal(temp.path()));
}

}  // namespace
}  // namespace vantor
