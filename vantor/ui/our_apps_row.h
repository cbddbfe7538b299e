#pragma once
// The row of the maker's other applications, under both tabs: their logos overlapping at its
// end; a click opens a sheet with one row per application, and picking one opens its page.

#include <QWidget>

class QDialog;

namespace vantor::ui {

class MainWindow;

class OurAppsRow {
public:
    static constexpr int kLogoSize = 28;
    static constexpr int kLogoStep = 21;

    // A group with the one row, for the bottom of a tab.
    static QWidget* create(MainWindow& window, QWidget* parent);
    static QDialog* openSheet(MainWindow& window);
};

}  // namespace vantor::ui
