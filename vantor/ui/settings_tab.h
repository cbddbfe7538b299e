#pragma once
// The Settings tab: a warning when another layout switcher runs, and the five sections.

#include <QWidget>

namespace vantor::ui {

class MainWindow;

class SettingsTab : public QWidget {
public:
    explicit SettingsTab(MainWindow& window);
};

}  // namespace vantor::ui
