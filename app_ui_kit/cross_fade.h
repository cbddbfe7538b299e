#pragma once
// A cross-fade over a widget that is about to change its look (a theme switch): a picture of
// how it looks now lies over it and fades away while the new look shows through. Nothing
// happens while the widget is hidden or animations are off: the change is simply there.

#include <QLabel>

class QGraphicsOpacityEffect;
class QVariantAnimation;

namespace vantor::ui {

class CrossFade : public QLabel {
public:
    static constexpr int kDurationMs = 200;

    // Call before the change; the fade starts on its own and removes itself. Null when there
    // is nothing to fade.
    static CrossFade* over(QWidget* target);

private:
    explicit CrossFade(QWidget* target);

    QGraphicsOpacityEffect* opacity_;
    QVariantAnimation* fade_;
};

}  // namespace vantor::ui
