#pragma once
// A small coloured dot that can pulse: a ripple grows from 8 to 20 pixels while it fades. It
// pulses only while it is shown (a hidden window animates nothing) and while the program
// allows animations; otherwise it stands still.

#include <QColor>
#include <QWidget>

class QVariantAnimation;

namespace vantor::ui {

class PulsingDot : public QWidget {
public:
    static constexpr int kDotSize = 8;
    static constexpr int kRippleSize = 20;
    static constexpr int kPeriodMs = 1400;

    explicit PulsingDot(QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QColor color() const { return color_; }
    void setPulsing(bool pulsing);
    bool pulsing() const { return pulsing_; }
    // True while the ripple actually moves.
    bool isAnimating() const;

    // Program-wide: off for still pictures and for users who asked for less motion.
    static void setAnimationsEnabled(bool enabled);
    static bool animationsEnabled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void update_();

    QColor color_{0x32, 0x6A, 0xFB};
    bool pulsing_ = false;
    qreal phase_ = 0;
    QVariantAnimation* animation_;
};

}  // namespace vantor::ui
