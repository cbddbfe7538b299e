#include "vantor/main/desktop_program.h"

#include "runtime/debug_print.h"
#include "runtime/platform_error.h"

namespace vantor {

DesktopProgram::DesktopProgram(runtime::EventLoop& loop, Options options)
    : loop_(loop),
      options_(std::move(options)),
      journal_(loop),
      link_(loop),
      inputSource_(inputSourcePort_, [](std::string_view line) { runtime::debugPrint(line); }),
      hud_(loop, link_.app(), settings_, options_.systemLanguages),
      typoIntro_(loop, settings_, hud_, notifications_, options_.systemLanguages),
      elevatedNotice_(loop, settings_, notifications_, options_.adminModeAvailable,
                      options_.systemLanguages) {}

DesktopProgram::~DesktopProgram() {
    runtime::debugPrint("[Window] quit");
    fixer_.reset();
    spellPlugin_.reset();
    fileOpenHost_.reset();
    notificationsHost_.reset();
    taskbarThemeHost_.reset();
    host_.reset();
    if (desktop_) desktop_->attachHook(nullptr);
    desktop_.reset();
    journal_.logger().flush();
}

void DesktopProgram::connect(std::unique_ptr<PlatformDesktop> desktop) {
    desktop_ = std::move(desktop);
    host_ = std::make_unique<HostChannels>(link_.host(), desktop_->backend(), options_.host);
    desktop_->attachHook(&host_->hook());
    fileOpenHost_ = std::make_unique<FileOpenHandler>(link_.host());
    spellPlugin_ = std::make_unique<Tessel>(link_.host());
}

runtime::Task<void> DesktopProgram::start() {
    // The order matters: the guard before anyone opens the preferences, the journal before
    // anything worth recording, settings before the parts that read them.
    repair_ = guardPrefsFile();
    journal_.init();
    if (repair_) runtime::debugPrint("[App] error: " + repair_->text());
    if (const auto folder = journal_.journalFolder()) {
        try {
            co_await automation_.setLogDirectory(folder->string());
        } catch (const runtime::PlatformError&) {
        } catch (const runtime::NotImplementedError&) {
        }
    }
    settings_.load();
    co_await fileOpen_.init(options_.args);

    std::shared_ptr<const KeyboardLayoutConverter> converter;
    try {
        auto layouts = co_await automation_.systemKeyboardLayouts();
        if (KeyboardLayoutConverter::isUsableSet(layouts))
            converter = std::make_shared<const KeyboardLayoutConverter>(std::move(layouts));
    } catch (const runtime::PlatformError& error) {
        runtime::debugPrint("[App] layouts unavailable: " + error.code());
    }
    if (!converter) runtime::debugPrint("[App] the desktop's layouts are not a usable pair; using en and ru");
    fixer_ = std::make_unique<LayoutFixer>(LayoutFixer::Collaborators{loop_,
                                                                      automation_,
                                                                      keyEvents_,
                                                                      inputSource_,
                                                                      settings_,
                                                                      spellBackend_,
                                                                      fixerServices_.services(fixerHud_),
                                                                      {}},
                                           converter);
    fixer_->start();
    std::string names;
    for (const auto& layout : fixer_->converter().layouts()) names += (names.empty() ? "" : ",") + layout->id;
    runtime::debugPrint("[App] fixer started, layouts " + names);
    keySounds_.start();
}

void DesktopProgram::activate(const std::string& path) {
    runtime::debugPrint(std::string("[Instance] a later start asked for ") +
                        (path.empty() ? "the window" : "a file"));
    if (path.empty() && revealWindow_) revealWindow_("secondInstance");
    if (fileOpenHost_) fileOpenHost_->deliver(path);
}

void DesktopProgram::serveNotifications(NotificationsHandler::ShowFn show) {
    notificationsHost_ = std::make_unique<NotificationsHandler>(link_.host(), std::move(show));
}

void DesktopProgram::notificationClicked() {
    if (notificationsHost_) notificationsHost_->clicked();
}

void DesktopProgram::serveTaskbarTheme(TaskbarThemeHandler::ReadFn read) {
    taskbarThemeHost_ = std::make_unique<TaskbarThemeHandler>(link_.host(), std::move(read));
}

void DesktopProgram::settingsChanged(std::u16string_view area) {
    if (taskbarThemeHost_) taskbarThemeHost_->settingsChanged(area);
}

void DesktopProgram::sessionChanged() {
    if (host_) host_->hook().onSessionChange();
}

void DesktopProgram::ignoreInjectedFor(std::int64_t ms) {
    if (host_) host_->hook().ignoreInjectedFor(ms);
}

}  // namespace vantor
