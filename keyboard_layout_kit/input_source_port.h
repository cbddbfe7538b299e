#pragma once
// What switching the keyboard layout needs from the system, which app reaches through the
// host: the installed layouts and a switch that is answered once it has taken effect.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/task.h"

namespace vantor {

// An installed layout: the host's id for it and its Windows language identifier (the primary
// language in the low 10 bits; the X11 host reports the same numbers for its groups).
struct InputSourceEntry {
    std::string id;
    std::uint32_t languageId = 0;

    bool operator==(const InputSourceEntry&) const = default;
};

class InputSourcePort {
public:
    virtual ~InputSourcePort() = default;
    InputSourcePort() = default;
    InputSourcePort(const InputSourcePort&) = delete;
    InputSourcePort& operator=(const InputSourcePort&) = delete;

    // The installed layouts in the system's order. A failing call throws std::exception.
    virtual runtime::Task<std::vector<InputSourceEntry>> installedLayouts() = 0;
    // Makes the layout the foreground window's; true once the switch has taken effect, false
    // when it did not. A failing call throws std::exception.
    virtual runtime::Task<bool> activate(std::string id) = 0;

    // The languages of the enabled input sources, where the platform can tell; Windows cannot.
    virtual std::vector<std::string> enabledLanguages() { return {}; }
};

}  // namespace vantor
