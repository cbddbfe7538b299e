#include "vantor/ui/screenshot_tour.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QThread>

#include "app_log_kit/app_logger.h"
#include "app_ui_kit/pulsing_dot.h"
#include "app_ui_kit/settings_list_row.h"
#include "app_ui_kit/sheets.h"
#include "vantor/l10n/app_localizations_lookup.h"
#include "vantor/services/competitors/competitor_watch.h"
#include "vantor/services/tray/tray_labels.h"
#include "vantor/services/updates/update_offers.h"
#include "vantor/ui/dictionaries_section.h"
#include "vantor/ui/hotkey_capture_dialog.h"
#include "vantor/ui/hotkey_picker.h"
#include "vantor/ui/list_screen.h"
#include "vantor/ui/log_screen.h"
#include "vantor/ui/main_window.h"
#include "vantor/ui/our_apps_row.h"
#include "vantor/ui/tray_view.h"

namespace vantor::ui {
namespace {

void settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(20);
    }
}

void closeSheets() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) dialog->reject();
    settle();
}

// The window with its open sheets drawn over it where they stand.
QImage composite(QWidget& window) {
    QImage image = window.grab().toImage();
    QPainter painter(&image);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (!dialog || !dialog->isVisible()) continue;
        const QPoint at = dialog->mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0));
        painter.fillRect(image.rect(), QColor(0, 0, 0, 60));
        painter.save();
        if (!dialog->mask().isEmpty()) painter.setClipRegion(dialog->mask().translated(at));
        painter.drawPixmap(at, dialog->grab());
        painter.restore();
    }
    return image;
}

SettingsListRow* row(QWidget& window, const char* key) {
    return window.findChild<SettingsListRow*>(key);
}

void seed(AppSettings& settings) {
    for (const char16_t* word : {u"kufa", u"vjq", u"lfnf", u"ghbdtn"}) settings.addUndoneWord(word);
    for (const char16_t* word : {u"qwerty", u"vantor", u"xkb"}) settings.addAllowedWord(word);
    settings.addReplacement(u"brb", u"be right back");
    settings.addReplacement(u"adr", u"221B Baker Street, London");
    settings.addExcludedApp(u"code", u"Visual Studio Code");
    settings.addExcludedApp(u"xterm", u"xterm");
}

void seedJournal(AppLogger& logger) {
    struct Line {
        int minute;
        AppLogLevel level;
        const char* label;
        const char* text;
    };
    const Line lines[] = {
        {0, AppLogLevel::info, "app", "[App] started, version 0.1.0"},
        {1, AppLogLevel::info, "window", "[Window] reveal: onboarding"},
        {2, AppLogLevel::debug, "fixer", "[LF 09:02:11.204] word end: 6 letters, Latin -> converted"},
        {4, AppLogLevel::warning, "native", "[Native] restoreForeground=false"},
        {6, AppLogLevel::error, "fixer", "[LayoutFixer] replace failed: timeout after 1500 ms"},
        {7, AppLogLevel::info, "update", "[Update] offer sheet 9.9.9 (999) debug"},
    };
    for (const Line& line : lines)
        logger.add(
            LogEntry(LogTime{2026, 12, 14, 9, line.minute, 11, 204000}, line.level, line.label, line.text));
}

QDialog* openSheet(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget);
            dialog && dialog->isVisible() && dialog->objectName() == name)
            return dialog;
    return nullptr;
}

}  // namespace

int ScreenshotTour::run(UiServices& services, const std::filesystem::path& folder,
                        const std::vector<std::string>& languages) {
    std::filesystem::create_directories(folder);
    AppSettings& settings = services.settings;
    seed(settings);
    // Still pictures: a pulsing dot is drawn at rest.
    PulsingDot::setAnimationsEnabled(false);
    std::vector<std::string> switchers;
    UpdateOffers offers(nullptr, "https://vantor.app/download");
    CompetitorWatch competitors([&switchers] { return switchers; });
    AppLogger journal(services.loop, [] { return std::optional<std::filesystem::path>(); });
    seedJournal(journal);
    services.updates = &offers;
    services.competitors = &competitors;
    services.logger = &journal;
    if (!services.listLayouts) {
        services.listLayouts = [](auto answer) { answer({{"en", "English (US)"}, {"ru", "Russian"}}); };
    }
    int written = 0;
    for (const std::string& language : languages) {
        settings.setLocaleCode(language);
        settings.setAutoConvertWhileTyping(true);
        settings.setHudEnabled(false);
        settings.setSoundsEnabled(true);
        const auto texts = l10n::lookupAppLocalizations(language);
        MainWindow window(services, *texts);
        window.move(40, 40);
        window.show();
        settle();
        auto snap = [&](const std::string& name) {
            settle();
            const auto path = folder / (language + "-" + name + ".png");
            if (composite(window).save(QString::fromStdString(path.string()))) ++written;
        };
        snap("info");
        window.selectTab(1);
        snap("settings");
        OurAppsRow::openSheet(window);
        snap("our-apps");
        closeSheets();
        offers.toggleSampleOffer();
        switchers = {"xneur"};
        competitors.refresh();
        snap("settings-alerts");
        if (auto* update = row(window, "updateAvailable")) update->activate();
        snap("update-offer");
        closeSheets();
        offers.toggleSampleOffer();
        switchers.clear();
        competitors.refresh();

        window.openSection(SettingsSection::hotkeys);
        snap("hotkeys");
        HotkeyPicker::pick(window, HotkeyAction::upper);
        snap("hotkey-picker");
        closeSheets();
        {
            auto* capture = new HotkeyCaptureDialog(window.topScreen(), *texts, {});
            capture->open();
            settle();
            snap("capture");
            QKeyEvent shiftA(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A");
            QApplication::sendEvent(capture, &shiftA);
            snap("capture-error");
            closeSheets();
        }
        window.popAll();

        window.openSection(SettingsSection::behavior);
        snap("behavior");
        {
            // The administrator-window row as a Windows host shows it (switched on, not in effect).
            const auto noAdmin = services.adminWindowsStatus;
            AdminWindowsState admin{true, true, false, 5};
            services.adminWindowsStatus = [&admin] { return admin; };
            services.applyAdminWindows = [](bool) { return AdminWindowsApplied{}; };
            window.popAll();
            settle();
            window.openSection(SettingsSection::behavior);
            snap("behavior-admin-windows");
            // Switching it on from off takes a restart, which is asked first.
            admin = {true, false, false, 0};
            window.popAll();
            settle();
            window.openSection(SettingsSection::behavior);
            if (auto* row = dynamic_cast<SettingsListRow*>(window.findChild<QWidget*>("adminWindows")))
                row->activate();
            snap("admin-windows-confirm");
            closeSheets();
            services.adminWindowsStatus = noAdmin;
            services.applyAdminWindows = {};
            window.popAll();
            settle();
            window.openSection(SettingsSection::behavior);
        }
        if (auto* hud = row(window, "hudToggle")) hud->activate();
        snap("behavior-explanation");
        closeSheets();
        settings.setSoundChoice("en", SoundChoice::builtin(u"tick"), {"en", "ru"});
        if (auto* sound = row(window, "sound_ru")) sound->activate();
        settle();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* list = widget->findChild<QListWidget*>("choiceList"); list && widget->isVisible()) {
                snap("sound-choice");
                Q_EMIT list->itemClicked(list->item(1));  // the sound the first layout plays
                break;
            }
        }
        snap("sound-conflict");
        closeSheets();
        window.popAll();

        window.openSection(SettingsSection::dictionaries);
        snap("dictionaries");
        if (auto* section = dynamic_cast<DictionariesSection*>(window.topScreen())) {
            // A file opened from outside reaches this question too.
            const auto file = std::filesystem::temp_directory_path() / "vantor-tour-lists.vtd";
            section->exportTo(file.string());
            section->importFrom(file.string());
            snap("dictionary-import");
            closeSheets();
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
        window.push(new ListScreen(window, ListKind::allowedWords));
        snap("word-list");
        if (auto* list = dynamic_cast<ListScreen*>(window.topScreen())) {
            list->enterSelection(u"vantor");
            snap("word-list-selection");
        }
        window.pop();
        window.push(new ListScreen(window, ListKind::replacements, u"see you soon"));
        snap("replacements-sheet");
        closeSheets();
        if (auto* list = dynamic_cast<ListScreen*>(window.topScreen())) {
            snap("replacements");
            list->editReplacement(u"brb");
            settle();
            if (QDialog* form = openSheet("replacementSheet")) {
                snap("replacement-edit");
                if (auto fields = form->findChildren<QLineEdit*>(); fields.size() == 2)
                    fields[1]->setText("bye");
                form->reject();
                snap("replacement-discard");
                if (QDialog* question = openSheet("discardSheet")) question->accept();
            }
            closeSheets();
        }
        window.popAll();
        window.openSection(SettingsSection::behavior);
        window.push(new ListScreen(window, ListKind::excludedApps));
        snap("excluded-apps");
        window.popAll();

        window.openSection(SettingsSection::interface);
        snap("interface");
        if (auto* languageRow = row(window, "languageRow")) languageRow->activate();
        snap("language-choice");
        closeSheets();
        window.popAll();

        window.openSection(SettingsSection::about);
        snap("about");
        if (auto* log = row(window, "appLogRow")) log->activate();
        snap("log");
        if (auto* screen = dynamic_cast<LogScreen*>(window.topScreen())) {
            screen->setLevels({"warning", "error"});
            snap("log-filtered");
            QWidget* toast = Sheets::toast(screen, texts->appLogCopied());
            snap("toast");
            delete toast;
            screen->showEntry(0);
            snap("log-entry");
            closeSheets();
            screen->setLevels({});
        }
        window.popAll();

        TrayView tray(services.loop, nullptr, {});
        tray.init(
            TrayLabels::build(*texts, currentHotkeys(settings), TrayStatus{false, false, "1.5.0 (81)"}));
        tray.menu()->setLayoutDirection(texts->isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        tray.menu()->popup(QPoint(60, 60));
        settle();
        if (tray.menu()->grab().save(
                QString::fromStdString((folder / (language + "-tray-menu.png")).string())))
            ++written;
        tray.menu()->hide();
        window.hide();
        settle();
    }
    services.updates = nullptr;
    services.competitors = nullptr;
    services.logger = nullptr;
    PulsingDot::setAnimationsEnabled(true);
    return written;
}

}  // namespace vantor::ui
