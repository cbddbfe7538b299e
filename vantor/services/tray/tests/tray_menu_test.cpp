// The tray menu's entries and hotkey labels, in the order and languages the user sees them.

#include "vantor/services/tray/tray_menu.h"

#include <gtest/gtest.h>

#include "vantor/l10n/app_localizations_lookup.h"
#include "vantor/settings/app_settings.h"

namespace vantor {
namespace {

std::array<LayoutSwitchHotkey, 5> defaults() {
    return {LayoutSwitchHotkey(), defaultUpperHotkey(), defaultLowerHotkey(), defaultTranslitHotkey(),
            defaultAddReplacementHotkey()};
}

std::vector<std::string> keys(const std::vector<TrayMenuItem>& items) {
    std::vector<std::string> result;
    for (const auto& item : items) result.push_back(item.separator() ? "-" : item.key);
    return result;
}

TrayStatus status(bool noAccess, bool competitor, std::optional<std::string> update) {
    TrayStatus result;
    result.keyboardAccessProblem = noAccess;
    result.competitorRunning = competitor;
    result.updateVersion = std::move(update);
    return result;
}

struct MenuCase {
    const char* name;
    TrayStatus status;
    std::vector<std::string> keys;
};

TEST(TrayMenu, OptionalEntriesComeFirstWithASeparator) {
    const auto en = l10n::lookupAppLocalizations("en");
    const std::vector<std::string> common = {"fixLayout", "upper",    "lower", "translit", "addReplacement",
                                             "-",         "settings", "-",     "quit"};
    auto with = [&](std::vector<std::string> head) {
        head.insert(head.end(), common.begin(), common.end());
        return head;
    };
    const MenuCase cases[] = {
        {"nothing to report: the operations first", status(false, false, {}), common},
        {"an update", status(false, false, "1.4.0 (81)"), with({"update", "-"})},
        {"all three, in order", status(true, true, "1.4.0 (81)"),
         with({"no_access", "competitor", "update", "-"})},
        {"no access only", status(true, false, {}), with({"no_access", "-"})},
    };
    for (const MenuCase& c : cases) {
        const auto labels = TrayLabels::build(*en, defaults(), c.status);
        EXPECT_EQ(keys(TrayMenu::items(labels, true)), c.keys) << c.name;
    }
}

TEST(TrayMenu, OperationTextsCarryTheirHotkeysAndADisabledOneNothing) {
    const auto en = l10n::lookupAppLocalizations("en");
    auto hotkeys = defaults();
    hotkeys[3] = DisabledHotkey{};
    const auto items =
        TrayMenu::items(TrayLabels::build(*en, hotkeys, status(false, false, "2.0 (90)")), true);
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items[0].text, "Update to 2.0 (90)…");
    EXPECT_EQ(items[2].text, "Fix layout    Double Shift");
    EXPECT_EQ(items[3].text, "Convert to uppercase    Ctrl+Shift+U");
    EXPECT_EQ(items[5].text, "Transliteration") << "no trailing spaces for a disabled hotkey";
    EXPECT_EQ(items[5].op, TrayOp::translit);
    EXPECT_EQ(items[8].command, TrayCommand::openSettings);
    EXPECT_EQ(items[10].command, TrayCommand::quit);
    EXPECT_EQ(items[10].text, "Quit");
}

TEST(TrayMenu, OperationsAreDisabledWhenNoSelectionCanExist) {
    const auto en = l10n::lookupAppLocalizations("en");
    for (const bool selection : {true, false}) {
        for (const auto& item : TrayMenu::items(TrayLabels::build(*en, defaults(), {}), selection)) {
            if (item.command == TrayCommand::runOperation) {
                EXPECT_EQ(item.enabled, selection) << item.key;
            } else if (!item.separator()) {
                EXPECT_TRUE(item.enabled) << item.key;
            }
        }
    }
}

TEST(TrayMenu, LabelsFollowTheLanguage) {
    for (const char* code : {"ru", "ar", "he"}) {
        const auto texts = l10n::lookupAppLocalizations(code);
        const auto labels = TrayLabels::build(*texts, defaults(), status(false, true, {}));
        EXPECT_EQ(labels.quitLabel, texts->trayQuit()) << code;
        EXPECT_EQ(labels.entries[0].hotkeyLabel, texts->hotkeyDoubleShift()) << code;
        EXPECT_EQ(labels.competitorLabel, texts->trayCompetitor()) << code;
        EXPECT_NE(labels.quitLabel, "Quit") << code;
    }
}

}  // namespace
}  // namespace vantor
