#include "vantor/services/updates/update_offers.h"

namespace vantor {

UpdateOffers::UpdateOffers(std::shared_ptr<PrefsStore> store, std::string downloadPage)
    : store_(std::move(store)), downloadPage_(std::move(downloadPage)) {
    if (store_) dismissedBuild_.set(store_->getInt(kDismissedBuildKey).value_or(0));
}

void UpdateOffers::publish(std::optional<UpdateInfo> update) {
    available_.set(std::move(update));
}

UpdateInfo UpdateOffers::sampleOffer(const std::string& page) {
    UpdateInfo sample;
    sample.version = "9.9.9";
    sample.build = 999;
    sample.debug = true;
    sample.page = page;
    sample.notes = {"Fake note one", "Fake note two"};
    sample.date = "2026-09-08";
    return sample;
}

bool UpdateOffers::toggleSampleOffer() {
    if (available_.value()) {
        publish(std::nullopt);
        return false;
    }
    publish(sampleOffer(downloadPage_));
    return true;
}

bool UpdateOffers::shouldOffer(const UpdateInfo& update) const {
    return update.debug || dismissedBuild_.value() < update.build;
}

void UpdateOffers::dismiss(const UpdateInfo& update) {
    if (update.debug) return;
    dismissedBuild_.set(update.build);
    if (store_) store_->setInt(kDismissedBuildKey, update.build);
}

}  // namespace vantor
