#pragma once
// How the host names programs: the identity of an executable file name, the running-apps
// list and the other layout switchers found among the processes.

#include <string>
#include <string_view>
#include <vector>

namespace vantor {

struct ExecutableIdentity {
    std::u16string id;    // lower-cased file name
    std::u16string exe;   // the same
    std::u16string name;  // file name in its own case without its last extension

    bool operator==(const ExecutableIdentity&) const = default;
};

class WindowIdentity {
public:
    static ExecutableIdentity of(std::u16string_view executable);
    // Window owners in enumeration order -> distinct programs (case-insensitively), the shell's
    // own programs left out, sorted by code units.
    static std::vector<ExecutableIdentity> runningApps(const std::vector<std::u16string>& executables);
    // Processes whose lower-cased name contains a known layout-switcher fragment, in order.
    static std::vector<std::u16string> layoutSwitchers(const std::vector<std::u16string>& executables);
};

}  // namespace vantor
