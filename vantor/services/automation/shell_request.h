#pragma once
// Process-wide requests to the main shell: offer an update, show the Settings tab. Anyone in
// app may ask; the shell listens and acts.

#include <optional>
#include <string>

#include "vantor/settings/observable.h"

namespace vantor {

class ShellRequest {
public:
    ShellRequest() = delete;

    // True once an update has been found and should be offered.
    static Observable<bool>& updateOffer();
    // The reason for showing the Settings tab, logged when the window is revealed.
    static Observable<std::optional<std::string>>& settings();

    static bool offerUpdate();
    static std::string openSettings(std::string reason);
};

}  // namespace vantor
