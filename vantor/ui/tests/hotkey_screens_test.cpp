// The hotkey picker and the capture dialog on screen.

#include <gtest/gtest.h>

#include "vantor/ui/hotkey_capture_dialog.h"
#include "vantor/ui/hotkey_picker.h"
#include "vantor/ui/tests/ui_test_support.h"

namespace vantor::ui {
namespace {

using testing::openSheets;
using testing::ScreenFixture;
using testing::settle;

// Looks through every open sheet and returns the first list with this name, or null if no sheet
// has one.
QListWidget* choiceList() {
    for (QDialog* sheet : openSheets())
        if (auto* list = sheet->findChild<QListWidget*>("choiceList")) return list;
    return nullptr;
}

// Item positions are relative to the list's viewport, so the click goes there and not to the list
// itself. The row must exist and be in view.
void pickRow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    settle();
}

// Row hotkey_1 edits the uppercase hotkey. The tick in the expected titles marks its current
// choice, Ctrl+Shift+U.
TEST(HotkeyPickerScreen, OffersTheChoicesAndRefusesATakenOne) {
    ScreenFixture f;
    f.window->openSection(SettingsSection::hotkeys);
    settle();
    f.click(f.row("hotkey_1"));
    QListWidget* list = choiceList();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> titles;
    for (int i = 0; i < list->count(); ++i) titles.push_back(list->item(i)->text().trimmed().toStdString());
    EXPECT_EQ(titles, (std::vector<std::string>{"Double Shift · Fix layout", "Double Ctrl", "Double Alt",
                                                "Pause", "✓  Ctrl+Shift+U", "Custom shortcut…", "Disabled"}));

    // Row 0 is Double Shift, which Fix layout already uses, so the pick must leave the default in
    // place and explain itself in a toast.
    pickRow(list, 0);
    EXPECT_EQ(f.settings.upperHotkey().value(), defaultUpperHotkey()) << "taken: nothing stored";
    auto* toast = f.window->findChild<QLabel*>("toast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text().toStdString(), "Already used by Fix layout");

    f.click(f.row("hotkey_1"));
    // The picker is opened afresh after the refusal; row 1 is Double Ctrl, which is free.
    pickRow(choiceList(), 1);
    EXPECT_EQ(f.settings.upperHotkey().value(),
              LayoutSwitchHotkey(DoubleModifierHotkey{DoubleModifier::control}));
    EXPECT_EQ(f.row("hotkey_1")->trailingText().toStdString(), "Double Ctrl");
}

// One key press for the capture dialog. With an empty errorLine the test checks only that the
// dialog is still open, not what its line says.
struct PressCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::string errorLine;  // empty: accepted
};

TEST(HotkeyCaptureScreen, RefusesWithTheErrorLineAndKeepsWaiting) {
    ScreenFixture f;
    f.window->openSection(SettingsSection::hotkeys);
    settle();
    f.click(f.row("hotkey_3"));
    pickRow(choiceList(), 5);  // Custom shortcut…
    // Picked out by its type, since the capture dialog need not be the only open sheet.
    HotkeyCaptureDialog* dialog = nullptr;
    for (QDialog* sheet : openSheets())
        if (auto* capture = dynamic_cast<HotkeyCaptureDialog*>(sheet)) dialog = capture;
    ASSERT_NE(dialog, nullptr);

    const PressCase presses[] = {
        {"Shift alone waits", Qt::Key_Shift, Qt::ShiftModifier, ""},
        {"Shift+A", Qt::Key_A, Qt::ShiftModifier, f.texts->hotkeyCaptureNeedModifier()},
        {"Ctrl+Alt+E", Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, f.texts->hotkeyCaptureCtrlAlt()},
        {"Ctrl+Shift+U is taken", Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier,
         "Already used by Convert to uppercase"},
    };
    // All presses go to the same dialog, so each one also shows that the refusal before it left
    // the dialog ready for another try.
    for (const PressCase& press : presses) {
        QTest::keyClick(dialog, press.key, press.modifiers);
        settle();
        ASSERT_TRUE(dialog->isVisible()) << press.name;
        if (!press.errorLine.empty()) {
            EXPECT_EQ(dialog->errorLine().toStdString(), press.errorLine) << press.name;
        }
    }
    // Checked before the good press: four presses that were not taken must have left the stored
    // hotkey at its default.
    EXPECT_EQ(f.settings.translitHotkey().value(), defaultTranslitHotkey());

    QTest::keyClick(dialog, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    // chord() gives null when the stored hotkey is not a chord, so it is checked before its fields
    // are read.
    const ChordHotkey* chord = f.settings.translitHotkey().value().chord();
    ASSERT_NE(chord, nullptr);
    EXPECT_TRUE(chord->control && chord->shift && !chord->alt);
    EXPECT_EQ(chord->usage, 0x7000E);
    EXPECT_EQ(chord->label, "K");
}

}  // namespace
}  // namespace vantor::ui
