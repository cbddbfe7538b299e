#pragma once
// The settings window: the Info and Settings tabs, and the screens the user opens over them.
// Closing it only hides it; the program lives on in the tray.

#include <QStackedWidget>
#include <QWidget>
#include <memory>

#include "app_ui_kit/observable_binding.h"
#include "vantor/ui/ui_context.h"

class QButtonGroup;
class QPushButton;

namespace vantor::ui {

class PulsingDot;

enum class SettingsSection { hotkeys, behavior, dictionaries, interface, about };

class MainWindow : public QWidget {
public:
    MainWindow(UiServices& services, const l10n::AppLocalizations& texts);
    ~MainWindow() override;

    UiServices& services() { return services_; }
    const l10n::AppLocalizations& texts() const { return *texts_; }
    // Builds every page anew in `texts`' language (and direction).
    void setTexts(const l10n::AppLocalizations& texts);

    void selectTab(int index);  // 0 = Info, 1 = Settings
    int selectedTab() const;
    void push(QWidget* screen);
    void pop();
    void popAll();
    QWidget* topScreen() const;
    void openSection(SettingsSection section);
    void reveal(const std::string& reason);
    // The window's own keys, wherever the focus is inside it: Ctrl+Shift+Z switches between
    // light and dark, Ctrl+Shift+U shows or withdraws a sample update offer. True when taken.
    bool handleWindowKey(const QKeyEvent& event);
    PulsingDot* settingsDot() const { return settingsDot_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build_();
    void applyStyle_();
    void refreshDot_();

    UiServices& services_;
    const l10n::AppLocalizations* texts_;
    QStackedWidget* stack_;
    QWidget* root_ = nullptr;
    QStackedWidget* tabs_ = nullptr;
    QButtonGroup* segments_ = nullptr;
    PulsingDot* settingsDot_ = nullptr;
    QString appliedSheet_;
    ObservableBinding bindings_;
    ObservableBinding stateBindings_;
};

}  // namespace vantor::ui
