#pragma once
// A short message at the bottom of the window: it fades in, and fades out after two seconds or
// at the first pointer press anywhere in the program, then goes away. It never takes input,
// so the press that closes it still reaches what was under the pointer.

#include <QLabel>

class QGraphicsOpacityEffect;
class QVariantAnimation;

namespace vantor::ui {

class Toast : public QLabel {
public:
    static constexpr int kFadeMs = 200;
    static constexpr int kShownMs = 2000;

    // Shows `text` over `parent`'s window; the toast deletes itself.
    static Toast* show(QWidget* parent, const QString& text);

    // True once it has started to go away.
    bool closing() const { return closing_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Toast(QWidget* window, const QString& text);
    void fadeTo_(qreal opacity);
    void close_();

    QGraphicsOpacityEffect* opacity_;
    QVariantAnimation* fade_;
    bool closing_ = false;
};

}  // namespace vantor::ui
