/*
 * Draws a fixed-size switch on top of QCheckBox, which keeps the checked state and handles the
 * input; painting reads that state, the palette and the layout direction afresh.
 */
#include "app_ui_kit/settings_switch.h"

#include <QPainter>

namespace vantor::ui {
namespace {

constexpr int kWidth = 38;
constexpr int kHeight = 22;
constexpr int kKnobMargin = 3;

}  // namespace

SettingsSwitch::SettingsSwitch(QWidget* parent) : QCheckBox(parent) {
    setFixedSize(kWidth, kHeight);
    setCursor(Qt::PointingHandCursor);
}

QSize SettingsSwitch::sizeHint() const {
    return {kWidth, kHeight};
}

bool SettingsSwitch::hitButton(const QPoint& pos) const {
    // QCheckBox itself takes clicks by the style's box and label area, which isn't what is painted
    // here.
    return rect().contains(pos);
}

void SettingsSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    const QColor off = dark ? QColor(0x4A, 0x4D, 0x55) : QColor(0xC9, 0xCD, 0xD3);
    QColor track = isChecked() ? QColor(0x32, 0x6A, 0xFB) : off;
    if (!isEnabled()) track.setAlphaF(0.5);
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setBrush(track);
    painter.drawRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    const qreal knob = bounds.height() - 2 * kKnobMargin;
    // Being on and reading right to left cancel each other out, hence the comparison.
    const bool atEnd = isChecked() != (layoutDirection() == Qt::RightToLeft);
    // At 38 by 22, bounds run from 0.5 to 37.5 across and are 21 high, so the knob is 15 wide and
    // x is 19.5 at the right end, 3.5 at the left.
    const qreal x = atEnd ? bounds.right() - kKnobMargin - knob : bounds.left() + kKnobMargin;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, bounds.top() + kKnobMargin, knob, knob));
}

}  // namespace vantor::ui
