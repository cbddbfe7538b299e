// The offers the program makes: the sample offer toggled from the settings window is marked
// as one and its dismissal never reaches the preferences, so it cannot silence a real update.

#include "vantor/services/updates/update_offers.h"

#include <gtest/gtest.h>

#include "test_support/temp_folder.h"

namespace vantor {
namespace {

UpdateInfo realUpdate(std::int64_t build) {
    UpdateInfo update;
    update.version = "1.4." + std::to_string(build);
    update.build = build;
    update.page = "https://example.org/download";
    return update;
}

TEST(UpdateOffers, TheSampleOfferIsMarkedAndItsDismissalIsNeverRemembered) {
    testing::TempFolder folder;
    const auto file = folder / "preferences.json";
    {
        UpdateOffers offers(std::make_shared<PrefsStore>(file), "https://example.org/download");
        EXPECT_TRUE(offers.toggleSampleOffer());
        ASSERT_TRUE(offers.available().value());
        const UpdateInfo sample = *offers.available().value();
        EXPECT_TRUE(sample.debug);
        EXPECT_EQ(sample.versionText("Beta"), "9.9.9 (999)");
        EXPECT_EQ(sample.page, "https://example.org/download");
        EXPECT_EQ(sample.notes, (std::vector<std::string>{"Fake note one", "Fake note two"}));

        offers.dismiss(sample);
        EXPECT_EQ(offers.dismissedBuild().value(), 0);
        EXPECT_TRUE(offers.shouldOffer(sample)) << "a sample is offered however often it was closed";
        EXPECT_TRUE(offers.shouldOffer(realUpdate(81))) << "and it silenced no real offer";

        EXPECT_FALSE(offers.toggleSampleOffer());
        EXPECT_FALSE(offers.available().value());
    }
    EXPECT_FALSE(PrefsStore(file).contains(UpdateOffers::kDismissedBuildKey));
}

TEST(UpdateOffers, ARealDismissalIsPersistedAndOnlyNewerBuildsAreOfferedAgain) {
    testing::TempFolder folder;
    const auto file = folder / "preferences.json";
    {
        UpdateOffers offers(std::make_shared<PrefsStore>(file));
        offers.publish(realUpdate(81));
        EXPECT_TRUE(offers.shouldOffer(realUpdate(81)));
        offers.dismiss(realUpdate(81));
    }
    UpdateOffers later(std::make_shared<PrefsStore>(file));
    EXPECT_EQ(later.dismissedBuild().value(), 81);
    EXPECT_FALSE(later.shouldOffer(realUpdate(81)));
    EXPECT_FALSE(later.shouldOffer(realUpdate(80)));
    EXPECT_TRUE(later.shouldOffer(realUpdate(82)));
    EXPECT_TRUE(later.shouldOffer(UpdateOffers::sampleOffer("")));
}

TEST(UpdateInfo, VersionText) {
    struct Case {
        std::string version;
        std::int64_t build;
        bool beta;
        std::string expected;
    };
    const Case cases[] = {
        {"1.2.3", 81, true, "1.2.3 (81) · Beta"},
        {"1.2.3", 81, false, "1.2.3 (81)"},
        {"", 81, false, "81"},
    };
    for (const Case& c : cases) {
        UpdateInfo update;
        update.version = c.version;
        update.build = c.build;
        update.beta = c.beta;
        EXPECT_EQ(update.versionText("Beta"), c.expected) << c.version;
    }
}

}  // namespace
}  // namespace vantor
