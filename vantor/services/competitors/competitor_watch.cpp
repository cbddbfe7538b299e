#include "vantor/services/competitors/competitor_watch.h"

namespace vantor {

void CompetitorWatch::refresh() {
    running_.set(scan_ ? scan_() : std::vector<std::string>{});
}

std::string CompetitorWatch::joinedNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace vantor
