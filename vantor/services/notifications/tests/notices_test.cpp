// The elevated-window notice and the typo introduction against a host that records what it was
// asked to show, on a loop whose time moves only when the test says so.

#include <gtest/gtest.h>

#include "contracts/notifications_contract.h"
#include "runtime/debug_print.h"
#include "runtime/manual_loop.h"
#include "test_support/temp_folder.h"
#include "vantor/services/notifications/elevated_notice.h"
#include "vantor/services/notifications/typo_intro.h"

namespace vantor {
namespace {

namespace contract = contracts::notifications;
using runtime::Value;

struct NoticesTest : ::testing::Test {
    testing::TempFolder folder;
    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link{loop};
    runtime::MethodChannel notificationsHost{link.host(), std::string(contract::kChannel)};
    runtime::MethodChannel automationHost{link.host(), "vantor/automation"};
    AppSettings settings;
    std::unique_ptr<AppNotifications> notifications;
    std::unique_ptr<Hud> hud;
    std::vector<std::string> systemLanguages{"en_US.UTF-8"};
    bool adminAvailable = false;
    std::optional<bool> hostAnswer = true;                   // absent: the host fails the call
    std::vector<std::pair<std::string, std::string>> shown;  // title, body
    std::vector<std::string> badges;
    std::vector<std::string> lines;
    runtime::DebugPrintSink previousSink;

    NoticesTest() {
        settings.load(folder / "preferences.json");
        notifications = std::make_unique<AppNotifications>(link.app(), settings);
        hud = std::make_unique<Hud>(loop, link.app(), settings, systemLanguages);
        notificationsHost.setMethodCallHandler([this](runtime::MethodCall call) -> runtime::Task<Value> {
            shown.emplace_back(call.arguments.stringEntry(contract::key::title),
                               call.arguments.stringEntry(contract::key::body));
            if (!hostAnswer) throw runtime::PlatformError("busy", "the shell refused");
            co_return Value(*hostAnswer);
        });
        automationHost.setMethodCallHandler([this](runtime::MethodCall call) -> runtime::Task<Value> {
            badges.push_back(call.arguments.stringEntry("text"));
            co_return Value();
        });
        previousSink =
            runtime::setDebugPrintSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~NoticesTest() override { runtime::setDebugPrintSink(previousSink); }

    ElevatedNotice elevatedNotice() {
        return ElevatedNotice(
            loop, settings, *notifications, [this] { return adminAvailable; }, systemLanguages);
    }
    static ForegroundWindowInfo elevated(std::u16string id, std::u16string name,
                                         std::u16string className = u"X") {
        ForegroundWindowInfo info;
        info.elevated = true;
        info.id = std::move(id);
        info.name = std::move(name);
        info.className = std::move(className);
        return info;
    }
};

TEST_F(NoticesTest, AnElevatedWindowTheUserStaysInIsNoticedOnce) {
    ElevatedNotice notice = elevatedNotice();
    notice.onForeground(elevated(u"regedit.exe", u"regedit"));
    loop.advance(ElevatedNotice::kOtherAppDelayMs - 1);
    EXPECT_TRUE(shown.empty()) << "the user has not stayed long enough";
    loop.advance(1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "Vantor does not work in this window");
    EXPECT_EQ(shown[0].second,
              "regedit is running as administrator. Windows hides typing in such windows from other apps.");
    EXPECT_TRUE(settings.elevatedNoticeShown());
    EXPECT_EQ(notifications->lastShownKind(), "elevated");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[Elevated] notify app=regedit.exe -> true (attempt 1)"),
              lines.end());

    notice.onForeground(elevated(u"regedit.exe", u"regedit"));
    loop.advance(ElevatedNotice::kOtherAppDelayMs);
    EXPECT_EQ(shown.size(), 1u) << "shown once for good";
}

TEST_F(NoticesTest, LeavingTheWindowBeforeTheDelayCancelsTheNotice) {
    ElevatedNotice notice = elevatedNotice();
    notice.onForeground(elevated(u"regedit.exe", u"regedit"));
    loop.advance(10000);
    notice.onForeground(ForegroundWindowInfo{u"Notepad", false, u"notepad.exe", u"notepad", u"", false});
    loop.advance(ElevatedNotice::kOtherAppDelayMs);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(settings.elevatedNoticeAttempts(), 0);
}

TEST_F(NoticesTest, ATerminalIsNoticedSoonerAndTheHintNamesTheModeWhereItExists) {
    adminAvailable = true;
    ElevatedNotice notice = elevatedNotice();
    notice.onForeground(elevated(u"cmd.exe", u"", u"ConsoleWindowClass"));
    loop.advance(ElevatedNotice::kCodeAppDelayMs);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].second,
              "cmd.exe is running as administrator. Windows hides typing in such windows from other apps. "
              "To make it work: Settings, Behavior, “Work in administrator windows”.")
        << "a nameless program is named by its id";
}

TEST_F(NoticesTest, AnElevatedNoticeTheShellRefusesIsTriedThreeTimes) {
    ElevatedNotice notice = elevatedNotice();
    for (std::optional<bool> answer : {std::optional<bool>(false), std::optional<bool>()}) {
        hostAnswer = answer;
        for (int i = 0; i < 2; ++i) {
            notice.onForeground(elevated(u"regedit.exe", u"regedit"));
            loop.advance(ElevatedNotice::kOtherAppDelayMs);
        }
    }
    EXPECT_EQ(shown.size(), 3u) << "a refused or failed notice counts as an attempt";
    EXPECT_EQ(settings.elevatedNoticeAttempts(), 3);
    EXPECT_FALSE(settings.elevatedNoticeShown());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[Elevated] notify app=regedit.exe -> false (attempt 3)"),
              lines.end());
}

TEST_F(NoticesTest, TheFirstTypoFixesShowTheBadgeAndTheIntroductionComesOnce) {
    settings.setHudEnabled(false);
    TypoIntro intro(loop, settings, *hud, *notifications, systemLanguages);
    for (int i = 0; i < 4; ++i) {
        intro.afterFix(u"teh", u"the");
        loop.runUntilIdle();
    }
    ASSERT_EQ(badges.size(), 1u) << "with hints off only the very first fix is announced";
    EXPECT_NE(badges[0].find("the"), std::string::npos);
    EXPECT_EQ(settings.typoHintCount(), 3);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "Vantor now fixes typos");
    EXPECT_EQ(shown[0].second.rfind("Undo a fix: ", 0), 0u) << shown[0].second;
    EXPECT_TRUE(settings.typoIntroShown());
    EXPECT_EQ(notifications->lastShownKind(), "typoIntro");
}

TEST_F(NoticesTest, ATypoIntroductionNobodyShowsStopsAfterThreeAttempts) {
    hostAnswer = false;
    TypoIntro intro(loop, settings, *hud, *notifications, systemLanguages);
    intro.afterFix(u"teh", u"the");
    intro.afterFix(u"adn", u"and");  // while the first is on its way: no second notification
    loop.runUntilIdle();
    EXPECT_EQ(shown.size(), 1u);
    for (int i = 0; i < 4; ++i) {
        intro.afterFix(u"teh", u"the");
        loop.runUntilIdle();
    }
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(settings.typoIntroAttempts(), 3);
    EXPECT_FALSE(settings.typoIntroShown());
    EXPECT_EQ(badges.size(), 3u) << "hints on: the first three fixes show the badge";
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[TypoIntro] notify -> false (attempt 3)"), lines.end());
}

}  // namespace
}  // namespace vantor
