/*
 * Runs the atomic replace and the whole-file read against real files in a temporary folder.
 * Failures are provoked by the shape of the folder tree, such as a folder in the target's place,
 * so no file calls need to be faked.
 */
#include "vantor/settings/store/atomic_file.h"

#include <gtest/gtest.h>

#include "test_support/temp_folder.h"

namespace vantor {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

TEST(AtomicFile, ReplacesContentAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const auto target = folder / "file.json";
    // The old content is longer, so any of its bytes left behind would break the comparison.
    writeBytes(target, "old content that is longer than the new one");
    ASSERT_TRUE(replaceFileAtomically(target, "new"));
    EXPECT_EQ(readBytes(target), "new");
    EXPECT_FALSE(std::filesystem::exists(folder / "file.json.tmp"));
    // The target does not exist yet, and zero bytes must be written by length, not treated as the
    // end of a string.
    ASSERT_TRUE(replaceFileAtomically(folder / "created.json", std::string(3, '\0')));
    EXPECT_EQ(readBytes(folder / "created.json"), std::string(3, '\0'));
}

TEST(AtomicFile, FailureLeavesTheTargetUntouched) {
    TempFolder folder;
    // The target is a non-empty folder: the rename must fail, and nothing may be lost.
    const auto target = folder / "busy";
    std::filesystem::create_directory(target);
    writeBytes(target / "inner", "keep");
    EXPECT_FALSE(replaceFileAtomically(target, "new"));
    EXPECT_EQ(readBytes(target / "inner"), "keep");
    EXPECT_FALSE(std::filesystem::exists(folder / "busy.tmp"));
    // A missing folder: the temporary file cannot be created.
    EXPECT_FALSE(replaceFileAtomically(folder / "missing" / "file", "x"));
}

TEST(AtomicFile, ReadWholeFile) {
    TempFolder folder;
    // 300 KiB needs several rounds of the 64 KiB read loop, and the zero byte at index 1 must not
    // cut the result short.
    std::string big(300 * 1024, 'a');
    big[1] = '\0';
    writeBytes(folder / "big", big);
    EXPECT_EQ(readWholeFile(folder / "big"), big);
    writeBytes(folder / "empty", "");
    // An empty file gives an empty string, which callers can tell from the nullopt of an absent
    // file or a folder.
    EXPECT_EQ(readWholeFile(folder / "empty"), "");
    EXPECT_EQ(readWholeFile(folder / "absent"), std::nullopt);
    EXPECT_EQ(readWholeFile(folder.path()), std::nullopt);
}

}  // namespace
}  // namespace vantor
