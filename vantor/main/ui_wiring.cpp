#include "vantor/main/ui_wiring.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "app_ui_kit/qt_event_loop.h"
#include "app_ui_kit/ui_application.h"
#include "runtime/spawn.h"
#include "runtime/utf.h"
#include "vantor/main/desktop_program.h"
#include "vantor/services/autostart/autostart_sync.h"
#include "vantor/services/autostart/xdg_autostart_entry.h"
#include "vantor/services/competitors/competitor_watch.h"
#include "vantor/services/competitors/switcher_process_scan.h"
#include "vantor/services/notifications/app_notifications.h"
#include "vantor/services/updates/update_offers.h"
#include "vantor/ui/screenshot_tour.h"

namespace vantor {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs pairsOf(const std::vector<AppEntry>& entries) {
    Pairs pairs;
    for (const AppEntry& entry : entries)
        pairs.emplace_back(runtime::utf16ToUtf8(entry.id), runtime::utf16ToUtf8(entry.name));
    return pairs;
}

// The services only the screens use, made once for the program's life.
struct ScreenServices {
    explicit ScreenServices(AppSettings& settings)
        : updates(settings.prefsStore(), "https://vantor.app/download"),
          competitors([] { return SwitcherProcessScan::run(); }) {}

    UpdateOffers updates;
    CompetitorWatch competitors;
    std::unique_ptr<XdgAutoStartEntry> autostart;
};

std::string optionValue(const CommandLine& line, std::string_view option) {
    for (std::size_t i = 0; i + 1 < line.args.size(); ++i)
        if (line.args[i] == option) return line.args[i + 1];
    return {};
}

// Requests that reach the window from outside it: files to import, notification clicks.
void followProgram(ui::UiShell& shell, DesktopProgram& program, AppNotifications& notifications) {
    shell.followFileOpens(program.fileOpen().pending());
    shell.followNotificationClicks(notifications);
}

}  // namespace

std::unique_ptr<ui::UiShell> UiWiring::startShell(DesktopProgram& program, runtime::EventLoop& loop,
                                                  const CommandLine& line) {
    AppSettings& settings = program.settings();
    Automation& automation = program.automation();
    ui::UiServices services{loop, settings};
    services.automation = &automation;
    services.logger = &program.journal().logger();
    services.quit = [] { ui::UiApplication::quit(); };
    services.runOperation = [&program](HotkeyAction action) {
        if (LayoutFixer* fixer = program.fixer()) fixer->run(action);
    };
    services.listLayouts = [&loop, &automation](std::function<void(Pairs)> answer) {
        runtime::spawn(loop, [](Automation& client, std::function<void(Pairs)> done) -> runtime::Task<void> {
            std::vector<AppEntry> layouts;
            try {
                layouts = co_await client.listKeyboardLayouts();
            } catch (const std::exception&) {
            }
            done(pairsOf(layouts));
        }(automation, std::move(answer)));
    };
    services.listRunningApps = [&loop, &automation](std::function<void(Pairs)> answer) {
        runtime::spawn(loop, [](Automation& client, std::function<void(Pairs)> done) -> runtime::Task<void> {
            std::vector<AppEntry> apps;
            try {
                apps = co_await client.runningApps();
            } catch (const std::exception&) {
            }
            done(pairsOf(apps));
        }(automation, std::move(answer)));
    };
    services.openLogFolder = [&program] { program.journal().openFolder(); };
    services.notificationClicked = [&program] { program.notificationClicked(); };
    services.previewSound = [&program](const std::string& layoutId) {
        program.keySounds().preview(layoutId);
    };

    auto owned = std::make_shared<ScreenServices>(settings);
    std::error_code noPath;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", noPath);
    const auto autostartFolder = XdgAutoStartEntry::defaultFolder();
    if (!noPath && !autostartFolder.empty()) {
        owned->autostart = std::make_unique<XdgAutoStartEntry>(autostartFolder, self);
        owned->autostart->repairStale();
        AutoStartSync::atStart(settings, *owned->autostart);
        services.autostart = owned->autostart.get();
    }
    owned->competitors.refresh();
    services.updates = &owned->updates;
    services.competitors = &owned->competitors;
    services.owned = owned;

    auto shell = std::make_unique<ui::UiShell>(std::move(services));
    const bool showAtStart = !settings.onboardingShown() && !line.autostart();
    if (showAtStart) settings.markOnboardingShown();
    shell->start(showAtStart || line.relaunch());
    if (LayoutFixer* fixer = program.fixer()) shell->followReplacementRequests(fixer->replacementRequest());
    followProgram(*shell, program, program.notifications());
    ui::UiShell* shown = shell.get();
    program.setRevealWindow([shown](const std::string& reason) { shown->reveal(reason); });
    // This desktop's notices come from the tray icon.
    program.serveNotifications([shown](const std::u16string& title, const std::u16string& body) {
        return shown->showNotification(runtime::utf16ToUtf8(title), runtime::utf16ToUtf8(body));
    });
    return shell;
}

int UiWiring::screenshots(int& argc, char** argv, const CommandLine& line) {
    const std::string folder = optionValue(line, "--screenshots");
    if (folder.empty()) {
        std::fprintf(stderr, "vantor: --screenshots needs a folder\n");
        return 2;
    }
    std::vector<std::string> languages;
    std::stringstream list(optionValue(line, "--languages").empty() ? "en,ru,ar"
                                                                    : optionValue(line, "--languages"));
    for (std::string code; std::getline(list, code, ',');)
        if (!code.empty()) languages.push_back(code);

    ui::UiApplication app(argc, argv);
    ui::QtEventLoop loop;
    // Settings of the tour's own: the user's preferences stay untouched.
    const auto scratch =
        std::filesystem::temp_directory_path() / ("vantor-screenshots-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    int written = 0;
    {
        AppSettings settings;
        settings.load(scratch / "preferences.json");
        ui::UiServices services{loop, settings};
        written = ui::ScreenshotTour::run(services, folder, languages);
    }
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    std::printf("vantor: %d screenshots in %s\n", written, folder.c_str());
    return written > 0 ? 0 : 1;
}

}  // namespace vantor
