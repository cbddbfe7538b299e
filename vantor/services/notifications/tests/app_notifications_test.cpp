// Notifications through the host's channel: what is shown, the stored kind of the last one,
// the click coming back, and what a click opens for each kind.

#include "vantor/services/notifications/app_notifications.h"

#include <gtest/gtest.h>

#include "contracts/notifications_contract.h"
#include "runtime/manual_loop.h"
#include "runtime/spawn.h"
#include "test_support/temp_folder.h"
#include "vantor/services/notifications/notification_click.h"

namespace vantor {
namespace {

namespace contract = contracts::notifications;

struct AppNotificationsTest : ::testing::Test {
    testing::TempFolder folder;
    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link{loop};
    runtime::MethodChannel host{link.host(), std::string(contract::kChannel)};
    AppSettings settings;
    std::unique_ptr<AppNotifications> notifications;
    std::vector<std::pair<std::string, std::string>> shownByHost;

    AppNotificationsTest() {
        settings.load(folder / "preferences.json");
        notifications = std::make_unique<AppNotifications>(link.app(), settings);
    }
    // The host answers `show` with `answer`, or with an error reply.
    void serve(std::optional<bool> answer) {
        host.setMethodCallHandler([this, answer](runtime::MethodCall call) -> runtime::Task<runtime::Value> {
            shownByHost.emplace_back(call.arguments.stringEntry(contract::key::title),
                                     call.arguments.stringEntry(contract::key::body));
            if (!answer) throw runtime::PlatformError("busy", "the shell refused");
            co_return runtime::Value(*answer);
        });
    }
    bool show(const std::string& kind) {
        std::optional<bool> result;
        runtime::spawn(
            loop, [](AppNotifications& n, std::string k, std::optional<bool>& out) -> runtime::Task<void> {
                out = co_await n.show("Title", "Body", k);
            }(*notifications, kind, result));
        loop.advance(0);
        EXPECT_TRUE(result.has_value());
        return result.value_or(false);
    }
};

TEST_F(AppNotificationsTest, OnlyANotificationTheHostShowedBecomesTheLastKind) {
    EXPECT_EQ(notifications->lastShownKind(), "update") << "nothing shown yet";
    EXPECT_FALSE(show(AppNotifications::kTypoIntro)) << "no host serves the channel";
    EXPECT_EQ(notifications->lastShownKind(), "update");

    serve(true);
    EXPECT_TRUE(show(AppNotifications::kTypoIntro));
    EXPECT_EQ(shownByHost.back(), (std::pair<std::string, std::string>{"Title", "Body"}));
    EXPECT_EQ(notifications->lastShownKind(), "typoIntro");

    serve(false);
    EXPECT_FALSE(show(AppNotifications::kElevated));
    serve(std::nullopt);
    EXPECT_FALSE(show(AppNotifications::kElevated));
    EXPECT_EQ(notifications->lastShownKind(), "typoIntro") << "neither refusal replaced it";

    // The kind outlives the program: a click after a restart still knows it.
    AppSettings again;
    again.load(folder / "preferences.json");
    EXPECT_EQ(AppNotifications(link.app(), again).lastShownKind(), "typoIntro");
}

TEST_F(AppNotificationsTest, EachClickFromTheHostIsCounted) {
    std::vector<std::uint64_t> seen;
    notifications->clicks().subscribe([&seen](const std::uint64_t& n) { seen.push_back(n); });
    for (int i = 0; i < 2; ++i)
        runtime::spawn(loop, [](runtime::MethodChannel& channel) -> runtime::Task<void> {
            co_await channel.invoke(contract::method::clicked);
        }(host));
    loop.advance(0);
    EXPECT_EQ(seen, (std::vector<std::uint64_t>{1, 2}));
}

TEST(NotificationClick, WhatAClickOpensForEachKind) {
    struct Case {
        std::string kind;
        bool adminAvailable;
        bool openBehavior;
        bool offerUpdate;
    };
    const Case cases[] = {
        {"update", false, false, true},  {"update", true, false, true},   {"typoIntro", false, true, true},
        {"typoIntro", true, true, true}, {"elevated", true, true, false}, {"elevated", false, false, false},
        {"unknown", false, false, true},
    };
    for (const Case& c : cases) {
        const NotificationClick click = NotificationClick::decide(c.kind, c.adminAvailable);
        EXPECT_EQ(click.revealReason, "notificationClick:" + c.kind);
        EXPECT_EQ(click.openBehavior, c.openBehavior) << c.kind << " admin=" << c.adminAvailable;
        EXPECT_EQ(click.offerUpdate, c.offerUpdate) << c.kind << " admin=" << c.adminAvailable;
        EXPECT_FALSE(click.why.empty());
    }
}

}  // namespace
}  // namespace vantor
