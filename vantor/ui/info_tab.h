#pragma once
// The Info tab: what Vantor does, its hotkeys as clickable pills, and the privacy promise.

#include <QWidget>

#include "app_ui_kit/observable_binding.h"

class QLabel;

namespace vantor::ui {

class MainWindow;

class InfoTab : public QWidget {
public:
    explicit InfoTab(MainWindow& window);

private:
    void fill_();

    MainWindow& window_;
    QLabel* how_;
    QLabel* ops_;
    ObservableBinding bindings_;
};

}  // namespace vantor::ui
