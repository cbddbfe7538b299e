// "vantor/taskbar_theme" from app's side: the value at once when listening, then only changes
// of the colour settings, and nothing after app cancels.
#include "host/common/taskbar_theme_handler.h"

#include <gtest/gtest.h>

#include "contracts/taskbar_theme_contract.h"
#include "runtime/manual_loop.h"

namespace vantor {
namespace {

TEST(TaskbarThemeHandler, SendsTheValueOnListeningAndThenEachChangeOfTheColours) {
    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link{loop};
    bool light = true;
    int reads = 0;
    TaskbarThemeHandler host{link.host(), [&] {
                                 ++reads;
                                 return light;
                             }};
    runtime::EventChannel app{link.app(), std::string(contracts::taskbar_theme::kChannel)};
    std::vector<bool> seen;
    runtime::EventCallbacks callbacks;
    callbacks.onEvent = [&](const runtime::Value& event) { seen.push_back(event.asBool().value()); };
    auto subscription = app.listen(std::move(callbacks));
    loop.advance(0);
    EXPECT_EQ(seen, std::vector<bool>{true});

    host.settingsChanged(u"ImmersiveColorSet");  // unchanged: nothing sent
    light = false;
    host.settingsChanged(u"intl");  // another area: not even read
    EXPECT_EQ(reads, 2);
    host.settingsChanged(u"ImmersiveColorSet");
    loop.advance(0);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    subscription.reset();
    loop.advance(0);
    light = true;
    host.settingsChanged(u"ImmersiveColorSet");
    loop.advance(0);
    EXPECT_EQ(seen.size(), 2u) << "nothing after app cancels";
}

}  // namespace
}  // namespace vantor
