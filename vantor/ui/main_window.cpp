#include "vantor/ui/main_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "app_ui_kit/cross_fade.h"
#include "app_ui_kit/pulsing_dot.h"
#include "app_ui_kit/screen_page.h"
#include "runtime/debug_print.h"
#include "vantor/services/competitors/competitor_watch.h"
#include "vantor/services/updates/update_offers.h"
#include "vantor/ui/about_section.h"
#include "vantor/ui/behavior_section.h"
#include "vantor/ui/dictionaries_section.h"
#include "vantor/ui/hotkeys_section.h"
#include "vantor/ui/info_tab.h"
#include "vantor/ui/interface_section.h"
#include "vantor/ui/settings_tab.h"
#include "vantor/ui/window_style.h"

namespace vantor::ui {

std::array<LayoutSwitchHotkey, 5> currentHotkeys(const AppSettings& settings) {
    std::array<LayoutSwitchHotkey, 5> hotkeys;
    const auto notifiers = settings.hotkeyNotifiers();
    for (std::size_t i = 0; i < hotkeys.size(); ++i) hotkeys[i] = notifiers[i]->value();
    return hotkeys;
}

MainWindow::MainWindow(UiServices& services, const l10n::AppLocalizations& texts)
    : services_(services), texts_(&texts) {
    setObjectName("mainWindow");
    setFixedSize(460, 640);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    stack_ = new QStackedWidget(this);
    column->addWidget(stack_);
    build_();
    bindings_.watch<std::string>(services_.settings.themeModeKey(),
                                 [this](const std::string&) { applyStyle_(); });
    if (services_.updates)
        bindings_.watch<std::optional<UpdateInfo>>(services_.updates->available(),
                                                   [this](const auto&) { refreshDot_(); });
    if (services_.competitors)
        bindings_.watch<std::vector<std::string>>(services_.competitors->running(),
                                                  [this](const auto&) { refreshDot_(); });
    QApplication::instance()->installEventFilter(this);
}

MainWindow::~MainWindow() {
    bindings_.clear();
    stateBindings_.clear();
}

void MainWindow::setTexts(const l10n::AppLocalizations& texts) {
    texts_ = &texts;
    const int tab = selectedTab();
    while (stack_->count() > 0) {
        QWidget* page = stack_->widget(stack_->count() - 1);
        stack_->removeWidget(page);
        page->deleteLater();
    }
    build_();
    selectTab(tab);
}

void MainWindow::build_() {
    const Qt::LayoutDirection direction = texts_->isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    QApplication::setLayoutDirection(direction);
    setLayoutDirection(direction);
    setWindowTitle(QString::fromStdString(texts_->appTitle()));
    applyStyle_();

    root_ = new QWidget(stack_);
    root_->setObjectName("shellRoot");
    auto* column = new QVBoxLayout(root_);
    column->setContentsMargins(0, 12, 0, 0);
    auto* switcher = new QWidget(root_);
    switcher->setObjectName("segments");
    auto* row = new QHBoxLayout(switcher);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(4);
    segments_ = new QButtonGroup(root_);
    const std::string titles[] = {texts_->tabAbout(), texts_->tabSettings()};
    for (int i = 0; i < 2; ++i) {
        auto* segment = new QPushButton(QString::fromStdString(titles[i]), switcher);
        segment->setObjectName(i == 0 ? "tabInfo" : "tabSettings");
        segment->setCheckable(true);
        segments_->addButton(segment, i);
        row->addWidget(segment);
    }
    // The Settings segment carries a dot: red while something needs the user, else blue and
    // pulsing while an update is available.
    auto* dotPlace = new QHBoxLayout(segments_->button(1));
    dotPlace->setContentsMargins(0, 0, 2, 0);
    dotPlace->addStretch(1);
    settingsDot_ = new PulsingDot(segments_->button(1));
    dotPlace->addWidget(settingsDot_, 0, Qt::AlignVCenter);
    auto* centre = new QHBoxLayout();
    centre->addStretch(1);
    centre->addWidget(switcher);
    centre->addStretch(1);
    column->addLayout(centre);

    tabs_ = new QStackedWidget(root_);
    tabs_->addWidget(new InfoTab(*this));
    tabs_->addWidget(new SettingsTab(*this));
    column->addWidget(tabs_, 1);
    QObject::connect(segments_, &QButtonGroup::idClicked, this, [this](int id) { selectTab(id); });
    stack_->addWidget(root_);
    selectTab(0);
    // The services are read again on every build, so a rebuilt window follows the current ones.
    stateBindings_.clear();
    if (services_.updates)
        stateBindings_.watch<std::optional<UpdateInfo>>(services_.updates->available(),
                                                        [this](const auto&) { refreshDot_(); });
    if (services_.competitors)
        stateBindings_.watch<std::vector<std::string>>(services_.competitors->running(),
                                                       [this](const auto&) { refreshDot_(); });
    refreshDot_();
}

void MainWindow::applyStyle_() {
    const QString sheet = WindowStyle::sheet(WindowStyle::isDark(services_.settings.themeModeKey().value()));
    if (sheet == appliedSheet_) return;
    // The old look fades into the new one; the window rebuilt right after stays under it.
    if (!appliedSheet_.isEmpty()) CrossFade::over(this);
    appliedSheet_ = sheet;
    setStyleSheet(sheet);
}

void MainWindow::refreshDot_() {
    if (!settingsDot_) return;
    const bool attention = services_.competitors && !services_.competitors->running().value().empty();
    const bool update = services_.updates && services_.updates->available().value().has_value();
    settingsDot_->setColor(attention ? QColor(0xDE, 0x3B, 0x3B) : QColor(0x32, 0x6A, 0xFB));
    settingsDot_->setPulsing(!attention && update);
    settingsDot_->setVisible(attention || update);
}

bool MainWindow::handleWindowKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers chord =
        event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (chord != (Qt::ControlModifier | Qt::ShiftModifier) || event.isAutoRepeat()) return false;
    if (event.key() == Qt::Key_Z) {
        const bool dark = WindowStyle::isDark(services_.settings.themeModeKey().value());
        services_.settings.setThemeModeKey(dark ? "light" : "dark");
        return true;
    }
    if (event.key() == Qt::Key_U && services_.updates) {
        services_.updates->toggleSampleOffer();
        return true;
    }
    return false;
}

void MainWindow::changeEvent(QEvent* event) {
    // Coming back to the window looks again for other layout switchers.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && services_.competitors)
        services_.competitors->refresh();
    QWidget::changeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Keys meant for the window come first, before a field inside it (which would take
    // Ctrl+Shift+Z as redo).
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this && handleWindowKey(*static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::selectTab(int index) {
    tabs_->setCurrentIndex(index);
    segments_->button(index)->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        QAbstractButton* segment = segments_->button(i);
        const std::string title = i == 0 ? texts_->tabAbout() : texts_->tabSettings();
        segment->setText(QString::fromStdString((i == index ? "✓ " : "") + title));
    }
}

int MainWindow::selectedTab() const {
    return tabs_ ? tabs_->currentIndex() : 0;
}

void MainWindow::push(QWidget* screen) {
    stack_->addWidget(screen);
    stack_->setCurrentWidget(screen);
}

void MainWindow::pop() {
    if (stack_->count() <= 1) return;
    QWidget* top = stack_->widget(stack_->count() - 1);
    stack_->removeWidget(top);
    top->deleteLater();
    stack_->setCurrentIndex(stack_->count() - 1);
}

void MainWindow::popAll() {
    while (stack_->count() > 1) pop();
}

QWidget* MainWindow::topScreen() const {
    return stack_->currentWidget();
}

void MainWindow::openSection(SettingsSection section) {
    switch (section) {
        case SettingsSection::hotkeys:
            push(new HotkeysSection(*this));
            break;
        case SettingsSection::behavior:
            push(new BehaviorSection(*this));
            break;
        case SettingsSection::dictionaries:
            push(new DictionariesSection(*this));
            break;
        case SettingsSection::interface:
            push(new InterfaceSection(*this));
            break;
        case SettingsSection::about:
            push(new AboutSection(*this));
            break;
    }
}

void MainWindow::reveal(const std::string& reason) {
    runtime::debugPrint("[Window] reveal: " + reason);
    show();
    raise();
    activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The program lives in the tray; only Quit ends it.
    event->ignore();
    hide();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && stack_->count() > 1) {
        auto* page = dynamic_cast<ScreenPage*>(topScreen());
        if (!page || !page->handleEscape()) pop();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace vantor::ui
