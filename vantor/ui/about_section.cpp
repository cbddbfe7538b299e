/*
 * Builds the about page once, in the constructor: rows with version and build texts, rows that
 * open pages of kSite, and the diagnostics rows. The two switches write to the logger or the
 * settings, and bindings_ carries changes made elsewhere back to them. The logger and the log
 * folder hook are optional, and the rows adapt to their absence.
 */
#include "vantor/ui/about_section.h"

#include <QDesktopServices>
#include <QLayout>
#include <QUrl>

#include "app_log_kit/app_logger.h"
#include "app_ui_kit/settings_list_row.h"
#include "app_ui_kit/sheets.h"
#include "vantor/ui/log_screen.h"
#include "vantor/ui/main_window.h"

namespace vantor::ui {
namespace {

constexpr const char* kSite = "https://vantor.app";
constexpr const char* kBuild = "80";
constexpr const char* kBuildDate = VANTOR_BUILD_DATE;

}  // namespace

AboutSection::AboutSection(MainWindow& window)
    : ScreenPage("aboutSection", window.texts().sectionAbout(), [&window] { window.pop(); }) {
    const auto& t = window.texts();
    AppSettings& settings = window.services().settings;
    auto add = [](QWidget* group, const char* key, const char* icon, const std::string& title) {
        auto* row = new SettingsListRow(key, icon, title, group);
        group->layout()->addWidget(row);
        return row;
    };
    QWidget* version = addGroup();
    add(version, "versionRow", "#", t.versionLabel())->setTrailingText(VANTOR_VERSION_TEXT);
    add(version, "buildRow", "⚒", t.buildLabel())->setTrailingText(kBuild);
    add(version, "buildDateRow", "☼", t.buildDateLabel())->setTrailingText(kBuildDate);

    // The path is captured by value, since the click comes after the constructor has returned.
    // "/privacy" is appended to kSite; an empty path opens kSite itself.
    auto link = [](SettingsListRow* row, std::string path) {
        row->setChevron();
        row->onClick([path] { QDesktopServices::openUrl(QUrl(QString::fromStdString(kSite + path))); });
    };
    QWidget* agreements = addGroup(t.sectionAgreements());
    link(add(agreements, "privacyRow", "§", t.privacyPolicyLabel()), "/privacy");
    link(add(agreements, "termsRow", "≡", t.termsOfUseLabel()), "/terms");
    QWidget* info = addGroup(t.sectionInfo());
    link(add(info, "siteRow", "⊕", t.aboutSiteLabel()), "");
    link(add(info, "supportRow", "✉", t.supportLabel()), "/support");

    QWidget* diagnostics = addGroup(t.diagnosticsSection());
    auto* log = add(diagnostics, "appLogRow", "☰", t.appLog());
    // Without a logger the row still opens the log screen, but it gets no switch.
    if (AppLogger* logger = window.services().logger) {
        log->setSwitch(logger->enabled().value(), [logger](bool on) { logger->setEnabled(on); });
        // The handler keeps a bare row pointer. bindings_ is a member, so it is destroyed before
        // the base class deletes the child widgets.
        bindings_.watch<bool>(logger->enabled(), [log](const bool& on) { log->setSwitchValue(on); });
    }
    log->setSplit();
    log->setChevron();
    log->onClick([&window] { window.push(new LogScreen(window)); });
    auto* typing = add(diagnostics, "typingDiagnostics", "⌨", t.typingDiagnostics());
    // Turning it off is silent. The sheet goes on whichever screen is on top at the click.
    typing->setSwitch(settings.typingDiagnostics().value(), [&settings, &window](bool on) {
        settings.setTypingDiagnostics(on);
        if (on)
            Sheets::info(window.topScreen(), "⌨", window.texts().typingDiagnostics(),
                         window.texts().typingDiagnosticsSubtitle(), window.texts().gotIt());
    });
    bindings_.watch<bool>(settings.typingDiagnostics(),
                          [typing](const bool& on) { typing->setSwitchValue(on); });
    // The folder of the journal, in the file manager.
    if (window.services().openLogFolder) {
        // The hook is looked up again at the click, not copied here.
        auto* folder = add(diagnostics, "logsRow", "▤", t.logsLabel());
        folder->setChevron();
        folder->onClick([&window] { window.services().openLogFolder(); });
    }
}

}  // namespace vantor::ui
