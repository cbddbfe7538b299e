/*
 * Derives identities from executable file names and filters lists of such names. Comparisons use a
 * lower-cased copy, while the names meant for display keep the case they came in. The functions
 * hold no state between calls.
 */
#include "host/common/window_identity.h"

#include <algorithm>
#include <array>

#include "runtime/text_case.h"

namespace vantor {

namespace {

// Compared with lower-cased names as a whole, so an entry with a capital letter would never match.
constexpr std::array<std::u16string_view, 4> kLeftOut = {u"explorer.exe", u"applicationframehost.exe",
                                                         u"textinputhost.exe", u"shellexperiencehost.exe"};
constexpr std::array<std::u16string_view, 6> kSwitcherFragments = {u"punto",     u"caramba", u"keyswitcher",
                                                                   u"everylang", u"mahou",   u"dotswitcher"};

}  // namespace

ExecutableIdentity WindowIdentity::of(std::u16string_view executable) {
    ExecutableIdentity identity;
    identity.id = runtime::toLower(executable);
    identity.exe = identity.id;
    // Only the last dot counts: "My.App.exe" becomes "My.App". A name without a dot, or whose only
    // dot comes first, stays whole.
    const auto dot = executable.rfind(u'.');
    identity.name =
        std::u16string(dot == std::u16string_view::npos || dot == 0 ? executable : executable.substr(0, dot));
    return identity;
}

std::vector<ExecutableIdentity> WindowIdentity::runningApps(const std::vector<std::u16string>& executables) {
    std::vector<std::u16string> names;
    std::vector<std::u16string> lowered;
    for (const auto& name : executables) {
        if (name.empty()) continue;
        std::u16string lower = runtime::toLower(name);
        if (std::find(kLeftOut.begin(), kLeftOut.end(), lower) != kLeftOut.end()) continue;
        // The first spelling wins: "Code.exe" followed by "code.EXE" gives one entry, named
        // "Code".
        if (std::find(lowered.begin(), lowered.end(), lower) != lowered.end()) continue;
        lowered.push_back(std::move(lower));
        names.push_back(name);
    }
    // Sorting uses the original case, so "Zed.exe" comes before "app.exe".
    std::sort(names.begin(), names.end());
    std::vector<ExecutableIdentity> apps;
    apps.reserve(names.size());
    for (const auto& name : names) apps.push_back(of(name));
    return apps;
}

std::vector<std::u16string> WindowIdentity::layoutSwitchers(const std::vector<std::u16string>& executables) {
    std::vector<std::u16string> found;
    for (const auto& name : executables) {
        const std::u16string lower = runtime::toLower(name);
        for (auto fragment : kSwitcherFragments) {
            if (lower.find(fragment) != std::u16string::npos) {
                found.push_back(name);
                // One match is enough; without the break a name holding two fragments would be
                // listed twice. Two processes of the same name still give two entries.
                break;
            }
        }
    }
    return found;
}

}  // namespace vantor
