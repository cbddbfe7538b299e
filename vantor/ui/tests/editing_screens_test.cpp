// Editing on screen: a replacement's edit sheet and the question before edits are thrown away,
// Escape and the title bar in selection mode, the log screen's filters and sharing, a chosen
// click file, and the launch-at-startup switch that shows the real sign-in entry.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QPushButton>
#include <QToolButton>

#include "app_log_kit/app_logger.h"
#include "runtime/utf.h"
#include "vantor/services/autostart/autostart.h"
#include "vantor/ui/behavior_section.h"
#include "vantor/ui/dictionaries_section.h"
#include "vantor/ui/list_screen.h"
#include "vantor/ui/log_screen.h"
#include "vantor/ui/tests/ui_test_support.h"

namespace vantor::ui {
namespace {

using testing::openSheets;
using testing::ScreenFixture;
using testing::settle;

// Gives null both when no sheet is open and when several are, so a test that uses it also checks
// that nothing else is stacked on the sheet it expects.
QDialog* onlySheet() {
    const auto sheets = openSheets();
    return sheets.size() == 1 ? sheets[0] : nullptr;
}

// Finds a sheet by object name while others are open too, as when the discard question lies over
// the form; onlySheet() would give null there. Null means no open sheet has that name.
QDialog* sheetNamed(const char* name) {
    for (QDialog* sheet : openSheets())
        if (sheet->objectName() == name) return sheet;
    return nullptr;
}

// Finds only QPushButton children, so tool buttons need another way in. ASSERT_NE returns from
// this helper alone: the test records the failure and goes on with its next line. The parent must
// not be null.
void clickButton(QWidget* parent, const char* name) {
    auto* button = parent->findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

// Callers add their replacements before this call. The screen goes to the window's stack, and the
// returned pointer is for use while it stays there.
ListScreen* openReplacements(ScreenFixture& f) {
    auto* screen = new ListScreen(*f.window, ListKind::replacements);
    f.window->push(screen);
    settle();
    return screen;
}

// Goes the whole way from the row's button through the sheet to the stored list, and checks that
// the sheet opens with the stored pair already filled in.
TEST(ReplacementEditing, TheEditButtonOpensThePairAndSavingUpdatesIt) {
    ScreenFixture f;
    f.settings.addReplacement(u"brb", u"be right back");
    ListScreen* screen = openReplacements(f);
    auto* edit = screen->findChild<QToolButton*>("editButton");
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->isVisible()) << "shown only under the pointer";
    // click() triggers the button directly, so the hidden button works without a pointer being
    // moved over the row.
    edit->click();
    settle();
    QDialog* sheet = onlySheet();
    ASSERT_NE(sheet, nullptr);
    // The fields come in the order of the form: index 0 is the shortcut, index 1 the text it
    // expands to.
    auto fields = sheet->findChildren<QLineEdit*>();
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[0]->text(), "brb");
    EXPECT_EQ(fields[1]->text(), "be right back");
    EXPECT_NE(testing::sheetText(sheet).find(f.texts->replacementsEditTitle()), std::string::npos);
    fields[1]->setText("be right back!");
    QTest::keyClick(fields[1], Qt::Key_Return);
    settle();
    // The size is checked before the text: saving must change the existing pair, and a second one
    // added beside it would give 2.
    ASSERT_EQ(f.settings.replacements().value().size(), 1u);
    EXPECT_EQ(f.settings.replacements().value()[0].expansion, u"be right back!");
}

// The second pair is there to make a move visible: if saving removed "brb" and added it again at
// the end, the list would become ty, brb and differ from the copy taken before.
TEST(ReplacementEditing, OnlyTheShortcutsLetterCaseChangedChangesNothing) {
    ScreenFixture f;
    f.settings.addReplacement(u"brb", u"be right back");
    f.settings.addReplacement(u"ty", u"thank you");
    ListScreen* screen = openReplacements(f);
    const ReplacementList before = f.settings.replacements().value();
    screen->editReplacement(u"brb");
    settle();
    auto fields = onlySheet()->findChildren<QLineEdit*>();
    fields[0]->setText("BRB");
    // Return is pressed in the expansion field, which was left as it was, so "BRB" in place of
    // "brb" is the sheet's only edit.
    QTest::keyClick(fields[1], Qt::Key_Return);
    settle();
    EXPECT_EQ(f.settings.replacements().value(), before) << "the order stays too";
}

// Three closings in turn: an untouched form goes without a question, an edited one asks and
// survives Cancel, and the same form asked again goes with OK.
TEST(ReplacementEditing, ClosingWithEditsAsksBeforeThrowingThemAway) {
    ScreenFixture f;
    f.settings.addReplacement(u"brb", u"be right back");
    ListScreen* screen = openReplacements(f);
    screen->editReplacement(u"brb");
    settle();
    QDialog* form = onlySheet();
    ASSERT_NE(form, nullptr);
    QTest::keyClick(form, Qt::Key_Escape);  // untouched: closes at once
    settle();
    EXPECT_TRUE(openSheets().empty());

    screen->editReplacement(u"brb");
    settle();
    // The first form has closed, so the pointer must be taken again from the newly opened sheet.
    form = onlySheet();
    form->findChildren<QLineEdit*>()[1]->setText("bye");
    QTest::keyClick(form, Qt::Key_Escape);
    settle();
    QDialog* question = sheetNamed("discardSheet");
    ASSERT_NE(question, nullptr);
    EXPECT_NE(testing::sheetText(question).find(f.texts->discardChangesQuestion()), std::string::npos);
    clickButton(question, "secondaryButton");  // Cancel: keep editing
    EXPECT_NE(sheetNamed("replacementSheet"), nullptr);
    EXPECT_EQ(sheetNamed("discardSheet"), nullptr);

    // Cancel left the form open with its edit, so the old pointer still serves and a second Escape
    // must ask again.
    QTest::keyClick(form, Qt::Key_Escape);
    settle();
    clickButton(sheetNamed("discardSheet"), "primaryButton");  // OK: throw the edits away
    // One OK closes both the question and the form under it; the stored text checked next shows
    // that "bye" was never saved.
    EXPECT_TRUE(openSheets().empty());
    EXPECT_EQ(f.settings.replacements().value()[0].expansion, u"be right back");
}

// Escape works in two steps here: the first press ends selection mode and keeps the screen, the
// second leaves the screen. The back and close buttons are checked as a pair, with one visible at
// a time.
TEST(SelectionMode, EscapeLeavesItAndTheCloseButtonTakesTheBackArrowsPlace) {
    ScreenFixture f;
    f.settings.addAllowedWord(u"one");
    auto* screen = new ListScreen(*f.window, ListKind::allowedWords);
    f.window->push(screen);
    settle();
    auto* back = screen->findChild<QToolButton*>("backButton");
    auto* close = screen->findChild<QToolButton*>("closeSelection");
    EXPECT_TRUE(back->isVisible());
    EXPECT_FALSE(close->isVisible());

    // A plain click on an entry is what starts selection mode; no separate command is needed.
    f.click(screen->findChildren<SettingsListRow*>("entry").at(0));
    ASSERT_TRUE(screen->selecting());
    EXPECT_FALSE(back->isVisible());
    EXPECT_TRUE(close->isVisible());
    // x() is measured from each widget's own parent, so the comparison counts on the button and
    // the title sharing one. A smaller x is the leading side in a left-to-right layout.
    EXPECT_LT(close->x(), screen->findChild<QLabel*>("screenTitle")->x()) << "on the title's leading side";

    // The key goes to the window, not to the list screen, so this also covers the window passing
    // Escape on to its top screen.
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(screen->selecting());
    EXPECT_EQ(f.window->topScreen(), screen) << "the first Escape only leaves selection mode";
    EXPECT_TRUE(back->isVisible());
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    settle();
    EXPECT_NE(f.window->topScreen()->objectName(), "allowedWordsScreen");
}

// Gives each test a log screen over a real logger with three known entries and a fixed clock, so
// that shown counts and shared text can be compared exactly.
class LogFixture : public ::testing::Test {
protected:
    // Both callbacks capture this and read logs and now, so they are valid only while the fixture
    // lives.
    LogFixture()
        : logger(
              f.loop, [this] { return std::optional<std::filesystem::path>(logs.path()); },
              [this] { return now; }) {
        // The logger is put into the services before the screen is created, and the entries are
        // added before the screen is pushed.
        f.services.logger = &logger;
        // One entry for each of three levels. Two come from "fixer" and contain "edit", so a
        // search for that word has to give 2 of 3.
        logger.add(LogEntry(LogTime{2026, 12, 14, 9, 0, 1, 0}, AppLogLevel::info, "app", "started"));
        logger.add(LogEntry(LogTime{2026, 12, 14, 9, 5, 2, 0}, AppLogLevel::warning, "fixer", "slow edit"));
        logger.add(LogEntry(LogTime{2026, 12, 14, 9, 7, 3, 0}, AppLogLevel::error, "fixer", "edit failed"));
        screen = new LogScreen(*f.window);
        f.window->push(screen);
        settle();
    }
    // The order matters: the screens go first, while the logger they show still exists, and only
    // then is the pointer in the services cleared. The logger itself is destroyed after this body.
    ~LogFixture() override {
        f.window->popAll();
        settle();
        f.services.logger = nullptr;
    }

    // Members are built in this order and destroyed in reverse. The logger takes f.loop and its
    // callbacks read logs and now, so it must stay below all three.
    ScreenFixture f;
    vantor::testing::TempFolder logs;
    // Later than all three entries, and fixed, so the results don't depend on the day the test
    // runs.
    LogTime now{2026, 12, 14, 9, 10, 0, 0};
    AppLogger logger;
    LogScreen* screen = nullptr;
};

// Covers two rules of the level filter: a full set of ticks is reduced to no filter at all, and a
// real choice outlives the screen on which it was made.
TEST_F(LogFixture, TickingEveryLevelIsTheSameAsNoneAndTheChoiceIsRemembered) {
    clickButton(screen, "levelsPill");
    QDialog* sheet = onlySheet();
    ASSERT_NE(sheet, nullptr);
    auto* list = sheet->findChild<QListWidget*>("choiceList");
    ASSERT_EQ(list->count(), 4);
    for (int i = 0; i < 4; ++i) list->item(i)->setCheckState(Qt::Checked);
    clickButton(sheet, "primaryButton");
    // With 4 of 4 levels ticked the filter holds no set at all, rather than a set of four, and so
    // the pill reads the same as when nothing was chosen.
    EXPECT_FALSE(screen->filter().levels);
    EXPECT_EQ(screen->findChild<QPushButton*>("levelsPill")->text().toStdString(), f.texts->appLogAll());

    screen->setLevels({"error"});
    EXPECT_EQ(screen->shownEntries(), 1);
    EXPECT_EQ(screen->findChild<QPushButton*>("levelsPill")->text().toStdString(),
              f.texts->appLogLevelErrors());
    // The list starts with the newest entry first, so one flip gives oldest first, which the
    // second screen must show as well.
    screen->flipOrder();
    f.window->pop();
    settle();
    // A new screen object has no state of its own from the old one, so the level and the order it
    // shows must have been kept outside the screen.
    auto* again = new LogScreen(*f.window);
    f.window->push(again);
    settle();
    EXPECT_EQ(again->filter().levels, (std::set<AppLogLevel>{AppLogLevel::error}));
    EXPECT_FALSE(again->newestFirst());
    // The first screen was popped, so the fixture's pointer moves to the one now on the window.
    screen = again;
}

TEST_F(LogFixture, SearchNarrowsTheListAndEscapeClosesItBeforeTheScreen) {
    QTest::mouseClick(screen->findChild<QToolButton*>("searchButton"), Qt::LeftButton);
    settle();
    auto* field = screen->findChild<QLineEdit*>("logSearch");
    ASSERT_TRUE(field->isVisible());
    // Typed in capitals on purpose: "EDIT" has to match "slow edit" and "edit failed", which shows
    // that the search ignores letter case. "started" drops out, leaving 2.
    QTest::keyClicks(field, "EDIT");
    settle();
    EXPECT_EQ(screen->shownEntries(), 2);
    // Shared lines run from oldest to newest, 09:05 before 09:07, although the list on screen has
    // the newest first.
    EXPECT_EQ(screen->textToShare(),
              "2026-12-14T09:05:02.000000\twarning\tfixer\tslow edit\n"
              "2026-12-14T09:07:03.000000\terror\tfixer\tedit failed\n")
        << "with a query only the matching lines are shared";
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(screen->filter().query, "") << "closing the search clears it";
    EXPECT_EQ(screen->shownEntries(), 3);
    EXPECT_EQ(f.window->topScreen(), screen);
}

// With no level or query set, sharing gives the journal's bytes unchanged instead of lines built
// from the shown entries.
TEST_F(LogFixture, WithoutAFilterTheJournalFileItselfIsSharedAndSaved) {
    logger.setEnabled(true);
    logger.add(LogEntry(now, AppLogLevel::info, "window", "reveal: tray"));
    // flush() has to come before the file is read, so that the entry just added is part of the
    // bytes compared below.
    logger.flush();
    const auto file = logger.filePath();
    ASSERT_TRUE(file);
    const std::string journal = vantor::testing::readBytes(*file);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(screen->textToShare(), journal);

    vantor::testing::TempFolder out;
    // The name is given without an extension; the file is then looked for as saved.log.
    screen->saveTo((out / "saved").string());
    settle();
    EXPECT_EQ(vantor::testing::readBytes(out / "saved.log"), journal) << "the extension is added";
    EXPECT_NE(sheetNamed("fileSavedSheet"), nullptr);
}

// The same moment has two forms: the sheet shows it with a space and three decimals, while the
// copied line keeps the journal's form with a T, six decimals and tabs between the fields.
TEST_F(LogFixture, AnEntryOpensInFullAndCopiesItsJournalLine) {
    screen->showEntry(0);  // newest first: the error
    settle();
    QDialog* sheet = sheetNamed("logEntrySheet");
    ASSERT_NE(sheet, nullptr);
    const std::string text = testing::sheetText(sheet);
    EXPECT_NE(text.find(f.texts->appLogLevelErrors()), std::string::npos);
    EXPECT_NE(text.find("fixer · 2026-12-14 09:07:03.000"), std::string::npos);
    clickButton(sheet, "primaryButton");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "2026-12-14T09:07:03.000000\terror\tfixer\tedit failed");
}

// Tries three files that must be refused, then a good one, and checks the stored choice, the
// preview sound and the row after them.
TEST(SoundFile, AChosenFileMustBeAudioAndIsPlayedOnceWhenTaken) {
    ScreenFixture f;
    std::vector<std::string> previews;
    // The stub answers at once with a single layout, and it is set before the section is created,
    // so the section has one sound row, sound_en.
    f.services.listLayouts = [](auto answer) { answer({{"en", "English (US)"}}); };
    f.services.previewSound = [&previews](const std::string& id) { previews.push_back(id); };
    f.settings.setSoundsEnabled(true);
    auto* section = new BehaviorSection(*f.window);
    f.window->push(section);
    settle();

    vantor::testing::TempFolder files;
    vantor::testing::writeBytes(files / "notes.txt", std::string(200, 'x'));
    // The zero bytes are added as counted strings because a literal would end at the first one.
    // The result is 4 + 4 + 8 + 100 = 116 bytes.
    std::string wav = "RIFF" + std::string(4, '\0') + "WAVEfmt " + std::string(100, '\0');
    vantor::testing::writeBytes(files / "click.wav", wav);
    // Starts with the same 116 bytes as click.wav and adds 1048576 more, so size is the only
    // reason left to refuse it.
    vantor::testing::writeBytes(files / "huge.wav", wav + std::string(1048576, '\0'));

    for (const char* refused : {"notes.txt", "huge.wav", "missing.wav"}) {
        section->useSoundFile("en", (files / refused).string());
        settle();
        ASSERT_NE(onlySheet(), nullptr) << refused;
        EXPECT_NE(testing::sheetText(onlySheet()).find(f.texts->keySoundBadFile()), std::string::npos);
        // Each round must start with no sheet open, or onlySheet() would find two in the next one
        // and return null.
        testing::closeSheets();
        EXPECT_EQ(f.settings.effectiveSoundChoices({"en"}).at("en").kind(), SoundChoiceKind::builtin)
            << refused;
    }
    // Checked after all three refusals: a file that isn't taken must not be played either.
    EXPECT_TRUE(previews.empty());

    section->useSoundFile("en", (files / "click.wav").string());
    settle();
    EXPECT_EQ(f.settings.effectiveSoundChoices({"en"}).at("en"),
              SoundChoice::file(runtime::utf8ToUtf16Lossy((files / "click.wav").string())));
    EXPECT_EQ(previews, (std::vector<std::string>{"en"}));
    EXPECT_EQ(f.row("sound_en")->trailingText(), "click.wav");

    f.click(f.row("sound_en"));
    auto* list = onlySheet()->findChild<QListWidget*>("choiceList");
    // Rows are counted from 0: 1 + 6 = 7 rows come first, so the current file is row 7 and the
    // command to choose another is row 8.
    ASSERT_EQ(list->count(), 9) << "no sound, six built-in, the current file, choose a file";
    EXPECT_NE(list->item(7)->text().toStdString().find("click.wav"), std::string::npos);
    EXPECT_NE(list->item(8)->text().toStdString().find(f.texts->keySoundChooseFile()), std::string::npos);
}

// The first setup lives in an inner block and is gone before the second is built, so the saved
// file is the only thing that carries the lists across.
TEST(DictionariesFile, SavedListsLoadIntoAnotherSetupAfterTheConfirmation) {
    vantor::testing::TempFolder files;
    {
        ScreenFixture f;
        f.settings.addUndoneWord(u"kufa");
        f.settings.addReplacement(u"brb", u"be right back");
        auto* section = new DictionariesSection(*f.window);
        f.window->push(section);
        settle();
        section->exportTo((files / "lists").string());
        settle();
        EXPECT_TRUE(openSheets().empty()) << "saving says nothing when it works";
        ASSERT_TRUE(std::filesystem::exists(files / "lists.vtd"));
        // The folder "missing" is never created, so the file can't be written and the error sheet
        // has to appear.
        section->exportTo((files / "missing" / "lists.vtd").string());
        settle();
        ASSERT_NE(onlySheet(), nullptr);
        EXPECT_NE(testing::sheetText(onlySheet()).find(f.texts->dictExportError()), std::string::npos);
    }
    ScreenFixture f;
    f.settings.addUndoneWord(u"mine");
    auto* section = new DictionariesSection(*f.window);
    f.window->push(section);
    settle();
    section->importFrom((files / "lists.vtd").string());
    settle();
    QDialog* question = sheetNamed("importConfirmSheet");
    ASSERT_NE(question, nullptr);
    // The counts come from the file, which holds one undone word, no allowed words and one
    // replacement. The word "mine" in this setup is not counted.
    EXPECT_NE(testing::sheetText(question).find(f.texts->dictImportConfirmMessage(1, 0, 1)),
              std::string::npos);
    EXPECT_EQ(f.settings.undoneWords().value(), (WordList{u"mine"})) << "nothing changes before the answer";
    clickButton(question, "primaryButton");
    // Importing merges: the word already here stays first and the one from the file is added after
    // it.
    EXPECT_EQ(f.settings.undoneWords().value(), (WordList{u"mine", u"kufa"}));
    EXPECT_EQ(f.settings.replacements().value(), (ReplacementList{{u"brb", u"be right back"}}));
    // Closes whatever the import left open, so that onlySheet() below can find the error sheet
    // alone.
    testing::closeSheets();

    vantor::testing::writeBytes(files / "broken.vtd",
                                "{\"format\": \"orlent-dictionaries\", \"version\": 2}");
    section->importFrom((files / "broken.vtd").string());
    settle();
    ASSERT_NE(onlySheet(), nullptr);
    EXPECT_NE(testing::sheetText(onlySheet()).find("unsupported version: 2"), std::string::npos);
}

// Stands for a system that refuses every change: the entry reads as off before and after, and
// setEnabled() reports failure.
class BrokenAutoStart : public AutoStart {
public:
    bool isEnabled() const override { return false; }
    bool setEnabled(bool) override { return false; }
};

TEST(LaunchAtStartup, AFailedChangeSnapsBackToTheRealEntry) {
    ScreenFixture f;
    BrokenAutoStart entry;
    // The entry is a local declared after the fixture, so it is destroyed first; that is why the
    // pointer is cleared again at the end of the test.
    f.services.autostart = &entry;
    f.settings.setLaunchAtStartup(false);
    f.window->openSection(SettingsSection::behavior);
    settle();
    f.click(f.row("launchAtStartup"));
    // The click asked for on and the entry stayed off, so both the stored setting and the switch
    // must end up off.
    EXPECT_FALSE(f.settings.launchAtStartup().value());
    EXPECT_FALSE(f.row("launchAtStartup")->switchValue());
    f.services.autostart = nullptr;
}

}  // namespace
}  // namespace vantor::ui
