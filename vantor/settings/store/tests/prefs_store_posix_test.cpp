// Tests that need POSIX processes and environment: a real kill in the middle of writes, and
// the folder chosen from the environment.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "test_support/temp_folder.h"
#include "vantor/settings/store/prefs_store.h"

namespace vantor {
namespace {

using testing::readBytes;
using testing::TempFolder;

// A forked child rewrites the file without pause until the parent kills it. Whatever the moment,
// the file must then be absent or hold one complete write. The file stays between rounds, so later
// rounds replace existing content.
TEST(PrefsStoreKill, KilledWriterNeverLeavesAHalfWrittenFile) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    // The fixed seed gives the same sequence of delays on each run, between 1 and about 21
    // milliseconds.
    std::mt19937 random(12345);
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Big enough that a kill usually lands in the middle of writing.
            PrefsStore store(file);
            // Each payload is one letter repeated, and both length and letter change with i: i =
            // 27 gives 200,006 times "b". A mix of two writes would therefore show.
            for (int i = 0;; ++i) store.setString("payload", std::string(200'000 + i % 7, 'a' + i % 26));
        }
        ::usleep(1000 + random() % 20000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child's loop has no exit, so any end other than by a signal means that the writer
        // itself failed.
        ASSERT_TRUE(WIFSIGNALED(status));
        if (!std::filesystem::exists(file)) continue;  // killed before the first rename
        // With exceptions off, broken JSON gives a discarded value, which fails the is_object()
        // check below instead of throwing.
        const nlohmann::json json = nlohmann::json::parse(readBytes(file), nullptr, false);
        ASSERT_TRUE(json.is_object()) << "round " << round;
        const std::string payload = json.value("vantor.payload", std::string());
        ASSERT_GE(payload.size(), 200'000u);
        // A single letter throughout shows that the payload comes from one write.
        EXPECT_EQ(payload.find_first_not_of(payload[0]), std::string::npos);
    }
}

// Saves the two environment variables before a test and puts them back afterwards, since the test
// changes them for the whole process.
class PrefsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) {
            const char* value = ::getenv(name);
            // An unset variable is kept as nullopt, apart from an empty one, so that TearDown()
            // can unset it again.
            _saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : _saved) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST_F(PrefsFolder, FollowsXdgConfigHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::filesystem::path expected;
    };
    // An absolute XDG_CONFIG_HOME wins. A relative, empty or unset one is passed over for HOME
    // plus ".config", and with neither variable the folder is empty.
    const Case cases[] = {
        {"/cfg", "/home/u", "/cfg/vantor"},
        {"relative/cfg", "/home/u", "/home/u/.config/vantor"},
        {"", "/home/u", "/home/u/.config/vantor"},
        {nullptr, "/home/u", "/home/u/.config/vantor"},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        // Both variables are set or unset for every case, or a value from the case before would
        // leak in.
        c.xdg ? ::setenv("XDG_CONFIG_HOME", c.xdg, 1) : ::unsetenv("XDG_CONFIG_HOME");
        c.home ? ::setenv("HOME", c.home, 1) : ::unsetenv("HOME");
        EXPECT_EQ(PrefsStore::defaultFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)");
        // Without a folder the file path must be empty too, not a bare "preferences.json" in the
        // working folder.
        EXPECT_EQ(PrefsStore::defaultFilePath(),
                  c.expected.empty() ? std::filesystem::path() : c.expected / "preferences.json");
    }
}

}  // namespace
}  // namespace vantor
