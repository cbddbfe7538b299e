#pragma once
// Requests to the main shell: offer an update, show the Settings tab. The program makes one
// and hands it to the services that may ask; the shell listens and acts.

#include <optional>
#include <string>

#include "runtime/observable.h"

namespace vantor {

class ShellRequest {
public:
    ShellRequest() = default;
    ShellRequest(const ShellRequest&) = delete;
    ShellRequest& operator=(const ShellRequest&) = delete;

    // True once an update has been found and should be offered.
    runtime::Observable<bool>& updateOffer() { return updateOffer_; }
    // The reason for showing the Settings tab, logged when the window is revealed.
    runtime::Observable<std::optional<std::string>>& settings() { return settings_; }

    bool offerUpdate();
    std::string openSettings(std::string reason);

private:
    runtime::Observable<bool> updateOffer_{false};
    runtime::Observable<std::optional<std::string>> settings_;
};

}  // namespace vantor
