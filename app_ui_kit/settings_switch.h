#pragma once
// The on/off switch at the end of a settings row: a rounded track, filled with the accent
// colour when on, and a round knob at the "on" end (which is the left one right to left).

#include <QCheckBox>

namespace vantor::ui {

class SettingsSwitch : public QCheckBox {
public:
    explicit SettingsSwitch(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

}  // namespace vantor::ui
