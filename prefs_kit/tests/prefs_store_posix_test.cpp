// Tests that need POSIX processes and environment: a real kill in the middle of writes, and
// the folder chosen from the environment.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "prefs_kit/prefs_store.h"
#include "test_support/temp_folder.h"

namespace vantor {
namespace {

using testing::readBytes;
using testing::TempFolder;

// Each round forks a writer that never stops by itself, kills it after 1 to 21 milliseconds, and
// expects either no file yet or one complete JSON object. The rounds share one file, so later
// writers start from what a killed one left.
TEST(PrefsStoreKill, KilledWriterNeverLeavesAHalfWrittenFile) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    std::mt19937 random(12345);
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Big enough that a kill usually lands in the middle of writing.
            PrefsStore store(file);
            // Each payload repeats one letter, and the next write uses another letter and mostly
            // another length (200000 to 200006). A file mixed from two writes would therefore show
            // two letters.
            for (int i = 0;; ++i) store.setString("payload", std::string(200'000 + i % 7, 'a' + i % 26));
        }
        ::usleep(1000 + random() % 20000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Proves that the child died from the signal and did not end early by itself.
        ASSERT_TRUE(WIFSIGNALED(status));
        if (!std::filesystem::exists(file)) continue;  // killed before the first rename
        const nlohmann::json json = nlohmann::json::parse(readBytes(file), nullptr, false);
        ASSERT_TRUE(json.is_object()) << "round " << round;
        const std::string payload = json.value("vantor.payload", std::string());
        ASSERT_GE(payload.size(), 200'000u);
        // No character may differ from the first one.
        EXPECT_EQ(payload.find_first_not_of(payload[0]), std::string::npos);
    }
}

// The locks of a store work only inside one process, so here the file is protected by nothing but
// the way it is replaced. Both writers set the same key, and either may win.
TEST(PrefsStoreKill, TwoProcessesWritingAtOnceNeverCorruptTheFile) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    constexpr int kRounds = 200;
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = ::fork();
        ASSERT_GE(writers[w], 0);
        // The child ends with _exit, so it never runs the rest of the test or the TempFolder
        // destructor, which belong to the parent.
        if (writers[w] == 0) {
            PrefsStore store(file);
            bool ok = true;
            for (int i = 0; i < kRounds; ++i)
                ok = store.setString("payload", std::string(20'000, 'a' + w)) && ok;
            ::_exit(ok ? 0 : 1);
        }
    }
    // Read while they write: every state of the file is one whole write of one of them.
    int reads = 0;
    // Stays in the loop while at least one writer runs. With WNOHANG, waitpid gives 0 for a
    // running child, its pid once when it has ended, and -1 after that, so only 0 counts as alive.
    for (int alive = 2; alive > 0;) {
        if (std::filesystem::exists(file)) {
            const nlohmann::json json = nlohmann::json::parse(readBytes(file), nullptr, false);
            ASSERT_TRUE(json.is_object()) << "read " << reads;
            ++reads;
        }
        alive = 0;
        for (pid_t writer : writers) alive += ::waitpid(writer, nullptr, WNOHANG) == 0 ? 1 : 0;
    }
    for (pid_t writer : writers) ::waitpid(writer, nullptr, 0);
    const nlohmann::json json = nlohmann::json::parse(readBytes(file), nullptr, false);
    ASSERT_TRUE(json.is_object());
    const std::string payload = json.value("vantor.payload", std::string());
    EXPECT_EQ(payload.size(), 20'000u);
    // The folder must hold one entry, the preferences file itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "a temporary file was left behind";
}

// Saves both variables before each test and puts them back afterwards, so the changes made here do
// not reach other tests in the process.
class PrefsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) {
            const char* value = ::getenv(name);
            // An unset variable is stored as nullopt, apart from an empty one, so that TearDown
            // removes it again instead of setting it to "".
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(PrefsFolder, FollowsXdgConfigHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::filesystem::path expected;
    };
    // A relative or empty XDG_CONFIG_HOME falls through to HOME just like an unset one. With
    // neither variable, both the folder and the file path are empty.
    const Case cases[] = {
        {"/cfg", "/home/u", "/cfg/vantor"},
        {"relative/cfg", "/home/u", "/home/u/.config/vantor"},
        {"", "/home/u", "/home/u/.config/vantor"},
        {nullptr, "/home/u", "/home/u/.config/vantor"},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        c.xdg ? ::setenv("XDG_CONFIG_HOME", c.xdg, 1) : ::unsetenv("XDG_CONFIG_HOME");
        c.home ? ::setenv("HOME", c.home, 1) : ::unsetenv("HOME");
        EXPECT_EQ(PrefsStore::defaultFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)");
        EXPECT_EQ(PrefsStore::defaultFilePath(),
                  c.expected.empty() ? std::filesystem::path() : c.expected / "preferences.json");
    }
}

}  // namespace
}  // namespace vantor
