#include "runtime/atomic_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support/temp_folder.h"

namespace runtime {
namespace {

using vantor::testing::readBytes;
using vantor::testing::TempFolder;
using vantor::testing::writeBytes;

// Names in the folder other than `keep`: temporary files a write left behind.
std::vector<std::string> strayFiles(const TempFolder& folder, const std::string& keep) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().filename() != keep) names.push_back(entry.path().filename().string());
    return names;
}

TEST(AtomicFile, ReplacesContentAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const auto target = folder / "file.json";
    writeBytes(target, "old content that is longer than the new one");
    ASSERT_FALSE(replaceFileAtomically(target, "new"));
    EXPECT_EQ(readBytes(target), "new");
    EXPECT_EQ(strayFiles(folder, "file.json"), std::vector<std::string>{});
    ASSERT_FALSE(replaceFileAtomically(folder / "created.json", std::string(3, '\0')));
    EXPECT_EQ(readBytes(folder / "created.json"), std::string(3, '\0'));
}

TEST(AtomicFile, FailureLeavesTheTargetUntouched) {
    TempFolder folder;
    // The target is a non-empty folder: the rename must fail, and nothing may be lost.
    const auto target = folder / "busy";
    std::filesystem::create_directory(target);
    writeBytes(target / "inner", "keep");
    EXPECT_TRUE(replaceFileAtomically(target, "new"));
    EXPECT_EQ(readBytes(target / "inner"), "keep");
    EXPECT_EQ(strayFiles(folder, "busy"), std::vector<std::string>{});
    // A missing folder: the temporary file cannot be created, and the cause says why.
    EXPECT_EQ(replaceFileAtomically(folder / "missing" / "file", "x"), std::errc::no_such_file_or_directory);
}

TEST(AtomicFile, ReadWholeFile) {
    TempFolder folder;
    std::string big(300 * 1024, 'a');
    big[1] = '\0';
    writeBytes(folder / "big", big);
    EXPECT_EQ(readWholeFile(folder / "big"), big);
    writeBytes(folder / "empty", "");
    EXPECT_EQ(readWholeFile(folder / "empty"), "");
    EXPECT_EQ(readWholeFile(folder / "absent"), std::nullopt);
    EXPECT_EQ(readWholeFile(folder.path()), std::nullopt);
}

}  // namespace
}  // namespace runtime
