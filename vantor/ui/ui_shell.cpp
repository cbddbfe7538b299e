#include "vantor/ui/ui_shell.h"

#include <QDialog>
#include <QLocale>
#include <QTimer>

#include "app_ui_kit/observable_binding.h"
#include "runtime/spawn.h"
#include "vantor/l10n/app_localizations_lookup.h"
#include "vantor/l10n/language_choice.h"
#include "vantor/services/automation/automation.h"
#include "vantor/services/competitors/competitor_watch.h"
#include "vantor/services/notifications/app_notifications.h"
#include "vantor/services/notifications/notification_click.h"
#include "vantor/services/tray/tray_operation_runner.h"
#include "vantor/services/updates/update_offers.h"
#include "vantor/ui/dictionaries_section.h"
#include "vantor/ui/list_screen.h"
#include "vantor/ui/main_window.h"
#include "vantor/ui/tray_view.h"
#include "vantor/ui/update_offer_sheet.h"
#include "vantor/ui/window_style.h"

namespace vantor::ui {

struct UiShell::Impl {
    UiServices services;
    std::unique_ptr<l10n::AppLocalizations> texts;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<TrayView> tray;
    std::unique_ptr<TrayOperationRunner> runner;
    ObservableBinding bindings;
    bool rebuildPending = false;

    explicit Impl(UiServices s) : services(std::move(s)) {}

    std::unique_ptr<l10n::AppLocalizations> chooseTexts() const {
        const auto systems = systemLanguages();
        const auto choice =
            l10n::chooseLanguage(services.settings.localeCode().value().value_or(""), systems);
        return l10n::lookupAppLocalizations(choice.code);
    }

    TrayStatus status() const {
        TrayStatus status;
        status.competitorRunning = services.competitors && !services.competitors->running().value().empty();
        if (services.updates && services.updates->available().value())
            status.updateVersion = services.updates->available().value()->versionText(texts->betaLabel());
        return status;
    }

    TrayLabels labels() const {
        return TrayLabels::build(*texts, currentHotkeys(services.settings), status());
    }

    void refreshTray() {
        const TrayStatus now = status();
        tray->setAttention(now.needsAttention(), now.flashes());
        tray->updateMenu(labels());
    }

    // The tray's update entry: the Settings tab with the offer over it.
    void offerUpdate() {
        if (!services.updates || !services.updates->available().value()) return;
        if (!window->findChild<QDialog*>("updateOfferSheet")) window->popAll();
        window->selectTab(1);
        window->reveal("trayUpdate");
        showOfferSheet();
    }

    // The offer of the available update, at most one at a time.
    void showOfferSheet() {
        if (!services.updates || !services.updates->available().value()) return;
        if (!window->findChild<QDialog*>("updateOfferSheet"))
            UpdateOfferSheet::show(*window, *services.updates->available().value());
    }

    // A section of the Settings tab, with nothing else above the tabs.
    QWidget* openSection(SettingsSection section) {
        window->selectTab(1);
        window->popAll();
        window->openSection(section);
        return window->topScreen();
    }

    // The window is rebuilt after the change that asked for it has finished: that change may
    // come from a row of the very screen that is about to go.
    void scheduleRebuild() {
        if (rebuildPending) return;
        rebuildPending = true;
        QTimer::singleShot(0, window.get(), [this] {
            rebuildPending = false;
            auto fresh = chooseTexts();
            window->setTexts(*fresh);
            texts = std::move(fresh);
            refreshTray();
        });
    }
};

UiShell::UiShell(UiServices services) : impl_(std::make_unique<Impl>(std::move(services))) {
    Impl& d = *impl_;
    d.texts = d.chooseTexts();
    d.window = std::make_unique<MainWindow>(d.services, *d.texts);
    if (d.services.automation) {
        d.runner = std::make_unique<TrayOperationRunner>(
            d.services.loop, *d.services.automation,
            TrayOperationRunner::Hooks{[&d] { return d.texts->hudTrayWindowLost(); },
                                       [&d](TrayOp op) {
                                           if (d.services.runOperation) d.services.runOperation(op);
                                       }});
    }
    TrayView::Actions actions;
    actions.openWindow = [this] { reveal("tray"); };
    actions.runOperation = [&d](TrayOp op) {
        if (!d.runner) return;
        runtime::spawn(d.services.loop, [](TrayOperationRunner& runner, TrayOp op) -> runtime::Task<void> {
            co_await runner.run(op);
        }(*d.runner, op));
    };
    actions.offerUpdate = [&d] { d.offerUpdate(); };
    actions.showCompetitor = [&d] {
        if (d.services.competitors) d.services.competitors->refresh();
        d.window->popAll();
        d.window->selectTab(1);
        d.window->reveal("trayCompetitor");
    };
    actions.quit = [&d] {
        if (d.services.quit) d.services.quit();
    };
    actions.messageClicked = [&d] {
        if (d.services.notificationClicked) d.services.notificationClicked();
    };
    d.tray = std::make_unique<TrayView>(d.services.loop, d.services.automation, std::move(actions));

    d.bindings.watch<std::optional<std::string>>(
        d.services.settings.localeCode(), [&d](const std::optional<std::string>&) { d.scheduleRebuild(); });
    d.bindings.watch<std::string>(d.services.settings.themeModeKey(),
                                  [&d](const std::string&) { d.scheduleRebuild(); });
    for (const auto* hotkey : d.services.settings.hotkeyNotifiers())
        d.bindings.watch<LayoutSwitchHotkey>(
            *hotkey, [&d](const LayoutSwitchHotkey&) { d.tray->updateMenu(d.labels()); });
    if (d.services.updates)
        d.bindings.watch<std::optional<UpdateInfo>>(d.services.updates->available(),
                                                    [&d](const auto&) { d.refreshTray(); });
    if (d.services.competitors)
        d.bindings.watch<std::vector<std::string>>(d.services.competitors->running(),
                                                   [&d](const auto&) { d.refreshTray(); });
}

UiShell::~UiShell() {
    impl_->bindings.clear();
}

void UiShell::start(bool showWindow) {
    Impl& d = *impl_;
    d.tray->init(d.labels());
    d.refreshTray();
    // Without a light-taskbar signal from this desktop, the window palette tells the theme.
    d.tray->setLightTaskbar(!WindowStyle::isDark("system"));
    if (showWindow) reveal("onboarding");
}

void UiShell::reveal(const std::string& reason) {
    impl_->window->reveal(reason);
}

void UiShell::followReplacementRequests(runtime::Observable<std::optional<std::u16string>>& request) {
    Impl& d = *impl_;
    auto serve = [&d, &request](const std::optional<std::u16string>& text) {
        if (!text) return;
        const std::u16string expansion = *text;
        request.set(std::nullopt);
        d.window->reveal("replacementHotkey");
        d.window->selectTab(1);
        d.window->popAll();
        d.window->openSection(SettingsSection::dictionaries);
        d.window->push(new ListScreen(*d.window, ListKind::replacements, expansion));
    };
    d.bindings.watch<std::optional<std::u16string>>(request, serve);
    if (request.value()) serve(request.value());
}

void UiShell::followFileOpens(runtime::Observable<std::optional<std::string>>& pending) {
    Impl& d = *impl_;
    auto serve = [&d, &pending](const std::optional<std::string>& path) {
        if (!path) return;
        const std::string file = *path;
        pending.set(std::nullopt);
        d.window->reveal("fileOpen");
        if (auto* section = dynamic_cast<DictionariesSection*>(d.openSection(SettingsSection::dictionaries)))
            section->importFrom(file);
    };
    d.bindings.watch<std::optional<std::string>>(pending, serve);
    if (pending.value()) serve(pending.value());
}

void UiShell::followNotificationClicks(AppNotifications& notifications) {
    Impl& d = *impl_;
    auto serve = [&d, &notifications] {
        const bool adminAvailable =
            d.services.adminWindowsStatus && AdminWindowsRow::shown(d.services.adminWindowsStatus());
        const NotificationClick click =
            NotificationClick::decide(notifications.lastShownKind(), adminAvailable);
        d.window->reveal(click.revealReason);
        if (click.openBehavior) d.openSection(SettingsSection::behavior);
        if (click.offerUpdate) d.showOfferSheet();
    };
    d.bindings.watch<std::uint64_t>(notifications.clicks(), [serve](const std::uint64_t&) { serve(); });
    // A click that came before the window existed is served now.
    if (notifications.clicks().value() > 0) serve();
}

MainWindow& UiShell::window() {
    return *impl_->window;
}

const std::vector<TrayMenuItem>& UiShell::trayItems() const {
    return impl_->tray->items();
}

bool UiShell::trayAttention() const {
    return impl_->tray->icon().kind == TrayIconKind::attention;
}

bool UiShell::showNotification(const std::string& title, const std::string& body) {
    return impl_->tray->showMessage(title, body);
}

std::vector<std::string> UiShell::systemLanguages() {
    std::vector<std::string> languages;
    for (const QString& name : QLocale::system().uiLanguages()) languages.push_back(name.toStdString());
    return languages;
}

}  // namespace vantor::ui
