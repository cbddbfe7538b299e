// The tray's menu as Qt draws it, and its icons.

#include "vantor/ui/tray_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "vantor/ui/tests/ui_test_support.h"

namespace vantor::ui {
namespace {

// Checks the tray's menu, notices and icon on a desktop without a system tray. Labels built from
// texts, hotkeys and a status go in through init() or updateMenu() and are read back from the
// QMenu, while triggered entries report through TrayView::Actions. The icon is checked both as a
// state and pixel by pixel. menuTexts() writes "-" for a separator, so one comparison covers
// texts, order and grouping.
std::vector<std::string> menuTexts(QMenu& menu) {
    std::vector<std::string> texts;
    for (QAction* action : menu.actions())
        texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    return texts;
}

TEST(TrayView, MenuShowsTheEntriesWithTheirHotkeys) {
    testing::ensureApplication();
    runtime::ManualLoop loop;
    std::vector<std::string> ran;
    TrayView::Actions actions;
    actions.runOperation = [&ran](TrayOp op) { ran.push_back(trayOpName(op)); };
    actions.quit = [&ran] { ran.push_back("quit"); };
    TrayView tray(loop, nullptr, actions);
    const auto en = l10n::lookupAppLocalizations("en");
    // The order is fix, uppercase, lowercase, transliteration, replacements. The third is
    // disabled, so the lowercase entry below shows no keys.
    std::array<LayoutSwitchHotkey, 5> hotkeys = {LayoutSwitchHotkey(), defaultUpperHotkey(), DisabledHotkey{},
                                                 defaultTranslitHotkey(), defaultAddReplacementHotkey()};
    tray.init(TrayLabels::build(*en, hotkeys, TrayStatus{false, false, "1.5.0 (81)"}));
    EXPECT_EQ(
        menuTexts(*tray.menu()),
        (std::vector<std::string>{
            "Update to 1.5.0 (81)…", "-", "Fix layout    Double Shift",
            "Convert to uppercase    Ctrl+Shift+U", "Convert to lowercase", "Transliteration    Ctrl+Shift+T",
            "Selection to replacements    Ctrl+Shift+R", "-", "Settings…", "-", "Quit"}));
    // Entries are found by object name, which does not depend on the language of their texts.
    tray.menu()->findChild<QAction*>("upper")->trigger();
    tray.menu()->findChild<QAction*>("quit")->trigger();
    EXPECT_EQ(ran, (std::vector<std::string>{"upper", "quit"}));

    const auto ru = l10n::lookupAppLocalizations("ru");
    // The empty status carries no update, so the update entry and its separator go and the fix
    // entry moves to the front.
    tray.updateMenu(TrayLabels::build(*ru, hotkeys, {}));
    EXPECT_EQ(tray.menu()->actions().front()->text().toStdString(),
              ru->hotkeyLabel() + "    " + ru->hotkeyDoubleShift());
    EXPECT_EQ(tray.menu()->actions().back()->text().toStdString(), ru->trayQuit());
}

TEST(TrayView, ADesktopWithoutATrayShowsNoNotice) {
    testing::ensureApplication();
    runtime::ManualLoop loop;
    TrayView tray(loop, nullptr, {});
    EXPECT_FALSE(tray.showMessage("Title", "Body")) << "before the icon is shown";
    tray.init(TrayLabels::build(*l10n::lookupAppLocalizations("en"), {}, {}));
    EXPECT_FALSE(tray.showMessage("Title", "Body")) << "the offscreen desktop has no tray: app must hear no";
}

TEST(TrayView, IconBlinksForAnUpdateAndTurnsDarkOnALightTaskbar) {
    testing::ensureApplication();
    runtime::ManualLoop loop;
    TrayView tray(loop, nullptr, {});
    tray.init(TrayLabels{});
    EXPECT_EQ(tray.icon().kind, TrayIconKind::normal);
    // The virtual clock is not advanced after this, so the icon is seen in the first phase of the
    // blink.
    tray.setAttention(true, true);
    EXPECT_EQ(tray.icon().kind, TrayIconKind::attention) << "a blink starts in its on phase";
    tray.setLightTaskbar(true);
    EXPECT_TRUE(tray.icon().lightVariant);

    const QImage dark = TrayView::picture({TrayIconKind::attention, false});
    const QImage light = TrayView::picture({TrayIconKind::attention, true});
    int greysFlipped = 0, coloursKept = 0;
    for (int y = 0; y < dark.height(); ++y) {
        for (int x = 0; x < dark.width(); ++x) {
            const QColor before = dark.pixelColor(x, y), after = light.pixelColor(x, y);
            // Partly transparent edge pixels are skipped, since rounding there could upset the
            // exact comparisons below.
            if (before.alpha() != 255) continue;
            // The distance between the strongest and weakest channel tells colour from grey: (222,
            // 59, 59) gives 163 and must stay, (200, 200, 200) gives 0 and must be inverted, here
            // to 55.
            const int spread = std::max({before.red(), before.green(), before.blue()}) -
                               std::min({before.red(), before.green(), before.blue()});
            if (spread <= 40) {
                EXPECT_EQ(after.red(), 255 - before.red());
                ++greysFlipped;
            } else {
                EXPECT_EQ(after, before);
                ++coloursKept;
            }
        }
    }
    // Both counts guard against an empty picture, for which the loops would compare nothing and
    // pass.
    EXPECT_GT(greysFlipped, 20) << "the light outline became dark";
    EXPECT_GT(coloursKept, 20) << "the red attention dot stayed red";
}

}  // namespace
}  // namespace vantor::ui
