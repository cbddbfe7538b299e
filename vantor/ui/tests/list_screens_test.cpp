// The user's lists on screen: deleting everything, the eviction notice, and the log screen's
// one refresh per burst.

#include <gtest/gtest.h>

#include <QToolButton>

#include "app_log_kit/app_logger.h"
#include "runtime/utf.h"
#include "vantor/ui/list_screen.h"
#include "vantor/ui/log_screen.h"
#include "vantor/ui/tests/ui_test_support.h"

namespace vantor::ui {
namespace {

using testing::ScreenFixture;
using testing::settle;

// The button must be visible as well as present, so a test can't press a command that the screen's
// current mode hides. A failed assertion ends only this helper, not the test.
void press(QWidget& screen, const char* button) {
    auto* target = screen.findChild<QToolButton*>(button);
    ASSERT_NE(target, nullptr) << button;
    ASSERT_TRUE(target->isVisible()) << button;
    QTest::mouseClick(target, Qt::LeftButton);
    settle();
}

// Pairs a kind of list with the key under which the preferences file stores it.
struct DeleteCase {
    ListKind kind;
    const char* storedKey;
};

// Runs the same steps for all three lists, since each has its own stored key.
TEST(ListScreen, DeletingEveryEntryRemovesTheStoredKey) {
    const DeleteCase cases[] = {{ListKind::allowedWords, "allowed_words"},
                                {ListKind::undoneWords, "undone_words"},
                                {ListKind::replacements, "replacements"}};
    for (const DeleteCase& c : cases) {
        // A new fixture for each case, so one list's deletion can't affect the next. All three
        // lists are filled each time, and only the one under test is emptied.
        ScreenFixture f;
        f.settings.addAllowedWord(u"one");
        f.settings.addAllowedWord(u"two");
        f.settings.addUndoneWord(u"three");
        f.settings.addUndoneWord(u"four");
        f.settings.addReplacement(u"brb", u"be right back");
        f.settings.addReplacement(u"ty", u"thank you");
        // The key must be in the file beforehand; otherwise its absence at the end would prove
        // nothing.
        ASSERT_TRUE(testing::storedPreferences(f.prefsFile()).contains(c.storedKey)) << c.storedKey;
        auto* screen = new ListScreen(*f.window, c.kind);
        f.window->push(screen);
        settle();
        ASSERT_EQ(screen->entries().size(), 2u);

        f.click(screen->findChildren<SettingsListRow*>("entry").at(0));  // a click starts selecting
        EXPECT_TRUE(screen->selecting());
        press(*screen, "selectAllButton");
        press(*screen, "deleteButton");
        EXPECT_FALSE(screen->selecting());
        EXPECT_TRUE(screen->entries().empty());
        EXPECT_FALSE(testing::storedPreferences(f.prefsFile()).contains(c.storedKey))
            << c.storedKey << ": cleared, not stored empty";
        EXPECT_NE(screen->findChild<QLabel*>("emptyHint"), nullptr);
    }
}

// Selection starts on the middle entry, so a and c must both survive and keep their order.
TEST(ListScreen, DeletingSomeEntriesKeepsTheRest) {
    ScreenFixture f;
    for (const char16_t* word : {u"a", u"b", u"c"}) f.settings.addAllowedWord(word);
    auto* screen = new ListScreen(*f.window, ListKind::allowedWords);
    f.window->push(screen);
    settle();
    screen->enterSelection(u"b");
    press(*screen, "deleteButton");
    EXPECT_EQ(f.settings.allowedWords().value(), (WordList{u"a", u"c"}));
}

// The list is filled to its limit of 200 with w0 to w199, so the next new word has to push out the
// oldest.
TEST(ListScreen, AnAdditionThatEvictsTheOldestEntrySaysWhich) {
    ScreenFixture f;
    WordList words;
    for (int i = 0; i < 200; ++i) words.push_back(u"w" + runtime::utf8ToUtf16Lossy(std::to_string(i)));
    f.settings.importAllowedWords(words);
    ASSERT_EQ(f.settings.allowedWords().value().size(), 200u);
    auto* screen = new ListScreen(*f.window, ListKind::allowedWords);
    f.window->push(screen);
    settle();

    // A word already in the list keeps the size at 200, so there is no notice. w5 moves, which
    // leaves w0 as the oldest and the one named when "fresh" comes in.
    screen->addWord("w5");  // already there: moves, evicts nothing
    EXPECT_TRUE(screen->lastNotice().empty());
    screen->addWord("fresh");
    EXPECT_EQ(screen->lastNotice(), f.texts->listEntryEvicted(200, "w0"));
    auto* toast = f.window->findChild<QLabel*>("toast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text().toStdString(), screen->lastNotice());
    // New words go to the end of the list, so the front is the oldest entry.
    EXPECT_EQ(f.settings.allowedWords().value().back(), u"fresh");
}

// Types "  Ghbdtn " and expects "ghbdtn": the spaces around the word are dropped as well as the
// capital.
TEST(ListScreen, AddingThroughTheSheetStoresTheWordLowerCased) {
    ScreenFixture f;
    auto* screen = new ListScreen(*f.window, ListKind::undoneWords);
    f.window->push(screen);
    settle();
    press(*screen, "addButton");
    auto sheets = testing::openSheets();
    ASSERT_EQ(sheets.size(), 1u);
    auto* field = sheets[0]->findChild<QLineEdit*>("sheetField");
    QTest::keyClicks(field, "  Ghbdtn ");
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    EXPECT_EQ(f.settings.undoneWords().value(), (WordList{u"ghbdtn"}));
}

// The fixture's loop runs on time that the test moves by hand, so the refresh delay is checked
// exactly and without real waiting.
TEST(LogScreen, ABurstOfLinesCostsOneRefresh) {
    ScreenFixture f;
    vantor::testing::TempFolder logs;
    // The callback refers to the local folder, so the folder is declared before the logger and
    // outlives it.
    AppLogger logger(f.loop, [&logs] { return std::optional<std::filesystem::path>(logs.path()); });
    f.services.logger = &logger;
    auto* screen = new LogScreen(*f.window);
    f.window->push(screen);
    settle();
    const int before = screen->refreshCount();
    for (int i = 0; i < 100; ++i) {
        logger.log("[Fixer] word " + std::to_string(i));
        // 100 lines at 2 ms each take 200 ms in all, which is still inside the 250 ms delay, so
        // the count must not have moved yet.
        f.loop.advance(2);
    }
    EXPECT_EQ(screen->refreshCount(), before + 0) << "nothing redrawn inside the burst's 250 ms";
    // A full delay after the last step is past the due time, whether it is counted from the first
    // line or from the last.
    f.loop.advance(LogScreen::kRefreshDelayMs);
    EXPECT_EQ(screen->refreshCount(), before + 1);
    EXPECT_EQ(screen->shownEntries(), static_cast<int>(logger.store().size()));
    // The screen leaves before the pointer is cleared and the local logger is destroyed.
    f.window->pop();
    settle();
    f.services.logger = nullptr;
}

}  // namespace
}  // namespace vantor::ui
