#pragma once
// Hands the screens what they need from the running program, and the picture-taking mode
// that renders every screen without a desktop session.

#include <memory>

#include "runtime/event_loop.h"
#include "vantor/main/command_line.h"
#include "vantor/ui/ui_shell.h"

namespace vantor {

class DesktopProgram;

class UiWiring {
public:
    // The tray and the window, once the program has started; the window shows on a first
    // start that is not a sign-in autostart, and after a relaunch.
    static std::unique_ptr<ui::UiShell> startShell(DesktopProgram& program, runtime::EventLoop& loop,
                                                   const CommandLine& line);
    // `vantor --screenshots DIR [--languages en,ru,ar]`: pictures of every screen into DIR,
    // with settings of its own in a temporary folder. The exit code is 0 when all were written.
    static int screenshots(int& argc, char** argv, const CommandLine& line);
};

}  // namespace vantor
