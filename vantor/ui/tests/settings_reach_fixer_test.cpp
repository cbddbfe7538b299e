// A switch turned in the Behavior screen changes what the running fixer does with the very
// next word: the screen and the fixer share one AppSettings, with nothing in between.

#include <gtest/gtest.h>

#include "test_support/fixer_harness.h"
#include "vantor/ui/tests/ui_test_support.h"

namespace vantor::ui {
namespace {

TEST(SettingsReachTheFixer, AutoFixSwitchedInTheScreenActsOnTheNextWord) {
    testing::ensureApplication();
    vantor::testing::FixerHarness h;
    h.settings.setAutoConvertEager(false);
    LayoutFixer fixer(h.fixerCollaborators());
    fixer.start();
    h.loop.advance(20);

    UiServices services{h.loop, h.settings};
    const auto en = l10n::lookupAppLocalizations("en");
    MainWindow window(services, *en);
    window.show();
    testing::settle();
    window.openSection(SettingsSection::behavior);
    testing::settle();
    auto* autoFix = window.findChild<SettingsListRow*>("autoConvertTyping");
    ASSERT_NE(autoFix, nullptr);

    QTest::mouseClick(autoFix, Qt::LeftButton, {}, QPoint(20, autoFix->height() / 2));
    testing::closeSheets();
    autoFix = window.findChild<SettingsListRow*>("autoConvertTyping");
    ASSERT_FALSE(h.settings.autoConvertWhileTyping().value());
    h.desktop.typeKeys(u"ghbdtn ", 30);
    h.loop.advance(300);
    EXPECT_EQ(h.desktop.fieldText(), u"ghbdtn ") << "switched off: left as typed";

    QTest::mouseClick(autoFix, Qt::LeftButton, {}, QPoint(20, autoFix->height() / 2));
    testing::closeSheets();
    autoFix = window.findChild<SettingsListRow*>("autoConvertTyping");
    ASSERT_TRUE(h.settings.autoConvertWhileTyping().value());
    h.desktop.typeKeys(u"ghbdtn ", 30);
    h.loop.advance(300);
    EXPECT_EQ(h.desktop.fieldText(), u"ghbdtn привет ") << "switched on: fixed at once";
}

}  // namespace
}  // namespace vantor::ui
