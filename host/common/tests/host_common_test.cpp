// The host's pure pieces: its environment settings and how it names programs.

#include <gtest/gtest.h>

#include <map>

#include "host/common/host_config.h"
#include "host/common/window_identity.h"

namespace vantor {
namespace {

TEST(HostConfig, ReadsTheEnvironmentOnce) {
    struct Case {
        std::map<std::string_view, std::string> env;
        int keyDelayMs;
        bool acceptInjected;
        bool unicodeOnly;
    };
    const Case cases[] = {
        {{}, 3, false, false},
        {{{"VANTOR_KEY_DELAY_MS", "0"}}, 0, false, false},
        {{{"VANTOR_KEY_DELAY_MS", "200"}}, 200, false, false},
        {{{"VANTOR_KEY_DELAY_MS", "250"}}, 3, false, false},
        {{{"VANTOR_KEY_DELAY_MS", "-1"}}, 3, false, false},
        {{{"VANTOR_KEY_DELAY_MS", "fast"}}, 0, false, false},
        {{{"VANTOR_KEY_DELAY_MS", "12ms"}}, 12, false, false},
        {{{"VANTOR_KEY_DELAY_MS", "99999999999999"}}, 0, false, false},
        {{{"VANTOR_ACCEPT_INJECTED", "1"}, {"VANTOR_UNICODE_TYPE", "1yes"}}, 3, true, true},
        {{{"VANTOR_ACCEPT_INJECTED", "true"}, {"VANTOR_UNICODE_TYPE", " 1"}}, 3, false, false},
    };
    for (const Case& c : cases) {
        const HostConfig config =
            HostConfig::fromEnvironment([&](std::string_view name) -> std::optional<std::string> {
                const auto it = c.env.find(name);
                return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
            });
        EXPECT_EQ(config.keyDelayMs, c.keyDelayMs);
        EXPECT_EQ(config.acceptInjected, c.acceptInjected);
        EXPECT_EQ(config.unicodeOnly, c.unicodeOnly);
    }
}

TEST(WindowIdentity, NamesAnExecutable) {
    struct Case {
        std::u16string_view executable;
        ExecutableIdentity identity;
    };
    const Case cases[] = {
        {u"Code.exe", {u"code.exe", u"code.exe", u"Code"}},
        {u"My.App.EXE", {u"my.app.exe", u"my.app.exe", u"My.App"}},
        {u".hidden", {u".hidden", u".hidden", u".hidden"}},
        {u"NoExt", {u"noext", u"noext", u"NoExt"}},
        {u"ПРОГРАММА.exe", {u"программа.exe", u"программа.exe", u"ПРОГРАММА"}},
        {u"", {u"", u"", u""}},
    };
    for (const Case& c : cases) EXPECT_EQ(WindowIdentity::of(c.executable), c.identity);
}

TEST(WindowIdentity, RunningAppsAreDistinctSortedAndLeaveTheShellOut) {
    const std::vector<std::u16string> owners = {
        u"notepad.exe", u"Explorer.EXE", u"Code.exe",          u"",
        u"code.EXE",    u"Notepad.exe",  u"TextInputHost.exe", u"Zed.exe"};
    std::vector<std::u16string> ids;
    for (const auto& app : WindowIdentity::runningApps(owners)) ids.push_back(app.id);
    // Sorted by the names in their own case, code unit by code unit: capitals first.
    EXPECT_EQ(ids, (std::vector<std::u16string>{u"code.exe", u"zed.exe", u"notepad.exe"}));
}

TEST(WindowIdentity, LayoutSwitchersMatchByFragmentInSnapshotOrder) {
    const std::vector<std::u16string> processes = {u"svchost.exe",       u"PuntoSwitcher.exe", u"caramba.exe",
                                                   u"PuntoSwitcher.exe", u"Mahou.exe",         u"punt.exe"};
    EXPECT_EQ(WindowIdentity::layoutSwitchers(processes),
              (std::vector<std::u16string>{u"PuntoSwitcher.exe", u"caramba.exe", u"PuntoSwitcher.exe",
                                           u"Mahou.exe"}));
}

}  // namespace
}  // namespace vantor
