#pragma once
// Shows a folder in the system's file manager. Behind an interface so that tests see what
// would be opened without starting a program.

#include <filesystem>
#include <memory>
#include <string>

namespace vantor {

class FolderOpener {
public:
    virtual ~FolderOpener() = default;
    // True when the file manager was asked to show the folder.
    virtual bool reveal(const std::filesystem::path& folder) = 0;
};

// The platform's way: `xdg-open <folder>` started directly (no shell, the folder is one
// argument) on Linux and other POSIX systems, the shell's "open" verb on Windows.
class SystemFolderOpener final : public FolderOpener {
public:
    // `program` replaces xdg-open (looked up on PATH unless it names a path); ignored on Windows.
    explicit SystemFolderOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    bool reveal(const std::filesystem::path& folder) override;

private:
    std::string program_;
};

}  // namespace vantor
