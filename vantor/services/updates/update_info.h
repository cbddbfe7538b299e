#pragma once
// One available update, as the screens and the tray show it. A value.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantor {

struct UpdateInfo {
    std::string version;  // "1.4.2"
    std::int64_t build = 0;
    bool beta = false;
    // A sample offer made by hand for trying the screens: offered every time, never remembered.
    bool debug = false;
    std::string page;  // the release's web page
    std::vector<std::string> notes;
    std::optional<std::string> date;  // as the release names it, e.g. "2026-09-08"

    // "1.4.2 (81)", with " · " + `betaLabel` for a beta; the build alone when there is no version.
    std::string versionText(const std::string& betaLabel) const;
    bool operator==(const UpdateInfo&) const = default;
};

}  // namespace vantor
