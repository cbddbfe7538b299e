#pragma once
// Which other keyboard-layout switchers run on this machine, told by process names alone: the
// short name the kernel keeps for each process (/proc/<pid>/comm) is compared with a small
// table of known switcher names. Nothing of those programs is run, opened or read.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

class SwitcherProcessScan {
public:
    // Whether a process name belongs to a known layout switcher (case-insensitive; names of
    // Windows switchers run under Wine match with or without ".exe").
    static bool isKnownSwitcher(std::string_view processName);
    // The names of the running switcher processes, one per process, in the folder's order
    // sorted by process id. `procRoot` is /proc except in tests; processes that end while it
    // reads are skipped; an unreadable folder gives an empty list.
    static std::vector<std::string> run(const std::filesystem::path& procRoot = "/proc");
};

}  // namespace vantor
