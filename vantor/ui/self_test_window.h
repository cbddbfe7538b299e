#pragma once
// The self-test's window: one line edit that the scenarios type into. Its methods may be
// called from any thread; they run on the window's thread and wait for it.

#include <QLineEdit>
#include <QWidget>
#include <string>

namespace vantor::ui {

class SelfTestWindow : public QWidget {
public:
    SelfTestWindow();

    bool makeForeground();
    void setText(const std::u16string& text);
    void selectAll();
    std::u16string text();
    void requestClose();

private:
    template <class F>
    auto onWindowThread(F work);

    QLineEdit* edit_;
};

}  // namespace vantor::ui
