#pragma once
// The sign-in start on a freedesktop desktop: the file vantor.desktop in
// $XDG_CONFIG_HOME/autostart (else ~/.config/autostart) that starts the program with
// --autostart. The program's path is quoted as the Desktop Entry format asks, so a path with
// spaces, quotes, dollars or percent signs starts exactly that program.

#include <filesystem>
#include <optional>
#include <string>

#include "vantor/services/autostart/autostart.h"

namespace vantor {

class XdgAutoStartEntry : public AutoStart {
public:
    // `program`: the absolute path of the executable to start.
    XdgAutoStartEntry(std::filesystem::path folder, std::filesystem::path program);
    // The folder from the environment; empty when it names no home.
    static std::filesystem::path defaultFolder();

    const std::filesystem::path& file() const { return file_; }
    bool isEnabled() const override;
    bool setEnabled(bool enabled) override;
    // Rewrites an enabled entry that starts another path (the program was moved).
    void repairStale();

    // The Exec value: the quoted program, then --autostart; nothing for a path the format
    // cannot carry (a line break or another control character).
    static std::optional<std::string> execLine(const std::filesystem::path& program);
    std::optional<std::string> fileText() const;

private:
    std::filesystem::path file_;
    std::filesystem::path program_;
};

}  // namespace vantor
