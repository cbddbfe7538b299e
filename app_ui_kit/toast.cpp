/*
 * Shows a fading label over a window and removes it again. show() builds and raises it; a timer or
 * a pointer press seen by the application-wide event filter leads to close_(), which fades it out
 * and schedules its deletion. The pointer that show() returns is therefore short-lived.
 */
#include "app_ui_kit/toast.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QTimer>
#include <QVariantAnimation>

#include "app_ui_kit/animations.h"

namespace vantor::ui {

Toast* Toast::show(QWidget* parent, const QString& text) {
    auto* toast = new Toast(parent->window(), text);
    // The static show() hides the inherited one, so the base class must be named.
    toast->QLabel::show();
    toast->raise();
    toast->fadeTo_(1.0);
    return toast;
}

Toast::Toast(QWidget* window, const QString& text)
    : QLabel(text, window), opacity_(new QGraphicsOpacityEffect(this)), fade_(new QVariantAnimation(this)) {
    setObjectName("toast");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setMaximumWidth(window->width() - 40);
    adjustSize();
    // Uses the size that adjustSize() has just settled, and ends 24 pixels above the window's
    // bottom edge.
    move((window->width() - width()) / 2, window->height() - height() - 24);
    opacity_->setOpacity(0.0);
    setGraphicsEffect(opacity_);
    fade_->setDuration(kFadeMs);
    QObject::connect(fade_, &QVariantAnimation::valueChanged, this,
                     [this](const QVariant& value) { opacity_->setOpacity(value.toReal()); });
    QTimer::singleShot(kShownMs, this, [this] { close_(); });
    // Every press in the program passes here first; the filter only looks, it never eats one.
    QApplication::instance()->installEventFilter(this);
}

void Toast::fadeTo_(qreal opacity) {
    fade_->stop();
    if (!Animations::enabled()) {
        opacity_->setOpacity(opacity);
        return;
    }
    // Starting from the current opacity avoids a jump: a press halfway through the fade-in fades
    // out from about 0.5, not from 1.
    fade_->setStartValue(opacity_->opacity());
    fade_->setEndValue(opacity);
    fade_->start();
}

void Toast::close_() {
    // A press and the timer can both arrive here; the second must not restart the fade.
    if (closing_) return;
    closing_ = true;
    QApplication::instance()->removeEventFilter(this);
    fadeTo_(0.0);
    // Deletion has its own timer and doesn't wait for the animation to end, so it also happens
    // with animations off.
    QTimer::singleShot(kFadeMs, this, &QObject::deleteLater);
}

bool Toast::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TabletPress:
        case QEvent::TouchBegin:
            close_();
            break;
        default:
            break;
    }
    return QLabel::eventFilter(watched, event);
}

}  // namespace vantor::ui
