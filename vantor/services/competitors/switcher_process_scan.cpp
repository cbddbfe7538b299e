#include "vantor/services/competitors/switcher_process_scan.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <map>

namespace vantor {
namespace {

// Process names as the kernel keeps them (at most 15 bytes). Whole names, so that a program
// that merely contains one of them in its name is not taken for a switcher.
constexpr std::array<std::string_view, 6> kExactNames = {
    "xneur", "gxneur", "kxneur", "xneur-gtk", "keyboardswitcher", "laswitcher",
};
// Windows switchers under Wine appear with their executable's name, which varies by version.
constexpr std::array<std::string_view, 2> kNameParts = {"punto", "caramba"};

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool allDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

bool SwitcherProcessScan::isKnownSwitcher(std::string_view processName) {
    std::string name = lowered(processName);
    if (name.size() > 4 && name.ends_with(".exe")) name.resize(name.size() - 4);
    if (std::find(kExactNames.begin(), kExactNames.end(), name) != kExactNames.end()) return true;
    return std::any_of(kNameParts.begin(), kNameParts.end(),
                       [&name](std::string_view part) { return name.find(part) != std::string::npos; });
}

std::vector<std::string> SwitcherProcessScan::run(const std::filesystem::path& procRoot) {
    std::map<unsigned long long, std::string> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(procRoot, error), end; !error && it != end;
         it.increment(error)) {
        const std::string pid = it->path().filename().string();
        if (!allDigits(pid) || pid.size() > 18) continue;
        std::ifstream comm(it->path() / "comm");
        std::string name;
        if (!comm || !std::getline(comm, name)) continue;
        if (isKnownSwitcher(name)) found.emplace(std::stoull(pid), name);
    }
    std::vector<std::string> names;
    for (auto& [pid, name] : found) names.push_back(std::move(name));
    return names;
}

}  // namespace vantor
