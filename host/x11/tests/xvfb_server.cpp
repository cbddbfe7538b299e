#include "host/x11/tests/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace vantor::x11::testing {

XvfbServer::XvfbServer(const std::string& layouts) {
    int numberPipe[2];
    if (pipe2(numberPipe, O_CLOEXEC) != 0) return;
    // -displayfd: the server takes the first free display number and writes it there.
    process_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", "3", "-noreset", "-nolisten", "tcp", "-screen", "0",
                                 "1280x800x24"},
        std::vector<std::string>{}, numberPipe[1]);
    close(numberPipe[1]);
    std::string number;
    pollfd fd{numberPipe[0], POLLIN, 0};
    while (process_->started() && poll(&fd, 1, 10000) > 0) {
        char c = 0;
        if (read(numberPipe[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(numberPipe[0]);
    if (number.empty()) return;
    const std::string display = ":" + number;
    if (runProgram({"setxkbmap", "-display", display, "-layout", layouts}) != 0) return;
    display_ = display;
}

XvfbServer::~XvfbServer() {
    process_.reset();
}

}  // namespace vantor::x11::testing
