#include "vantor/services/automation/shell_request.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantor {
namespace {

TEST(ShellRequest, RequestsSetTheObservedValuesAndAnswer) {
    std::vector<std::optional<std::string>> seen;
    const auto id = ShellRequest::settings().subscribe([&](const auto& reason) { seen.push_back(reason); });
    bool offered = false;
    const auto offerId = ShellRequest::updateOffer().subscribe([&](bool value) { offered = value; });

    EXPECT_EQ(ShellRequest::openSettings("tray"), "tray");
    EXPECT_EQ(ShellRequest::openSettings("tray"), "tray");  // the same reason again: no new notice
    EXPECT_EQ(ShellRequest::openSettings("hotkey conflict"), "hotkey conflict");
    EXPECT_EQ(seen, (std::vector<std::optional<std::string>>{"tray", "hotkey conflict"}));

    EXPECT_FALSE(ShellRequest::updateOffer().value());
    EXPECT_TRUE(ShellRequest::offerUpdate());
    EXPECT_TRUE(offered);
    EXPECT_TRUE(ShellRequest::updateOffer().value());

    ShellRequest::settings().unsubscribe(id);
    ShellRequest::updateOffer().unsubscribe(offerId);
}

}  // namespace
}  // namespace vantor
