/*
 * Draws a dot and, while its endless animation runs, a ripple behind it. The animation only moves
 * phase_ from 0 to 1 and asks for a repaint; paintEvent derives size and opacity from it. Changes
 * of pulsing or visibility go through update_(), which decides whether the animation runs.
 */
#include "app_ui_kit/pulsing_dot.h"

#include <QPainter>
#include <QVariantAnimation>

#include "app_ui_kit/animations.h"

namespace vantor::ui {

PulsingDot::PulsingDot(QWidget* parent) : QWidget(parent), animation_(new QVariantAnimation(this)) {
    setObjectName("pulsingDot");
    setFixedSize(kRippleSize, kRippleSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setDuration(kPeriodMs);
    animation_->setLoopCount(-1);
    QObject::connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        phase_ = value.toReal();
        update();
    });
}

void PulsingDot::setColor(const QColor& color) {
    color_ = color;
    update();
}

void PulsingDot::setPulsing(bool pulsing) {
    pulsing_ = pulsing;
    update_();
}

bool PulsingDot::isAnimating() const {
    return animation_->state() == QAbstractAnimation::Running;
}

void PulsingDot::setAnimationsEnabled(bool enabled) {
    Animations::setEnabled(enabled);
}

bool PulsingDot::animationsEnabled() {
    return Animations::enabled();
}

// Brings the animation in line with the wish to pulse, the program's switch and visibility. Qt has
// already updated isVisible() when the show and hide events arrive, so both handlers can simply
// call this.
void PulsingDot::update_() {
    const bool run = pulsing_ && animationsEnabled() && isVisible();
    if (run && !isAnimating()) {
        animation_->start();
    } else if (!run && isAnimating()) {
        animation_->stop();
        phase_ = 0;
    }
    // Needed after a stop as well, or the last ripple would stay on screen.
    update();
}

void PulsingDot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre = QRectF(rect()).center();
    if (isAnimating()) {
        // At phase 0.5 the ripple is 8 + 12 * 0.5 = 14 pixels wide with opacity 0.225. At 1 it is
        // fully transparent and at 0 it lies under the dot, so the jump between rounds does not
        // show.
        const qreal diameter = kDotSize + (kRippleSize - kDotSize) * phase_;
        QColor ripple = color_;
        ripple.setAlphaF(0.45 * (1.0 - phase_));
        painter.setBrush(ripple);
        painter.drawEllipse(centre, diameter / 2, diameter / 2);
    }
    painter.setBrush(color_);
    painter.drawEllipse(centre, kDotSize / 2.0, kDotSize / 2.0);
}

void PulsingDot::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    update_();
}

void PulsingDot::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    update_();
}

}  // namespace vantor::ui
