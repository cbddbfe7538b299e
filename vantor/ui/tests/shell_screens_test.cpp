// The window's own keys and what follows from the program's state: the sample update offer
// (marked debug, its dismissal never stored), the update row and the Settings segment's dot,
// the warning about another layout switcher, and the tray's entries from the same state.

#include <gtest/gtest.h>

#include <QPushButton>

#include "app_ui_kit/pulsing_dot.h"
#include "vantor/services/competitors/competitor_watch.h"
#include "vantor/services/updates/update_offers.h"
#include "vantor/ui/tests/ui_test_support.h"
#include "vantor/ui/ui_shell.h"

namespace vantor::ui {
namespace {

using testing::openSheets;
using testing::ScreenFixture;
using testing::settle;

// The window lets go of services that end before it: rebuilt without them, it listens to
// nothing of theirs any more.
void detachServices(ScreenFixture& f) {
    // Sheets are closed while the services they may have been opened from still exist.
    testing::closeSheets();
    f.services.updates = nullptr;
    f.services.competitors = nullptr;
    f.window->setTexts(*f.texts);
    // Runs the deferred deletions, so widgets of the old contents are gone before the caller's
    // services are.
    settle();
}

// The target is only where the key press begins; the window has to react to the chord from any
// widget the tests pass.
void pressChord(QWidget* target, Qt::Key key) {
    QTest::keyClick(target, key, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
}

TEST(WindowKeys, CtrlShiftZSwitchesBetweenLightAndDarkAndStoresIt) {
    ScreenFixture f;
    f.settings.setThemeModeKey("light");
    // Kept for two checks: the first press must change the style sheet, and the second must bring
    // back exactly this one.
    const QString lightSheet = f.window->styleSheet();
    // From a widget deep inside the window, as the user would with the focus anywhere.
    f.window->selectTab(1);
    pressChord(f.row("sectionHotkeys"), Qt::Key_Z);
    EXPECT_EQ(f.settings.themeModeKey().value(), "dark");
    EXPECT_EQ(testing::storedPreferences(f.prefsFile())["theme_mode"], "dark");
    EXPECT_NE(f.window->styleSheet(), lightSheet) << "the window follows at once";
    pressChord(f.window.get(), Qt::Key_Z);
    EXPECT_EQ(f.settings.themeModeKey().value(), "light");
    EXPECT_EQ(f.window->styleSheet(), lightSheet);

    // The same chord with Alt added. Had it counted, the theme would have gone from light to dark
    // again.
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(f.settings.themeModeKey().value(), "light") << "not with Alt";
}

TEST(WindowKeys, TheSampleOfferIsMarkedDebugAndClosingItSilencesNoRealOffer) {
    ScreenFixture f;
    f.settings.setThemeModeKey("light");  // the preferences file exists from here on
    // Shares the store of the settings, so a remembered dismissal would land in the very file that
    // is read below.
    UpdateOffers offers(f.settings.prefsStore(), "https://vantor.app/download");
    f.services.updates = &offers;
    f.window->setTexts(*f.texts);  // the window picks the service up
    f.window->selectTab(1);
    settle();
    EXPECT_EQ(f.row("updateAvailable"), nullptr);
    EXPECT_FALSE(f.window->settingsDot()->isVisible());

    pressChord(f.window.get(), Qt::Key_U);
    // The offer may be empty, and the assertion stops the test before the next line reads through
    // it.
    ASSERT_TRUE(offers.available().value());
    EXPECT_TRUE(offers.available().value()->debug);
    SettingsListRow* row = f.row("updateAvailable");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->title().toStdString(), f.texts->updateAvailableLabel());
    EXPECT_EQ(row->subtitle().toStdString(), "9.9.9 (999)");
    // Found by name as a plain widget and then narrowed, so a widget of another type under that
    // name gives null and stops at the assertion.
    auto* rowDot = dynamic_cast<PulsingDot*>(row->findChild<QWidget*>("pulsingDot"));
    ASSERT_NE(rowDot, nullptr);
    EXPECT_TRUE(rowDot->isAnimating());
    EXPECT_TRUE(f.window->settingsDot()->isVisible());
    EXPECT_TRUE(f.window->settingsDot()->isAnimating());
    EXPECT_EQ(f.window->settingsDot()->color(), QColor(0x32, 0x6A, 0xFB));

    f.click(row);
    auto sheets = openSheets();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0]->objectName(), "updateOfferSheet");
    sheets[0]->reject();  // closed without downloading: counts as dismissed
    settle();
    // The sample has build 999. Finding 0 here shows that closing its sheet did not record that
    // build as dismissed.
    EXPECT_EQ(offers.dismissedBuild().value(), 0);
    // The theme set at the start has already created the file, so the key is missing from a file
    // with content and not because there is none.
    EXPECT_FALSE(
        testing::storedPreferences(f.prefsFile()).contains(std::string(UpdateOffers::kDismissedBuildKey)));

    pressChord(f.window.get(), Qt::Key_U);
    EXPECT_FALSE(offers.available().value()) << "pressed again, the sample goes";
    EXPECT_EQ(f.row("updateAvailable"), nullptr);
    EXPECT_FALSE(f.window->settingsDot()->isVisible());

    // A real offer closed the same way is remembered.
    UpdateInfo real;
    real.version = "1.5.0";
    real.build = 85;
    offers.publish(real);
    settle();
    f.click(f.row("updateAvailable"));
    ASSERT_EQ(openSheets().size(), 1u);
    openSheets()[0]->reject();
    settle();
    // What is remembered is the build number, 85, and not the version text.
    EXPECT_EQ(testing::storedPreferences(f.prefsFile())[std::string(UpdateOffers::kDismissedBuildKey)], 85);
    // offers is declared after f and is therefore destroyed before it, so the window has to let go
    // of it while both still exist.
    detachServices(f);
}

TEST(PulsingDot, StandsStillInAHiddenWindowAndWithoutAnimations) {
    ScreenFixture f;
    // Works without a store, which is enough here because no offer is dismissed.
    UpdateOffers offers(nullptr);
    f.services.updates = &offers;
    f.window->setTexts(*f.texts);
    offers.toggleSampleOffer();
    settle();
    PulsingDot* dot = f.window->settingsDot();
    EXPECT_TRUE(dot->isAnimating());
    f.window->hide();
    settle();
    EXPECT_FALSE(dot->isAnimating()) << "nothing moves in a hidden window";
    // Nothing calls setPulsing() here: the dot has to take up its movement again just because the
    // window is shown.
    f.window->show();
    settle();
    EXPECT_TRUE(dot->isAnimating());

    // The switch is static and so holds for all dots in the process. It is turned on again below,
    // or later tests would find their dots standing still.
    PulsingDot::setAnimationsEnabled(false);
    dot->setPulsing(true);
    EXPECT_FALSE(dot->isAnimating());
    PulsingDot::setAnimationsEnabled(true);
    // Repeated after the switch changes, and the dot is checked only then; the test does not ask
    // whether the switch alone restarts it.
    dot->setPulsing(true);
    EXPECT_TRUE(dot->isAnimating());
    detachServices(f);
}

TEST(CompetitorWarning, ADangerRowNamesTheSwitchersAndTheDotTurnsRed) {
    ScreenFixture f;
    std::vector<std::string> running;
    // The lambda reads running by reference, so a test changes the list first and then calls
    // refresh() to have it read again. The list is declared before the watch and so outlives it.
    CompetitorWatch watch([&running] { return running; });
    UpdateOffers offers(nullptr);
    f.services.competitors = &watch;
    f.services.updates = &offers;
    f.window->setTexts(*f.texts);
    f.window->selectTab(1);
    // An update is on offer too, so the warning has to win over a dot that already has a reason to
    // pulse in the update colour.
    offers.toggleSampleOffer();
    settle();
    EXPECT_EQ(f.row("competitorWarning"), nullptr);

    running = {"xneur", "punto.exe"};
    watch.refresh();
    settle();
    SettingsListRow* row = f.row("competitorWarning");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->title().toStdString(), f.texts->competitorWarningTitle());
    // The names are joined by a comma and a space, in the order in which the watch received them.
    EXPECT_EQ(row->subtitle().toStdString(), f.texts->competitorWarningSubtitle("xneur, punto.exe"));
    EXPECT_TRUE(row->property("danger").toBool());
    EXPECT_EQ(f.window->settingsDot()->color(), QColor(0xDE, 0x3B, 0x3B)) << "attention outranks the update";
    // The sample offer alone would make the dot pulse; with the warning it turns red and stands
    // still.
    EXPECT_FALSE(f.window->settingsDot()->pulsing());
    detachServices(f);
}

TEST(TrayFromState, UpdateAndCompetitorEntriesComeAndGoWithTheState) {
    testing::ensureApplication();
    vantor::testing::TempFolder folder;
    runtime::ManualLoop loop;
    AppSettings settings;
    settings.load(folder / "preferences.json");
    settings.setLocaleCode("en");
    std::vector<std::string> running;
    CompetitorWatch watch([&running] { return running; });
    UpdateOffers offers(nullptr);
    UiServices services{loop, settings};
    services.updates = &offers;
    services.competitors = &watch;
    // services is moved from and must not be used after this line. Its pointers lead to offers and
    // watch, which are declared earlier and so outlive the shell.
    UiShell shell(std::move(services));
    shell.start(false);
    // Asks the shell again on each call, so the same lambda serves before and after the state
    // changes.
    auto keys = [&shell] {
        std::vector<std::string> out;
        for (const TrayMenuItem& item : shell.trayItems()) out.push_back(item.key);
        return out;
    };
    EXPECT_EQ(keys().front(), "fixLayout");
    EXPECT_FALSE(shell.trayAttention());

    offers.toggleSampleOffer();
    running = {"xneur"};
    watch.refresh();
    // No settle() is needed first: the entries have to match the state as soon as refresh()
    // returns.
    const auto items = shell.trayItems();
    ASSERT_GE(items.size(), 3u);
    // The warning comes before the update, and a separator sets both apart from the usual entries.
    EXPECT_EQ(items[0].key, "competitor");
    EXPECT_EQ(items[1].key, "update");
    EXPECT_NE(items[1].text.find("9.9.9 (999)"), std::string::npos);
    EXPECT_TRUE(items[2].separator());
    EXPECT_TRUE(shell.trayAttention());

    offers.toggleSampleOffer();
    running.clear();
    watch.refresh();
    // With both causes gone fixLayout is first again, which shows that the separator has left
    // along with the two entries.
    EXPECT_EQ(keys().front(), "fixLayout");
    EXPECT_FALSE(shell.trayAttention());
}

}  // namespace
}  // namespace vantor::ui
