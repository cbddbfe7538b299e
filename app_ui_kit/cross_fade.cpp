/*
 * Lays a picture of the widget over it as a child label and takes the label's opacity from 1 to 0.
 * Effect and animation belong to the label and go with it.
 */
#include "app_ui_kit/cross_fade.h"

#include <QGraphicsOpacityEffect>
#include <QVariantAnimation>

#include "app_ui_kit/animations.h"

namespace vantor::ui {

CrossFade* CrossFade::over(QWidget* target) {
    if (!target || !target->isVisible() || !Animations::enabled()) return nullptr;
    return new CrossFade(target);
}

CrossFade::CrossFade(QWidget* target)
    : QLabel(target), opacity_(new QGraphicsOpacityEffect(this)), fade_(new QVariantAnimation(this)) {
    setObjectName("crossFade");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The label is already a child of target but still hidden, so it is not in its own picture.
    setPixmap(target->grab());
    setGeometry(target->rect());
    opacity_->setOpacity(1.0);
    setGraphicsEffect(opacity_);
    show();
    raise();
    fade_->setDuration(kDurationMs);
    fade_->setStartValue(1.0);
    fade_->setEndValue(0.0);
    QObject::connect(fade_, &QVariantAnimation::valueChanged, this,
                     [this](const QVariant& value) { opacity_->setOpacity(value.toReal()); });
    // Deletion is deferred because the animation sending this signal is itself a child of the
    // label.
    QObject::connect(fade_, &QVariantAnimation::finished, this, &QObject::deleteLater);
    fade_->start();
}

}  // namespace vantor::ui
