#pragma once
// A full-window screen pushed over the main window: a title bar with a back arrow, the title
// and room for action buttons, and a scrolling body below.

#include <QWidget>
#include <functional>
#include <string>

class QLabel;
class QHBoxLayout;
class QVBoxLayout;
class QToolButton;

namespace vantor::ui {

class ScreenPage : public QWidget {
public:
    ScreenPage(const std::string& key, const std::string& title, std::function<void()> onBack,
               QWidget* parent = nullptr);

    QVBoxLayout* body() { return body_; }
    void setTitle(const std::string& title);
    QString title() const;
    // A button at the end of the title bar.
    QToolButton* addAction(const std::string& key, const std::string& icon, const std::string& tooltip,
                           std::function<void()> action);
    // A button at the start of the title bar, after the back arrow (hidden at first).
    QToolButton* addLeadingAction(const std::string& key, const std::string& icon, const std::string& tooltip,
                                  std::function<void()> action);
    // A group frame for rows, added to the body.
    QWidget* addGroup(const std::string& heading = {});
    // Hides the back arrow while another control takes its place (a selection's close button).
    void setBackVisible(bool visible);
    // Escape on this screen: true when the screen used it, else the window goes back.
    virtual bool handleEscape() { return false; }

private:
    QToolButton* back_ = nullptr;
    QLabel* title_;
    QHBoxLayout* bar_;
    QVBoxLayout* body_;
};

}  // namespace vantor::ui
