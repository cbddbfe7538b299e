// Where the journal lives on POSIX systems (setenv is POSIX).
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app_log_kit/journal_folder.h"

namespace vantor {
namespace {

// Restores one environment variable when it goes out of scope.
class ScopedEnv {
public:
    // A null value means that the variable is unset, which differs from setting it to an empty
    // string. The name is kept as a pointer, so it must outlive the guard; string literals do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string, because the pointer from getenv may not survive a
        // later setenv or unsetenv.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(JournalFolder, DefaultFolderFollowsTheXdgRules) {
    const struct {
        const char* dataHome;
        const char* home;
        std::optional<std::filesystem::path> expected;
    } cases[] = {
        {"/data", "/home/u", std::filesystem::path("/data/vantor/logs")},
        {nullptr, "/home/u", std::filesystem::path("/home/u/.local/share/vantor/logs")},
        {"relative/dir", "/home/u", std::filesystem::path("/home/u/.local/share/vantor/logs")},
        {"", "", std::nullopt},
        {nullptr, nullptr, std::nullopt},
    };
    // An absolute XDG_DATA_HOME wins, an unset or relative one gives way to HOME, and without a
    // usable value in either there is no folder.
    for (const auto& c : cases) {
        // Both guards end with each pass, so no case sees the variables of the one before.
        ScopedEnv data("XDG_DATA_HOME", c.dataHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(JournalFolder::defaultFolder(), c.expected) << (c.dataHome ? c.dataHome : "(unset)");
    }
}

}  // namespace
}  // namespace vantor
