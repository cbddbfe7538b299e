#pragma once
// The update the program knows of, and which offers the user already turned down. There is no
// update check in this build: an update becomes available only through publish(), or as the
// sample offer the settings window toggles for trying the screens. Dismissing an offer
// remembers its build in the preferences, so the same build is not offered again by itself; a
// sample offer is never remembered, so trying the screens cannot silence a real update.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "prefs_kit/prefs_store.h"
#include "runtime/observable.h"
#include "vantor/services/updates/update_info.h"

namespace vantor {

class UpdateOffers {
public:
    static constexpr std::string_view kDismissedBuildKey = "update_check_offer_dismissed_build";

    // `store` may be null (screen tests without preferences): dismissals then live in memory.
    explicit UpdateOffers(std::shared_ptr<PrefsStore> store, std::string downloadPage = {});
    UpdateOffers(const UpdateOffers&) = delete;
    UpdateOffers& operator=(const UpdateOffers&) = delete;

    const runtime::Observable<std::optional<UpdateInfo>>& available() const { return available_; }
    const runtime::Observable<std::int64_t>& dismissedBuild() const { return dismissedBuild_; }

    void publish(std::optional<UpdateInfo> update);
    // A sample offer when none is available (version 9.9.9, build 999, marked debug), else
    // clears the one there is. Returns whether an offer is available afterwards.
    bool toggleSampleOffer();
    static UpdateInfo sampleOffer(const std::string& page);

    // Whether `update` may be offered without the user asking: a sample offer always, a real
    // one while its build is newer than the last one turned down.
    bool shouldOffer(const UpdateInfo& update) const;
    // The user closed the offer: a real one is remembered (persisted), a sample one is not.
    void dismiss(const UpdateInfo& update);

private:
    std::shared_ptr<PrefsStore> store_;
    std::string downloadPage_;
    runtime::Observable<std::optional<UpdateInfo>> available_;
    runtime::Observable<std::int64_t> dismissedBuild_{0};
};

}  // namespace vantor
