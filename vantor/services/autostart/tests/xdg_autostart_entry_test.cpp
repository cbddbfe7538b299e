// The sign-in entry in a temporary XDG_CONFIG_HOME: written with the program's path quoted so
// that a reader following the Desktop Entry rules gets the very same path back, removed, kept
// in step with the setting.

#include "vantor/services/autostart/xdg_autostart_entry.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "test_support/temp_folder.h"
#include "vantor/services/autostart/autostart_sync.h"

namespace vantor {
namespace {

// What a desktop does with the Exec value: undo the string escapes, then split the command
// line, honouring double quotes and the backslash escapes inside them.
std::vector<std::string> desktopArguments(const std::string& value) {
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == '\\') {
            unescaped += '\\';
            ++i;
        } else {
            unescaped += value[i];
        }
    }
    std::vector<std::string> args;
    std::string current;
    bool quoted = false, any = false;
    for (std::size_t i = 0; i < unescaped.size(); ++i) {
        const char c = unescaped[i];
        if (quoted && c == '\\' && i + 1 < unescaped.size()) {
            current += unescaped[++i];
        } else if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == '%' && i + 1 < unescaped.size() && unescaped[i + 1] == '%') {
            current += '%';
            ++i;
        } else if (c == ' ' && !quoted) {
            if (any || !current.empty()) args.push_back(current);
            current.clear();
            any = false;
        } else {
            current += c;
        }
    }
    if (any || !current.empty()) args.push_back(current);
    return args;
}

std::string execValue(const std::string& text) {
    const auto at = text.find("\nExec=");
    return text.substr(at + 6, text.find('\n', at + 1) - at - 6);
}

TEST(XdgAutoStartEntry, TheDesktopReadsBackExactlyTheProgramsPath) {
    const char* paths[] = {
        "/usr/bin/vantor",  "/home/ann/My Programs/vantor", "/opt/a\"b/vantor", "/opt/$HOME/vantor",
        "/opt/100%/vantor", "/opt/back\\slash/vantor",      "/opt/`id`/vantor", "/opt/Вантор/vantor",
    };
    testing::TempFolder folder;
    for (const char* path : paths) {
        XdgAutoStartEntry entry(folder / "autostart", path);
        ASSERT_TRUE(entry.setEnabled(true)) << path;
        const std::string text = testing::readBytes(entry.file());
        EXPECT_EQ(desktopArguments(execValue(text)), (std::vector<std::string>{path, "--autostart"})) << text;
    }
    EXPECT_FALSE(XdgAutoStartEntry::execLine("/opt/line\nbreak/vantor")) << "a line break cannot be carried";
    XdgAutoStartEntry broken(folder / "autostart2", "/opt/line\nbreak/vantor");
    EXPECT_FALSE(broken.setEnabled(true));
    EXPECT_FALSE(std::filesystem::exists(broken.file()));
}

TEST(XdgAutoStartEntry, LivesInXdgConfigHomeAndComesAndGoes) {
    testing::TempFolder folder;
    const char* previous = getenv("XDG_CONFIG_HOME");
    const std::string saved = previous ? previous : "";
    setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    const auto where = XdgAutoStartEntry::defaultFolder();
    if (previous)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    ASSERT_EQ(where, folder / "autostart");

    XdgAutoStartEntry entry(where, "/usr/bin/vantor");
    EXPECT_FALSE(entry.isEnabled());
    ASSERT_TRUE(entry.setEnabled(true));
    EXPECT_EQ(entry.file(), folder / "autostart" / "vantor.desktop");
    EXPECT_TRUE(entry.isEnabled());
    EXPECT_TRUE(entry.setEnabled(false));
    EXPECT_FALSE(std::filesystem::exists(entry.file()));
    EXPECT_TRUE(entry.setEnabled(false)) << "removing a missing entry is no failure";

    // Switched off in the desktop's own settings: the file stays, marked hidden.
    testing::writeBytes(entry.file(), *entry.fileText() + "Hidden=true\n");
    EXPECT_FALSE(entry.isEnabled());
}

TEST(XdgAutoStartEntry, AnEntryForAMovedProgramIsRewritten) {
    testing::TempFolder folder;
    XdgAutoStartEntry old(folder.path(), "/old/place/vantor");
    ASSERT_TRUE(old.setEnabled(true));
    XdgAutoStartEntry current(folder.path(), "/new/place/vantor");
    current.repairStale();
    EXPECT_EQ(execValue(testing::readBytes(current.file())), "\"/new/place/vantor\" --autostart");

    ASSERT_TRUE(current.setEnabled(false));
    current.repairStale();
    EXPECT_FALSE(std::filesystem::exists(current.file())) << "a removed entry stays removed";
}

class FakeEntry : public AutoStart {
public:
    bool isEnabled() const override { return enabled; }
    bool setEnabled(bool value) override {
        ++writes;
        if (!writable) return false;
        enabled = value;
        return true;
    }
    bool enabled = false;
    bool writable = true;
    int writes = 0;
};

TEST(AutoStartSync, FirstStartRegistersLaterStartsFollowTheEntryAndAFailedChangeSnapsBack) {
    testing::TempFolder folder;
    FakeEntry entry;
    {
        AppSettings settings;
        settings.load(folder / "preferences.json");
        AutoStartSync::atStart(settings, entry);
        EXPECT_TRUE(entry.enabled);
        EXPECT_TRUE(settings.launchAtStartup().value());
    }
    entry.enabled = false;  // removed by hand
    entry.writes = 0;
    AppSettings later;
    later.load(folder / "preferences.json");
    AutoStartSync::atStart(later, entry);
    EXPECT_EQ(entry.writes, 0) << "only the first start registers";
    EXPECT_FALSE(later.launchAtStartup().value());

    entry.writable = false;
    AutoStartSync::change(later, entry, true);
    EXPECT_FALSE(later.launchAtStartup().value()) << "the setting shows the real entry";
    entry.writable = true;
    AutoStartSync::change(later, entry, true);
    EXPECT_TRUE(later.launchAtStartup().value());
}

}  // namespace
}  // namespace vantor
