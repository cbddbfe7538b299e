// Rows of the round: list words that start at the row's start in right-to-left languages
// whatever their own script, the "Our apps" row and its sheet, and the administrator-window
// row that exists only where the host has that mode.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QStyle>

#include "vantor/ui/list_screen.h"
#include "vantor/ui/model/our_apps.h"
#include "vantor/ui/tests/ui_test_support.h"

namespace vantor::ui {
namespace {

using testing::openSheets;
using testing::ScreenFixture;
using testing::settle;

// Builds real screens on the offscreen platform and checks their rows by what is painted, which
// sheets are open and which service callbacks ran. Each test sets settings or callbacks on a
// fixture, opens a screen, lets Qt settle and finds widgets by object name. The administrator
// tests put lambdas over a shared state in place of the host, and open the section again after
// changing that state by hand. sheetNamed() looks only at visible dialogs, so null means that no
// such sheet is open now.
QDialog* sheetNamed(const char* name) {
    for (QDialog* sheet : openSheets())
        if (sheet->objectName() == name) return sheet;
    return nullptr;
}

// Which side of the label its text is drawn on, from the picture itself.
Qt::Alignment inkSide(QLabel* label) {
    const QImage image = label->grab().toImage();
    const QRgb background = image.pixel(0, 0);  // no text touches the corner
    // With these start values an image without ink leaves last at -1, and the check after the
    // loops returns an empty alignment, which equals neither left nor right.
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    if (last < 0) return {};
    // Compares the free columns on both sides: first is the gap on the left, width - 1 - last the
    // gap on the right. With a width of 100 and ink from 60 to 95, 60 > 4 gives right; equal gaps
    // count as left.
    return first > image.width() - 1 - last ? Qt::AlignRight : Qt::AlignLeft;
}

TEST(RightToLeftLists, EveryWordStartsAtTheRowsStartWhateverItsScript) {
    struct Case {
        const char* language;
        Qt::Alignment side;
    };
    for (const Case c : {Case{"ar", Qt::AlignRight}, Case{"he", Qt::AlignRight}, Case{"fa", Qt::AlignRight},
                         Case{"en", Qt::AlignLeft}, Case{"ru", Qt::AlignLeft}}) {
        SCOPED_TRACE(c.language);
        ScreenFixture f(c.language);
        // One Latin and one Arabic-script word, so under every language one of the rows has a
        // script that runs against the interface direction.
        f.settings.addReplacement(u"brb", u"be right back.");
        f.settings.addReplacement(u"سلام", u"سلام عليكم");
        auto* screen = new ListScreen(*f.window, ListKind::replacements);
        f.window->push(screen);
        settle();
        // These pointers are used again after the direction flips, so the test counts on the flip
        // keeping the rows instead of rebuilding them.
        const auto rows = screen->findChildren<SettingsListRow*>("entry");
        ASSERT_EQ(rows.size(), 2);
        for (SettingsListRow* row : rows) {
            for (const char* part : {"rowTitle", "rowSubtitle"}) {
                auto* label = row->findChild<QLabel*>(part);
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(inkSide(label), c.side) << row->title().toStdString() << " " << part;
            }
        }
        // The same holds when the language changes under an open window.
        f.window->setLayoutDirection(c.side == Qt::AlignRight ? Qt::LeftToRight : Qt::RightToLeft);
        settle();
        // The window now has the direction opposite to the language's, so the text must have left
        // its side: for "ar" it is no longer on the right.
        EXPECT_NE(inkSide(rows[0]->findChild<QLabel*>("rowTitle")), c.side);
    }
}

TEST(OurAppsRow, UnderBothTabsInTheInterfaceLanguageAndAPickOpensThePage) {
    ScreenFixture f("ru");
    std::vector<std::string> opened;
    // The fixture has already built the window, so this takes effect only because the callback is
    // read from the services when the pick is made.
    f.services.openUrl = [&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    // findChildren() also returns the row on the tab that is not showing, so both are counted
    // without switching tabs.
    const auto rows = f.window->findChildren<SettingsListRow*>("ourApps");
    ASSERT_EQ(rows.size(), 2) << "one on each tab";
    EXPECT_EQ(rows[0]->title().toStdString(), OurApps::title("ru"));
    ASSERT_NE(rows[0]->findChild<QWidget*>("ourAppsLogos"), nullptr);
    // One full logo of 28 and two more that add 21 each make 70, so neighbours overlap by 7.
    EXPECT_EQ(rows[0]->findChild<QWidget*>("ourAppsLogos")->width(), 28 + 2 * 21) << "three logos overlap";

    f.window->selectTab(1);
    settle();
    QWidget* settingsTab = f.window->findChild<QWidget*>("settingsTab");
    ASSERT_NE(settingsTab, nullptr);
    // Both tabs have a row of this name, so the search starts at the settings tab to get the one
    // that is showing.
    f.click(settingsTab->findChild<SettingsListRow*>("ourApps"));
    QDialog* sheet = sheetNamed("ourAppsSheet");
    ASSERT_NE(sheet, nullptr);
    const OurApp& second = OurApps::all()[1];
    auto* entry = sheet->findChild<SettingsListRow*>(QString::fromStdString("ourApp_" + second.id));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->subtitle().toStdString(), OurApps::description(second, "ru"));
    entry->activate();
    settle();
    // Looked up afresh by name, because settle() runs deferred deletions and the old sheet pointer
    // may no longer be valid.
    EXPECT_EQ(sheetNamed("ourAppsSheet"), nullptr) << "the pick closes the sheet";
    EXPECT_EQ(opened, (std::vector<std::string>{second.webPage})) << "no store application on this system";
}

// Stands in for the host: tests set state and answer, and applied and quits record what the screen
// asked for. The lambdas capture this, so the fixture must not be copied or moved.
struct AdminFixture : ScreenFixture {
    AdminWindowsState state;
    std::vector<bool> applied;
    AdminWindowsApplied answer;
    int quits = 0;

    AdminFixture() {
        services.adminWindowsStatus = [this] { return state; };
        services.applyAdminWindows = [this](bool on) {
            applied.push_back(on);
            // Only an answer without a relaunch or an error changes the state at once. After a
            // relaunch or error 5 the state stays as it was, though the request is still recorded.
            if (!answer.relaunching && answer.error == 0) state.enabled = state.active = on;
            return answer;
        };
        services.quit = [this] { ++quits; };
    }
    void openBehavior() {
        // Pushed screens go first, so a second call in one test shows the section with the state
        // as it is now.
        window->popAll();
        window->openSection(SettingsSection::behavior);
        settle();
    }
};

TEST(AdminWindowsRow, PresentOnlyWhereTheHostHasTheMode) {
    AdminFixture f;
    f.openBehavior();
    EXPECT_EQ(f.row("adminWindows"), nullptr) << "this host has no such mode";
    // Present, switched on, not in effect, error 5: the number has to reach the subtitle as the
    // text "5".
    f.state = {true, true, false, 5};
    f.openBehavior();
    SettingsListRow* row = f.row("adminWindows");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->switchValue());
    EXPECT_EQ(row->subtitle().toStdString(), f.texts->adminWindowsInactive("5")) << "on, but not in effect";
    f.state = {true, false, false, 0};
    f.openBehavior();
    EXPECT_TRUE(f.row("adminWindows")->subtitle().isEmpty());
}

TEST(AdminWindowsRow, ARestartIsConfirmedFirstAndCancellingChangesNothing) {
    AdminFixture f;
    f.state = {true, false, false, 0};
    f.openBehavior();
    f.click(f.row("adminWindows"));
    QDialog* question = sheetNamed("adminWindowsConfirmSheet");
    ASSERT_NE(question, nullptr);
    EXPECT_NE(testing::sheetText(question).find(f.texts->adminWindowsOnMessage()), std::string::npos);
    question->reject();
    settle();
    EXPECT_TRUE(f.applied.empty());
    EXPECT_FALSE(f.row("adminWindows")->switchValue());

    // Restart: the host relaunches itself and this program leaves.
    f.answer.relaunching = true;
    f.click(f.row("adminWindows"));
    QTest::mouseClick(sheetNamed("adminWindowsConfirmSheet")->findChild<QPushButton*>("primaryButton"),
                      Qt::LeftButton);
    settle();
    // The cancelled question added nothing, so the log holds just this one request.
    EXPECT_EQ(f.applied, (std::vector<bool>{true}));
    EXPECT_EQ(f.quits, 1);

    // A failed restart says so with the system's code, and the program stays.
    f.answer = {5, false};
    // The relaunch left the state off, so this click again asks to turn the mode on and meets the
    // same question.
    f.click(f.row("adminWindows"));
    QTest::mouseClick(sheetNamed("adminWindowsConfirmSheet")->findChild<QPushButton*>("primaryButton"),
                      Qt::LeftButton);
    settle();
    QDialog* failure = sheetNamed("adminWindowsFailedSheet");
    ASSERT_NE(failure, nullptr);
    EXPECT_NE(testing::sheetText(failure).find(f.texts->adminWindowsFailedDetail("5")), std::string::npos);
    EXPECT_EQ(f.quits, 1);
}

TEST(AdminWindowsRow, AValueAlreadyInEffectIsStoredWithoutARestart) {
    AdminFixture f;
    f.state = {true, false, true, 0};  // switched off, but this run still has the access
    f.openBehavior();
    f.click(f.row("adminWindows"));
    // The click asks for on, and the access is in effect already, so the request goes to the host
    // without a question.
    EXPECT_EQ(sheetNamed("adminWindowsConfirmSheet"), nullptr);
    EXPECT_EQ(f.applied, (std::vector<bool>{true}));
    EXPECT_EQ(f.quits, 0);
    EXPECT_TRUE(f.row("adminWindows")->switchValue());
}

}  // namespace
}  // namespace vantor::ui
