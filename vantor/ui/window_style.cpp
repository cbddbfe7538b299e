#include "vantor/ui/window_style.h"

#include <QGuiApplication>
#include <QPalette>

namespace vantor::ui {

bool WindowStyle::isDark(const std::string& themeModeKey) {
    if (themeModeKey == "dark") return true;
    if (themeModeKey == "light") return false;
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

QString WindowStyle::sheet(bool dark) {
    const QString window = dark ? "#1E1F22" : "#F2F3F5";
    const QString card = dark ? "#2B2D31" : "#FFFFFF";
    const QString text = dark ? "#ECEDEE" : "#1B1C1F";
    const QString secondary = dark ? "#A3A7AD" : "#6B7078";
    const QString divider = dark ? "#3A3C42" : "#E3E5E8";
    const QString accent = "#326AFB";
    return QString(R"(
QWidget#mainWindow, QWidget#shellRoot, QWidget#screenBody, QScrollArea, QScrollArea > QWidget > QWidget {
    background: %1; color: %3; }
QWidget { color: %3; font-size: 13px; }
QWidget#titleBar { background: %1; border-bottom: 1px solid %5; }
QLabel#screenTitle { font-size: 16px; font-weight: 600; padding: 0 6px; }
QToolButton { border: none; font-size: 18px; padding: 4px 8px; color: %3; background: transparent; }
QToolButton:hover { background: %5; border-radius: 6px; }
QToolButton:disabled { color: %4; }
QWidget#segments { background: %5; border-radius: 16px; }
QWidget#segments QPushButton { border: none; border-radius: 13px; padding: 6px 18px; background: transparent; min-width: 96px; }
QWidget#segments QPushButton:checked { background: %2; font-weight: 600; }
QWidget#rowGroup { background: %2; border-radius: 10px; }
QFrame[settingsRow="true"] { background: transparent; border-bottom: 1px solid %5; }
QFrame[settingsRow="true"]:hover { background: %5; border-radius: 10px; }
QFrame[danger="true"] QLabel#rowTitle { color: #DE3B3B; }
QLabel#rowTitle { font-size: 14px; }
QLabel#rowSubtitle, QLabel#rowTrailing, QLabel#rowChevron { color: %4; font-size: 12px; }
QLabel#rowChevron { font-size: 18px; }
QLabel#rowIcon { font-size: 16px; color: %6; }
QLabel#sectionHeader { color: %4; font-size: 12px; font-weight: 600; padding: 8px 8px 0 8px; }
QLabel#paragraph { font-size: 13px; }
QLabel#headline { font-size: 20px; font-weight: 600; }
QLabel#emptyHint { color: %4; font-size: 13px; }
QCheckBox#rowSwitch::indicator { width: 36px; height: 20px; border-radius: 10px; background: %5; }
QCheckBox#rowSwitch::indicator:checked { background: %6; }
QDialog[sheet="true"] { background: %2; border: 1px solid %5; border-radius: 14px; }
QLabel#sheetTitle { font-size: 16px; font-weight: 600; }
QLabel#sheetIcon { font-size: 34px; }
QLabel#captureError { color: #DE3B3B; }
QPushButton#primaryButton { background: %6; color: white; border: none; border-radius: 8px; padding: 8px 16px; }
QPushButton#secondaryButton { background: transparent; color: %6; border: 1px solid %6; border-radius: 8px; padding: 8px 16px; }
QPushButton#primaryButton:disabled { background: %5; color: %4; }
QPushButton[filterPill="true"] { background: %5; border: none; border-radius: 12px; padding: 4px 12px; }
QPushButton#hotkeyPill { background: %5; border: none; border-radius: 9px; padding: 2px 8px; font-weight: 600; font-size: 12px; }
QListWidget { background: %2; border: none; font-size: 14px; outline: 0; }
QListWidget::item { padding: 6px; border-bottom: 1px solid %5; }
QListWidget::item:selected, QListWidget::item:hover { background: %5; color: %3; }
QLineEdit { background: %1; border: 1px solid %5; border-radius: 6px; padding: 6px; }
QLabel#toast { background: #323438; color: white; border-radius: 14px; padding: 8px 14px; }
)")
        .arg(window, card, text, secondary, divider, accent);
}

}  // namespace vantor::ui
