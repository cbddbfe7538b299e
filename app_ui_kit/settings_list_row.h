#pragma once
// One row of a settings list: an icon, a title, up to two lines of subtitle, and at the end
// a text, a switch and/or a chevron. The whole row is one click target.

#include <QFrame>
#include <functional>
#include <string>

class QLabel;
class QCheckBox;
class QToolButton;

namespace vantor::ui {

class SettingsListRow : public QFrame {
public:
    SettingsListRow(const std::string& key, const std::string& icon, const std::string& title,
                    QWidget* parent = nullptr);

    void setSubtitle(const std::string& text);
    void setTrailingText(const std::string& text);
    // A switch as trailing control; `onToggle` gets the new value, from a click on the row or
    // on the switch.
    void setSwitch(bool on, std::function<void(bool)> onToggle);
    void setSwitchValue(bool on);
    bool switchValue() const;
    void setChevron();
    void setDanger();
    // A button at the end that shows only while the pointer is over the row (an edit button).
    void setHoverAction(const std::string& key, const std::string& icon, const std::string& tooltip,
                        std::function<void()> action);
    // A small widget of the caller's (a dot, a badge) just before the chevron.
    void addTrailingWidget(QWidget* widget);
    // The switch becomes a target of its own; a click elsewhere on the row runs onClick.
    void setSplit() { split_ = true; }
    void onClick(std::function<void()> action) { click_ = std::move(action); }

    QString title() const;
    QString trailingText() const;
    QString subtitle() const;
    // What a click does, also for tests and keyboard activation.
    void activate();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void alignTexts_();
    QToolButton* hoverButton_ = nullptr;
    QLabel* title_;
    QLabel* subtitle_;
    QLabel* trailing_;
    QLabel* chevron_;
    QCheckBox* switch_ = nullptr;
    std::function<void(bool)> toggle_;
    std::function<void()> click_;
    bool split_ = false;
};

}  // namespace vantor::ui
