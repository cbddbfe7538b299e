#pragma once
// The program's command line: the arguments after its name, and the options that decide how
// it starts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

struct CommandLine {
    std::vector<std::string> args;  // after the program's name

    static CommandLine fromMain(int argc, const char* const* argv);

    // Options are whole arguments: a file whose name merely contains "--selftest" is a file.
    bool has(std::string_view option) const;
    bool selfTest() const { return has("--selftest"); }
    bool autostart() const { return has("--autostart"); }
    bool relaunch() const { return has("--relaunch"); }
    // The first dictionary file (".vtd" in any case), which a later start hands over.
    std::optional<std::string> firstDictionaryFile() const;
};

}  // namespace vantor
