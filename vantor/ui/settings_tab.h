#pragma once
// The Settings tab: the update row while an update is available, a warning while another
// layout switcher runs, and the five sections.

#include <QWidget>

#include "app_ui_kit/observable_binding.h"

namespace vantor::ui {

class MainWindow;

class SettingsTab : public QWidget {
public:
    explicit SettingsTab(MainWindow& window);

private:
    void fillAlerts_();

    MainWindow& window_;
    QWidget* alerts_;
    ObservableBinding bindings_;
};

}  // namespace vantor::ui
