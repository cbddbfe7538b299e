// The program's entry on Windows: the self-test, the administrator-window hand-over, deferring
// to the program already running in this session, or a start: the Win32 host and app on the
// thread's message loop, with the tray icon, until Quit or the end of the session.

#include <windows.h>
// windows.h first: the headers below need its types.
#include <objbase.h>
#include <shellapi.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "host/win32/admin_windows.h"
#include "host/win32/win32_desktop.h"
#include "host/win32/win32_main_window.h"
#include "host/win32/win32_run_entry.h"
#include "host/win32/win32_self_test.h"
#include "host/win32/win32_single_instance.h"
#include "host/win32/win32_store_update.h"
#include "host/win32/win32_theme.h"
#include "runtime/debug_print.h"
#include "runtime/message_loop_win32.h"
#include "runtime/spawn.h"
#include "runtime/utf.h"
#include "vantor/l10n/app_localizations_lookup.h"
#include "vantor/main/command_line.h"
#include "vantor/main/desktop_program.h"
#include "vantor/main/instance_claim.h"
#include "vantor/main/system_languages.h"
#include "vantor/services/autostart/autostart_sync.h"
#include "vantor/services/tray/tray_menu.h"
#include "vantor/services/tray/tray_operation_runner.h"

namespace {

// Where the administrator-window choice is kept, below HKEY_CURRENT_USER.
constexpr const wchar_t* kAdminRegistryKey = L"Software\\Vantor";

std::u16string fromWide(std::wstring_view text) {
    return std::u16string(text.begin(), text.end());
}

// The arguments after the program's name, each in UTF-8 (one that cannot be converted is empty).
std::vector<std::string> programArguments() {
    std::vector<std::string> args;
    int count = 0;
    wchar_t** list = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!list) return args;
    for (int i = 1; i < count; ++i) {
        try {
            args.push_back(runtime::utf16ToUtf8(fromWide(list[i])));
        } catch (...) {
            args.emplace_back();
        }
    }
    LocalFree(list);
    return args;
}

std::filesystem::path programPath() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::filesystem::path(std::wstring(path, length));
}

std::optional<std::string> environment(std::string_view name) {
    const std::wstring wide(name.begin(), name.end());
    wchar_t value[512];
    const DWORD length = GetEnvironmentVariableW(wide.c_str(), value, 512);
    if (length == 0 || length >= 512) return std::nullopt;
    return runtime::utf16ToUtf8(fromWide(std::wstring_view(value, length)));
}

// The tray menu as the shared tray rules lay it out (the five operations with their hotkeys,
// Settings, Quit), each item's action chosen by `actionOf` (none: greyed).
std::vector<vantor::win32::Win32MainWindow::MenuEntry> trayMenuEntries(
    const vantor::l10n::AppLocalizations& texts, const vantor::AppSettings& settings,
    const std::function<std::function<void()>(vantor::TrayMenuItem)>& actionOf) {
    std::array<vantor::LayoutSwitchHotkey, vantor::AppSettings::kHotkeyCount> hotkeys;
    const auto notifiers = settings.hotkeyNotifiers();
    for (std::size_t i = 0; i < hotkeys.size(); ++i) hotkeys[i] = (*notifiers[i])();
    std::vector<vantor::win32::Win32MainWindow::MenuEntry> entries;
    for (const vantor::TrayMenuItem& item :
         vantor::TrayMenu::items(vantor::TrayLabels::build(texts, hotkeys, vantor::TrayStatus{}), true)) {
        if (item.separator())
            entries.push_back({});
        else
            entries.push_back(
                {runtime::utf8ToUtf16Lossy(item.text), item.enabled ? actionOf(item) : nullptr});
    }
    return entries;
}

runtime::Task<void> runTrayOperation(vantor::TrayOperationRunner& runner, vantor::TrayOp op) {
    co_await runner.run(op);
}

// The menu took the foreground to close properly; the user's window gets it back.
runtime::Task<void> giveForegroundBack(vantor::Automation& automation) {
    co_await automation.restoreForegroundWindow();
}

// The Run-key entry as the settings' sign-in start.
class RunEntryAutoStart final : public vantor::AutoStart {
public:
    explicit RunEntryAutoStart(vantor::win32::Win32RunEntry& entry) : entry_(entry) {}
    bool isEnabled() const override { return entry_.isEnabled(); }
    bool setEnabled(bool enabled) override { return entry_.setEnabled(enabled); }

private:
    vantor::win32::Win32RunEntry& entry_;
};

// The former product's entry moves over, a moved program's entry is rewritten, and on the very
// first start the program registers itself; afterwards the setting follows the entry.
void syncSignInStart(vantor::AppSettings& settings) {
    vantor::win32::Win32RunEntry entry(vantor::win32::Win32RunEntry::kRunKey,
                                       vantor::win32::Win32RunEntry::kApprovedKey, L"Vantor",
                                       vantor::win32::Win32RunEntry::mainExecutable(programPath()),
                                       [](const std::string& line) { runtime::debugPrint(line); });
    for (const wchar_t* former : {L"orlent", L"Orlent"}) entry.migrateFrom(former);
    entry.repairStale();
    RunEntryAutoStart autoStart(entry);
    vantor::AutoStartSync::atStart(settings, autoStart);
}

runtime::Task<void> startProgram(vantor::DesktopProgram& program, vantor::win32::Win32MainWindow& window) {
    co_await program.start();
    syncSignInStart(program.settings());
    window.showTrayIcon(u"Vantor");
    std::printf("vantor: running\n");
    std::fflush(stdout);
}

}  // namespace

int main() {
    // Output goes where whoever started us sent it: the handles it gave, else its console.
    const HANDLE given = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((given == nullptr || given == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
    const vantor::CommandLine line{programArguments()};
    if (line.selfTest()) return vantor::win32::runWin32SelfTest(line.args);

    const std::filesystem::path self = programPath();
    const vantor::win32::AdminWindows admin(kAdminRegistryKey, self.parent_path());
    if (line.has("--uia-probe") || line.has("--uia-probe-child")) {
        admin.probe(GetCommandLineW(), self.filename().wstring(),
                    vantor::win32::AdminWindows::probeLogPath());
        return 0;
    }
    if (admin.handOver(GetCommandLineW(), self.filename().wstring())) return 0;

    vantor::win32::Win32SingleInstance instance;
    const auto claim = vantor::InstanceClaim::decide(
        [&instance] { return instance.tryLock(); }, line,
        [](const runtime::Value& request) {
            const std::string path = request.stringEntry("path");
            return vantor::win32::Win32SingleInstance::activateRunning(
                path.empty() ? std::nullopt : std::optional<std::u16string>(runtime::utf8ToUtf16Lossy(path)));
        },
        [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
    if (!claim.runHere) {
        std::printf("vantor: %s\n", claim.why.c_str());
        return 0;
    }

    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int exitCode = 0;
    {
        runtime::MessageLoop loop;
        const std::vector<std::string> languages = vantor::systemLanguages();
        vantor::DesktopProgram program(loop, {vantor::HostConfig::fromEnvironment(environment), line.args,
                                              languages, [&admin] { return admin.status().available; }});
        std::unique_ptr<vantor::win32::Win32MainWindow> window;
        vantor::win32::Win32MainWindow::Handlers handlers;
        handlers.fileHandedOver = [&program, &loop](const std::u16string& path) {
            loop.post([&program, path = runtime::utf16ToUtf8(path)] { program.activate(path); });
        };
        const auto texts = [&program, &languages] {
            return vantor::l10n::chosenAppLocalizations(program.settings().localeCode()().value_or(""),
                                                        languages);
        };
        vantor::TrayOperationRunner trayRunner(
            loop, program.automation(),
            vantor::TrayOperationRunner::Hooks{[&texts] { return texts()->hudTrayWindowLost(); },
                                               [&program](vantor::TrayOp op) {
                                                   if (vantor::LayoutFixer* fixer = program.fixer())
                                                       fixer->run(op);
                                               }});
        handlers.trayMenu = [&] {
            return trayMenuEntries(*texts(), program.settings(), [&](vantor::TrayMenuItem item) {
                switch (item.command) {
                    case vantor::TrayCommand::runOperation:
                        return std::function<void()>([&loop, &trayRunner, op = item.op] {
                            runtime::spawn(loop, runTrayOperation(trayRunner, op));
                        });
                    case vantor::TrayCommand::quit:
                        return std::function<void()>([&window] { window->destroy(); });
                    default:
                        // The settings screens are the Qt build's; this build has none to open.
                        return std::function<void()>();
                }
            });
        };
        handlers.trayMenuDismissed = [&loop, &program] {
            runtime::spawn(loop, giveForegroundBack(program.automation()));
        };
        handlers.balloonClicked = [&program] { program.notificationClicked(); };
        handlers.settingsChanged = [&program](const std::u16string& area) { program.settingsChanged(area); };
        handlers.sessionChanged = [&program] { program.sessionChanged(); };
        handlers.destroyed = [&loop] { loop.quit(); };
        window = std::make_unique<vantor::win32::Win32MainWindow>(
            vantor::win32::Win32SingleInstance::kWindowClass, std::move(handlers));
        if (!window->ok()) return 1;
        auto desktop = std::make_unique<vantor::win32::Win32Desktop>(
            loop,
            vantor::win32::Win32Desktop::Options{window->handle(), kAdminRegistryKey, self.parent_path()});
        program.connect(std::move(desktop));
        const vantor::win32::Win32StoreUpdate storeUpdate(program.hostMessenger());
        program.serveTaskbarTheme(vantor::win32::taskbarIsLight);
        program.serveNotifications([&window](const std::u16string& title, const std::u16string& body) {
            return window && window->showBalloon(title, body);
        });
        runtime::spawn(loop, startProgram(program, *window));
        if (!loop.run()) exitCode = 1;
        window.reset();
    }
    if (SUCCEEDED(com)) CoUninitialize();
    return exitCode;
}
