#include "vantor/ui/settings_tab.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "app_ui_kit/pulsing_dot.h"
#include "app_ui_kit/settings_list_row.h"
#include "vantor/services/competitors/competitor_watch.h"
#include "vantor/services/updates/update_offers.h"
#include "vantor/ui/main_window.h"
#include "vantor/ui/our_apps_row.h"
#include "vantor/ui/update_offer_sheet.h"

namespace vantor::ui {

SettingsTab::SettingsTab(MainWindow& window) : window_(window) {
    setObjectName("settingsTab");
    const auto& texts = window.texts();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    content->setObjectName("screenBody");
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 12, 16, 16);
    alerts_ = new QWidget(content);
    alerts_->setObjectName("rowGroup");
    alerts_->setAttribute(Qt::WA_StyledBackground);
    auto* alertRows = new QVBoxLayout(alerts_);
    alertRows->setContentsMargins(0, 0, 0, 0);
    alertRows->setSpacing(0);
    column->addWidget(alerts_);
    auto* group = new QWidget(content);
    group->setObjectName("rowGroup");
    group->setAttribute(Qt::WA_StyledBackground);
    auto* rows = new QVBoxLayout(group);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    struct Entry {
        const char* key;
        const char* icon;
        std::string title, subtitle;
        SettingsSection section;
    };
    const Entry entries[] = {
        {"sectionHotkeys", "⌘", texts.sectionHotkeys(), texts.sectionHotkeysSubtitle(),
         SettingsSection::hotkeys},
        {"sectionBehavior", "⚙", texts.sectionBehavior(), texts.sectionBehaviorSubtitle(),
         SettingsSection::behavior},
        {"sectionDictionaries", "¶", texts.sectionDictionaries(), texts.sectionDictionariesSubtitle(),
         SettingsSection::dictionaries},
        {"sectionInterface", "◐", texts.sectionInterface(), texts.sectionInterfaceSubtitle(),
         SettingsSection::interface},
        {"sectionAbout", "ℹ", texts.sectionAbout(), texts.sectionAboutSubtitle(VANTOR_VERSION_TEXT),
         SettingsSection::about},
    };
    for (const Entry& entry : entries) {
        auto* row = new SettingsListRow(entry.key, entry.icon, entry.title, group);
        row->setSubtitle(entry.subtitle);
        row->setChevron();
        const SettingsSection section = entry.section;
        row->onClick([&window, section] { window.openSection(section); });
        rows->addWidget(row);
    }
    column->addWidget(group);
    column->addWidget(OurAppsRow::create(window, content));
    column->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll);

    UiServices& services = window.services();
    if (services.updates)
        bindings_.watch<std::optional<UpdateInfo>>(services.updates->available(),
                                                   [this](const auto&) { fillAlerts_(); });
    if (services.competitors)
        bindings_.watch<std::vector<std::string>>(services.competitors->running(),
                                                  [this](const auto&) { fillAlerts_(); });
    fillAlerts_();
}

void SettingsTab::fillAlerts_() {
    while (QLayoutItem* item = alerts_->layout()->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    const auto& texts = window_.texts();
    UiServices& services = window_.services();
    if (services.updates && services.updates->available().value()) {
        const UpdateInfo update = *services.updates->available().value();
        auto* row = new SettingsListRow("updateAvailable", "⬆", texts.updateAvailableLabel(), alerts_);
        row->setSubtitle(update.versionText(texts.betaLabel()));
        auto* dot = new PulsingDot(row);
        dot->setPulsing(true);
        row->addTrailingWidget(dot);
        row->setChevron();
        MainWindow& window = window_;
        row->onClick([&window, update] { UpdateOfferSheet::show(window, update); });
        alerts_->layout()->addWidget(row);
    }
    if (services.competitors && !services.competitors->running().value().empty()) {
        auto* row = new SettingsListRow("competitorWarning", "⚠", texts.competitorWarningTitle(), alerts_);
        row->setSubtitle(texts.competitorWarningSubtitle(
            CompetitorWatch::joinedNames(services.competitors->running().value())));
        row->setDanger();
        row->setCursor(Qt::ArrowCursor);
        alerts_->layout()->addWidget(row);
    }
    alerts_->setVisible(alerts_->layout()->count() > 0);
}

}  // namespace vantor::ui
