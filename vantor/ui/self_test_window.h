#pragma once
// The self-test's window: one line edit that the scenarios type into. Its methods may be
// called from any thread; they run on the window's thread and wait for it.

#include <memory>
#include <string>

namespace vantor::ui {

class SelfTestWindow {
public:
    SelfTestWindow();
    ~SelfTestWindow();
    SelfTestWindow(const SelfTestWindow&) = delete;
    SelfTestWindow& operator=(const SelfTestWindow&) = delete;

    // Shows the window and gives the field the focus; true when the window is active with the
    // field focused.
    bool makeForeground();
    void setText(const std::u16string& text);
    void selectAll();
    std::u16string text();
    // Closing the last window ends the UI loop.
    void requestClose();

private:
    class Widget;
    std::unique_ptr<Widget> widget_;
};

}  // namespace vantor::ui
