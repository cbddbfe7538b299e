// The settings screens on the offscreen platform, driven with mouse clicks: rows that come
// with automatic fixing, explanations only when a switch goes on, the sound conflict sheet,
// and the interface language.

#include <gtest/gtest.h>

#include "vantor/ui/tests/ui_test_support.h"

namespace vantor::ui {
namespace {

using testing::openSheets;
using testing::ScreenFixture;
using testing::settle;
using testing::sheetText;

// Drives the Behavior, Interface and Hotkeys screens and checks that the rows on screen and the
// stored settings agree. A click or a direct setter changes AppSettings, the open screen follows,
// and the test then looks its rows up again by object name instead of keeping old pointers. Sheets
// opened by one step are closed before a later step counts sheets. firstGroup() needs a top screen
// with at least one row group, since at(0) does not accept an empty list.
QWidget* firstGroup(MainWindow& window) {
    return window.topScreen()->findChildren<QWidget*>("rowGroup").at(0);
}

TEST(BehaviorScreen, TypingOnlyRowsAppearWithAutomaticFixing) {
    ScreenFixture f;
    // Set before the section opens, so the group is first seen in its short form of three rows.
    f.settings.setAutoConvertWhileTyping(false);
    f.window->selectTab(1);
    f.click(f.row("sectionBehavior"));
    ASSERT_EQ(f.window->topScreen()->objectName(), "behaviorSection");
    EXPECT_EQ(f.rowKeys(firstGroup(*f.window)),
              (std::vector<std::string>{"launchAtStartup", "autoConvertTyping", "hudToggle"}));

    f.click(f.row("autoConvertTyping"));
    EXPECT_TRUE(f.settings.autoConvertWhileTyping().value());
    // The vectors are compared in order, so a row in the wrong place fails too. rowKeys() leaves
    // out rows marked as dying, which may still be children of the group.
    EXPECT_EQ(f.rowKeys(firstGroup(*f.window)),
              (std::vector<std::string>{"launchAtStartup", "autoConvertTyping", "autoConvertEager",
                                        "fixTypos", "typoCodeApps", "excludedApps", "hudToggle"}));
    testing::closeSheets();

    f.click(f.row("fixTypos"));
    EXPECT_FALSE(f.settings.fixTypos().value());
    // Of the seven rows above only typoCodeApps goes, which leaves six; fixTypos stays so that it
    // can be turned on again.
    EXPECT_EQ(f.rowKeys(firstGroup(*f.window)).size(), 6u) << "the typo option goes with typo fixing";
}

TEST(BehaviorScreen, ASwitchExplainsItselfOnlyWhenTurnedOn) {
    ScreenFixture f;
    f.settings.setHudEnabled(false);
    f.window->openSection(SettingsSection::behavior);
    settle();
    f.click(f.row("hudToggle"));
    EXPECT_TRUE(f.settings.hudEnabled().value());
    ASSERT_EQ(openSheets().size(), 1u);
    // Searched for and not compared whole, because sheetText() joins the texts of all labels in
    // the sheet.
    EXPECT_NE(sheetText(openSheets()[0]).find(f.texts->hudToggleSubtitle()), std::string::npos);
    EXPECT_TRUE(f.row("hudToggle")->switchValue()) << "the switch follows the setting";
    testing::closeSheets();

    f.click(f.row("hudToggle"));
    EXPECT_FALSE(f.settings.hudEnabled().value());
    EXPECT_TRUE(openSheets().empty()) << "turning a switch off explains nothing";
}

TEST(BehaviorScreen, TakingAnotherLayoutsSoundSilencesItAndSaysSo) {
    ScreenFixture f;
    // Answers within the call itself, so the sound rows of both layouts are there after one
    // settle().
    f.services.listLayouts = [](auto answer) { answer({{"en", "English (US)"}, {"ru", "Russian"}}); };
    f.settings.setSoundsEnabled(true);
    // The two layouts start with different sounds, so the conflict comes only from the click
    // below.
    f.settings.setSoundChoice("en", SoundChoice::builtin(u"tick"), {"en", "ru"});
    f.settings.setSoundChoice("ru", SoundChoice::builtin(u"tock"), {"en", "ru"});
    f.window->openSection(SettingsSection::behavior);
    settle();
    ASSERT_NE(f.row("sound_ru"), nullptr);
    EXPECT_EQ(f.row("sound_en")->trailingText().toStdString(), f.texts->keySoundTick());

    f.click(f.row("sound_ru"));
    ASSERT_EQ(openSheets().size(), 1u);
    auto* list = openSheets()[0]->findChild<QListWidget*>("choiceList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1 + 6 + 1) << "no sound, the six built-in sounds, choose a file";
    // Item 0 is "no sound", so item 1 is the first built-in one, tick, which "en" already holds.
    // The click goes to the viewport because that is the widget in which a list view receives
    // mouse events.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    settle();

    // The layout that picks last keeps the sound: "ru" goes from tock to tick, and "en" from tick
    // to none.
    EXPECT_EQ(f.settings.effectiveSoundChoices({"en", "ru"}).at("ru"), SoundChoice::builtin(u"tick"));
    EXPECT_EQ(f.settings.effectiveSoundChoices({"en", "ru"}).at("en").kind(), SoundChoiceKind::none);
    // The list of choices has closed by now, so the one open sheet is the notice about the
    // silenced layout.
    ASSERT_EQ(openSheets().size(), 1u);
    const std::string text = sheetText(openSheets()[0]);
    EXPECT_NE(text.find("English (US)"), std::string::npos) << text;
    EXPECT_NE(text.find(f.texts->keySoundTick()), std::string::npos) << text;
    EXPECT_EQ(f.row("sound_en")->trailingText().toStdString(), f.texts->keySoundNone());
}

TEST(InterfaceScreen, SystemLanguageRemovesTheStoredLanguage) {
    ScreenFixture f;
    f.settings.setLocaleCode("ru");
    // Without this check the missing key at the end would prove nothing, as it might never have
    // been written.
    ASSERT_TRUE(testing::storedPreferences(f.prefsFile()).contains("ui_locale"));
    f.window->openSection(SettingsSection::interface);
    settle();
    f.click(f.row("languageRow"));
    auto* list = openSheets().at(0)->findChild<QListWidget*>("choiceList");
    ASSERT_EQ(list->count(), 14);
    EXPECT_TRUE(list->item(2)->text().startsWith("✓")) << "the stored language is marked";
    // Item 0 is the system language. Picking it removes the stored code instead of writing
    // another, so the setting reads as nullopt.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    settle();
    EXPECT_EQ(f.settings.localeCode().value(), std::nullopt);
    EXPECT_FALSE(testing::storedPreferences(f.prefsFile()).contains("ui_locale"));
}

struct LanguageCase {
    const char* code;
    Qt::LayoutDirection direction;
};

TEST(InterfaceScreen, TheWindowFollowsTheLanguageAndItsDirection) {
    ScreenFixture f;
    for (const LanguageCase& c : {LanguageCase{"ar", Qt::RightToLeft}, LanguageCase{"ru", Qt::LeftToRight},
                                  LanguageCase{"he", Qt::RightToLeft}, LanguageCase{"en", Qt::LeftToRight}}) {
        const auto texts = l10n::lookupAppLocalizations(c.code);
        f.window->setTexts(*texts);
        settle();
        EXPECT_EQ(f.window->layoutDirection(), c.direction) << c.code;
        // Checked beside the window's own direction because widgets without a parent take theirs
        // from the application.
        EXPECT_EQ(QApplication::layoutDirection(), c.direction) << c.code;
        auto* tab = f.window->findChild<QAbstractButton*>("tabSettings");
        ASSERT_NE(tab, nullptr);
        // Only the end is compared, so the tab may show something in front of its label.
        EXPECT_TRUE(tab->text().endsWith(QString::fromStdString(texts->tabSettings()))) << c.code;
        // The texts of this pass are destroyed at its end, so the window gets the fixture's
        // longer-lived ones back first. That also returns it to left-to-right before the next
        // language.
        f.window->setTexts(*f.texts);
        settle();
    }
}

TEST(HotkeysScreen, RowsShowTheHotkeysAndFollowChanges) {
    ScreenFixture f;
    f.window->openSection(SettingsSection::hotkeys);
    settle();
    EXPECT_EQ(f.row("hotkey_0")->trailingText().toStdString(), "Double Shift");
    EXPECT_EQ(f.row("hotkey_1")->trailingText().toStdString(), "Ctrl+Shift+U");
    f.settings.setUpperHotkey(DisabledHotkey{});
    // There is no settle() before this, so the row has to change within the setter's own call.
    EXPECT_EQ(f.row("hotkey_1")->trailingText().toStdString(), "Disabled");
}

}  // namespace
}  // namespace vantor::ui
