#include "vantor/services/autostart/xdg_autostart_entry.h"

#include <cstdlib>
#include <sstream>

#include "runtime/atomic_file.h"

namespace vantor {
namespace {

constexpr const char* kFileName = "vantor.desktop";

std::optional<std::string> execKey(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Exec=", 0) == 0) return line.substr(5);
    return std::nullopt;
}

}  // namespace

XdgAutoStartEntry::XdgAutoStartEntry(std::filesystem::path folder, std::filesystem::path program)
    : file_(std::move(folder) / kFileName), program_(std::move(program)) {}

std::filesystem::path XdgAutoStartEntry::defaultFolder() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        return std::filesystem::path(config) / "autostart";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "autostart";
    return {};
}

std::optional<std::string> XdgAutoStartEntry::execLine(const std::filesystem::path& program) {
    // Inside the double quotes ", `, $ and \ take a backslash; the value as a whole then
    // doubles every backslash (the format's string escape), and % is doubled so that no
    // part of the path is read as a field code.
    std::string quoted = "\"";
    for (const char c : program.string()) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
        if (c == '"' || c == '`' || c == '$') {
            quoted += "\\\\";
            quoted += c;
        } else if (c == '\\') {
            quoted += "\\\\\\\\";
        } else if (c == '%') {
            quoted += "%%";
        } else {
            quoted += c;
        }
    }
    return quoted + "\" --autostart";
}

std::optional<std::string> XdgAutoStartEntry::fileText() const {
    const auto exec = execLine(program_);
    if (!exec) return std::nullopt;
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Vantor\n"
           "Comment=Fixes text typed in the wrong keyboard layout\n"
           "Exec=" +
           *exec +
           "\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

bool XdgAutoStartEntry::isEnabled() const {
    const auto text = runtime::readWholeFile(file_);
    if (!text) return false;
    // An entry the desktop's own settings switched off stays in place, marked hidden.
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);)
        if (line == "Hidden=true" || line == "X-GNOME-Autostart-enabled=false") return false;
    return true;
}

bool XdgAutoStartEntry::setEnabled(bool enabled) {
    std::error_code error;
    if (!enabled) {
        std::filesystem::remove(file_, error);
        return !error;
    }
    const auto text = fileText();
    if (!text || program_.is_relative()) return false;
    std::filesystem::create_directories(file_.parent_path(), error);
    if (error) return false;
    return !runtime::replaceFileAtomically(file_, *text);
}

void XdgAutoStartEntry::repairStale() {
    if (!isEnabled()) return;
    const auto text = runtime::readWholeFile(file_);
    const auto wanted = execLine(program_);
    if (text && wanted && execKey(*text) != wanted) setEnabled(true);
}

}  // namespace vantor
