// Requests that reach the window from outside it: a dictionary file named on the command line
// or handed over by a later start goes to the import and its question; a click on a
// notification opens what that notification was about.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QStyle>

#include "contracts/notifications_contract.h"
#include "host/common/file_open_handler.h"
#include "runtime/spawn.h"
#include "vantor/services/dictionary_transfer/dictionary_transfer.h"
#include "vantor/services/file_open/file_open.h"
#include "vantor/services/notifications/app_notifications.h"
#include "vantor/services/updates/update_offers.h"
#include "vantor/ui/tests/ui_test_support.h"
#include "vantor/ui/ui_shell.h"

namespace vantor::ui {
namespace {

using testing::openSheets;
using testing::settle;

QDialog* sheetNamed(const char* name) {
    for (QDialog* sheet : openSheets())
        if (sheet->objectName() == name) return sheet;
    return nullptr;
}

// A shell over settings of its own, with both ends of the program's channels on one loop.
struct ShellFixture {
    vantor::testing::TempFolder folder;
    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link{loop};
    AppSettings settings;
    UpdateOffers offers{nullptr};
    AdminWindowsState admin;
    // Both ends of the channels outlive the shell that listens to them.
    FileOpenHandler fileOpenHost{link.host()};
    FileOpen files{link.app()};
    AppNotifications notifications{link.app(), settings};
    std::unique_ptr<UiShell> shell;

    ShellFixture() {
        testing::ensureApplication();
        settings.load(folder / "preferences.json");
        settings.setLocaleCode("en");
        UiServices services{loop, settings};
        services.updates = &offers;
        services.adminWindowsStatus = [this] { return admin; };
        services.applyAdminWindows = [](bool) { return AdminWindowsApplied{}; };
        shell = std::make_unique<UiShell>(std::move(services));
        shell->start(false);
        settle();
    }
    ~ShellFixture() {
        testing::closeSheets();
        shell.reset();
        settle();
    }
    MainWindow& window() { return shell->window(); }
    std::string topScreen() { return window().topScreen()->objectName().toStdString(); }
};

// A dictionaries file with one exception word, as another setup would have saved it.
std::filesystem::path savedLists(const vantor::testing::TempFolder& folder, const std::string& name,
                                 const std::u16string& word) {
    AppSettings other;
    other.load(folder / ("other-" + name + ".json"));
    other.addUndoneWord(word);
    const auto file = folder / name;
    vantor::testing::writeBytes(file, DictionaryTransfer::exportJson(other, LogTime{2026, 1, 2, 3, 4, 5, 0}));
    return file;
}

TEST(FileOpenRequest, ArgumentAndLaterStartEachReachTheImportQuestion) {
    ShellFixture f;
    const auto first = savedLists(f.folder, "first.VTD", u"kufa");
    const auto second = savedLists(f.folder, "second.vtd", u"zyxw");
    FileOpenHandler& host = f.fileOpenHost;
    FileOpen& files = f.files;
    // The start-up arguments are read before the window exists; it serves the file once it does.
    runtime::spawn(f.loop, files.init({"--autostart", first.string()}));
    f.loop.advance(0);
    ASSERT_TRUE(files.pending().value());
    EXPECT_FALSE(f.window().isVisible());

    f.shell->followFileOpens(files.pending());
    settle();
    EXPECT_FALSE(files.pending().value()) << "taken once";
    EXPECT_TRUE(f.window().isVisible());
    EXPECT_EQ(f.window().selectedTab(), 1);
    EXPECT_EQ(f.topScreen(), "dictionariesSection");
    QDialog* question = sheetNamed("importConfirmSheet");
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(f.settings.undoneWords().value().empty()) << "nothing before the answer";
    QTest::mouseClick(question->findChild<QPushButton*>("primaryButton"), Qt::LeftButton);
    settle();
    EXPECT_EQ(f.settings.undoneWords().value(), (WordList{u"kufa"}));
    testing::closeSheets();

    // A later start hands its file over while the window shows something else; refusing the
    // question changes nothing.
    f.window().openSection(SettingsSection::behavior);
    host.deliver(second.string());
    f.loop.advance(0);
    settle();
    EXPECT_EQ(f.topScreen(), "dictionariesSection");
    question = sheetNamed("importConfirmSheet");
    ASSERT_NE(question, nullptr);
    question->reject();
    settle();
    EXPECT_EQ(f.settings.undoneWords().value(), (WordList{u"kufa"}));

    // A damaged file is refused with the reason, still inside the window.
    vantor::testing::writeBytes(f.folder / "broken.vtd", "{not json");
    host.deliver((f.folder / "broken.vtd").string());
    f.loop.advance(0);
    settle();
    EXPECT_EQ(sheetNamed("importConfirmSheet"), nullptr);
    EXPECT_NE(sheetNamed("infoSheet"), nullptr);
}

TEST(NotificationClickRequest, EachKindOpensWhatItWasAbout) {
    struct Case {
        std::optional<std::string> lastKind;
        bool adminAvailable;
        std::string topScreen;
        bool offer;
        bool beforeTheWindow = false;
    };
    const Case cases[] = {
        {std::nullopt, false, "shellRoot", true},  // nothing stored: an update notice
        {"update", false, "shellRoot", true},
        {"typoIntro", false, "behaviorSection", true},
        {"elevated", true, "behaviorSection", false},
        {"elevated", false, "shellRoot", false},  // no such mode here: the window alone
        {"typoIntro", false, "behaviorSection", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastKind.value_or("none") + (c.adminAvailable ? " with" : " without") + " admin mode" +
                     (c.beforeTheWindow ? ", clicked before the window existed" : ""));
        ShellFixture f;
        f.admin.available = c.adminAvailable;
        f.offers.toggleSampleOffer();
        if (c.lastKind) f.settings.setLastNotificationKind(*c.lastKind);
        runtime::MethodChannel host(f.link.host(), std::string(contracts::notifications::kChannel));
        auto click = [&] {
            runtime::spawn(f.loop, [](runtime::MethodChannel& channel) -> runtime::Task<void> {
                co_await channel.invoke(contracts::notifications::method::clicked);
            }(host));
            f.loop.advance(0);
            settle();
        };
        if (c.beforeTheWindow) click();
        f.shell->followNotificationClicks(f.notifications);
        settle();
        if (!c.beforeTheWindow) {
            EXPECT_FALSE(f.window().isVisible());
            click();
        }
        EXPECT_TRUE(f.window().isVisible());
        EXPECT_EQ(f.topScreen(), c.topScreen);
        EXPECT_EQ(sheetNamed("updateOfferSheet") != nullptr, c.offer);
    }
}

}  // namespace
}  // namespace vantor::ui
