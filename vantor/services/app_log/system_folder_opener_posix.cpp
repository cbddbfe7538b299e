// Starting the file manager on Linux and other POSIX systems.
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "vantor/services/app_log/folder_opener.h"

extern char** environ;

namespace vantor {

bool SystemFolderOpener::reveal(const std::filesystem::path& folder) {
    if (folder.empty()) return false;
    std::error_code ec;
    // An absolute path can never be taken for an option of the opener (a leading "-").
    std::string target = std::filesystem::absolute(folder, ec).string();
    if (ec || target.empty()) return false;

    std::string program = program_;
    std::vector<char*> argv = {program.data(), target.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp runs the program itself: no shell ever sees the folder's name.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    // The opener may stay until the file manager closes; reap it without holding up the loop.
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace vantor
