/*
 * Checks that a request reaches subscribers through its observable and that its answer comes back
 * to the caller. Also checks that separate instances keep separate state.
 */
#include "vantor/services/automation/shell_request.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantor {
namespace {

TEST(ShellRequest, RequestsSetTheObservedValuesAndAnswer) {
    ShellRequest requests;
    std::vector<std::optional<std::string>> seen;
    // Subscribing does not report the current value: `seen` ends with the two reasons and no
    // leading empty optional.
    requests.settings().subscribe([&](const auto& reason) { seen.push_back(reason); });
    bool offered = false;
    requests.updateOffer().subscribe([&](bool value) { offered = value; });

    EXPECT_EQ(requests.openSettings("tray"), "tray");
    EXPECT_EQ(requests.openSettings("tray"), "tray");  // the same reason again: no new notice
    EXPECT_EQ(requests.openSettings("hotkey conflict"), "hotkey conflict");
    EXPECT_EQ(seen, (std::vector<std::optional<std::string>>{"tray", "hotkey conflict"}));

    // The settings requests above must leave the update offer untouched.
    EXPECT_FALSE(requests.updateOffer().value());
    EXPECT_TRUE(requests.offerUpdate());
    EXPECT_TRUE(offered);
    EXPECT_TRUE(requests.updateOffer().value());
}

TEST(ShellRequest, TwoShellsDoNotShareRequests) {
    ShellRequest first;
    ShellRequest second;
    first.offerUpdate();
    EXPECT_FALSE(second.updateOffer().value());
}

}  // namespace
}  // namespace vantor
