// The program's entry: the self-test, or defer to the program already running on this
// display, or start: the X11 host and app on Qt's loop until Quit or a termination signal.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "app_ui_kit/qt_event_loop.h"
#include "app_ui_kit/ui_application.h"
#include "host/x11/single_instance.h"
#include "host/x11/x11_desktop.h"
#include "runtime/spawn.h"
#include "vantor/main/command_line.h"
#include "vantor/main/desktop_program.h"
#include "vantor/main/instance_claim.h"
#include "vantor/main/self_test_main.h"
#include "vantor/main/system_languages.h"
#include "vantor/main/termination_signals.h"
#include "vantor/main/ui_wiring.h"

namespace {

std::optional<std::string> environment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

runtime::Task<void> startAndServe(vantor::DesktopProgram& program, vantor::x11::SingleInstance& instance,
                                  runtime::EventLoop& loop, const vantor::CommandLine& line,
                                  std::unique_ptr<vantor::ui::UiShell>& shell) {
    co_await program.start();
    shell = vantor::UiWiring::startShell(program, loop, line);
    // Later starts are answered once the fixer runs, so "running" means ready to type into.
    const bool serving = instance.serve([&program, &loop](const runtime::Value& request) {
        const std::string command = request.stringEntry("command");
        if (command == vantor::x11::SingleInstance::kActivate) {
            loop.post([&program, path = request.stringEntry("path")] { program.activate(path); });
            return true;
        }
        if (command == vantor::x11::SingleInstance::kQuiet) {
            loop.post([&program, ms = request.int64Entry("ms")] { program.ignoreInjectedFor(ms); });
            return true;
        }
        return false;
    });
    std::printf(serving ? "vantor: running\n" : "vantor: running, but later starts cannot reach it\n");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const vantor::CommandLine line = vantor::CommandLine::fromMain(argc, argv);
    if (line.selfTest()) return vantor::runSelfTest(argc, argv, line);
    if (line.has("--screenshots")) return vantor::UiWiring::screenshots(argc, argv, line);

    const std::string display = environment("DISPLAY").value_or("");
    if (display.empty()) {
        std::fprintf(stderr, "vantor: no X display (DISPLAY is not set)\n");
        return 1;
    }
    std::string problem;
    const auto folder = vantor::x11::SingleInstance::defaultFolder(&problem);
    if (!folder) {
        std::fprintf(stderr, "vantor: %s\n", problem.c_str());
        return 1;
    }
    vantor::x11::SingleInstance instance(*folder, vantor::x11::SingleInstance::lockName(display));
    const auto claim = vantor::InstanceClaim::decide(
        [&instance] { return instance.tryLock(); }, line,
        [&](const runtime::Value& request) {
            return vantor::x11::SingleInstance::send(*folder, vantor::x11::SingleInstance::lockName(display),
                                                     request);
        },
        [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
    if (!claim.runHere) {
        std::printf("vantor: %s\n", claim.why.c_str());
        return 0;
    }

    vantor::TerminationSignals endSignals;  // before Qt and the host start their threads
    vantor::ui::UiApplication app(argc, argv);
    app.keepRunningWithoutWindows();
    int exitCode = 0;
    {
        vantor::ui::QtEventLoop loop;
        auto desktop = std::make_unique<vantor::x11::X11Desktop>(loop, display);
        if (!desktop->ok()) {
            std::fprintf(stderr, "vantor: cannot open the X display %s\n", display.c_str());
            return 1;
        }
        vantor::DesktopProgram program(
            loop,
            {vantor::HostConfig::fromEnvironment(environment), line.args, vantor::systemLanguages(), {}});
        program.connect(std::move(desktop));
        endSignals.deliverTo(loop, [] { vantor::ui::UiApplication::quit(); });
        std::unique_ptr<vantor::ui::UiShell> shell;
        runtime::spawn(loop, startAndServe(program, instance, loop, line, shell));
        exitCode = app.run();
        program.setRevealWindow({});
        program.serveNotifications({});
        shell.reset();
    }
    return exitCode;
}
