#include "vantor/services/updates/update_info.h"

namespace vantor {

std::string UpdateInfo::versionText(const std::string& betaLabel) const {
    std::string text = version.empty() ? std::to_string(build) : version + " (" + std::to_string(build) + ")";
    if (beta) text += " · " + betaLabel;
    return text;
}

}  // namespace vantor
