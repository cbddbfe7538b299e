// "vantor/notifications" from app's side: a notice reaches the desktop cut to what the shell
// keeps, its answer comes back, and a click is told to app.
#include "host/common/notifications_handler.h"

#include <gtest/gtest.h>

#include "contracts/notifications_contract.h"
#include "runtime/manual_loop.h"
#include "runtime/spawn.h"

namespace vantor {
namespace {

namespace notifications = contracts::notifications;

struct NotificationsHandlerTest : ::testing::Test {
    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link{loop};
    runtime::MethodChannel app{link.app(), std::string(notifications::kChannel)};
    std::vector<std::pair<std::u16string, std::u16string>> shown;
    bool accept = true;
    NotificationsHandler host{link.host(), [this](const std::u16string& title, const std::u16string& body) {
                                  shown.emplace_back(title, body);
                                  return accept;
                              }};

    std::optional<bool> show(std::string title, std::string body) {
        std::optional<bool> answer;
        runtime::spawn(loop,
                       [](runtime::MethodChannel channel, std::string title, std::string body,
                          std::optional<bool>& answer) -> runtime::Task<void> {
                           runtime::Value::Map arguments;
                           arguments.emplace(notifications::key::title, std::move(title));
                           arguments.emplace(notifications::key::body, std::move(body));
                           const runtime::Value reply = co_await channel.invoke(
                               notifications::method::show, runtime::Value(std::move(arguments)));
                           answer = reply.asBool();
                       }(app, std::move(title), std::move(body), answer));
        loop.advance(0);
        return answer;
    }
};

TEST_F(NotificationsHandlerTest, ANoticeIsShownCutToWhatTheShellKeepsAndItsAnswerReturns) {
    EXPECT_EQ(show("Vantor", "Typo fixed"), true);
    accept = false;
    // 62 letters and a character of two units: the title may not end in half of it.
    EXPECT_EQ(show(std::string(62, 'x') + "😀", std::string(300, 'b')), false);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], std::make_pair(std::u16string(u"Vantor"), std::u16string(u"Typo fixed")));
    EXPECT_EQ(shown[1].first, std::u16string(62, u'x'));
    EXPECT_EQ(shown[1].second.size(), notifications::kBodyUnits);
}

TEST_F(NotificationsHandlerTest, AClickIsToldToAppAndAnAppWithoutTheChannelIsFine) {
    int clicks = 0;
    app.setMethodCallHandler([&](runtime::MethodCall call) -> runtime::Task<runtime::Value> {
        if (call.method == notifications::method::clicked) ++clicks;
        co_return runtime::Value();
    });
    host.clicked();
    loop.advance(0);
    EXPECT_EQ(clicks, 1);
    app.setMethodCallHandler({});
    host.clicked();
    loop.advance(0);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace vantor
