#pragma once
// The self-test's one-line text field as the scenarios drive it from their worker thread; the
// window that owns it does the work on its own thread.

#include <string>

namespace vantor {

class SelfTestField {
public:
    SelfTestField() = default;
    virtual ~SelfTestField() = default;
    SelfTestField(const SelfTestField&) = delete;
    SelfTestField& operator=(const SelfTestField&) = delete;

    // Makes the test window the active window with the field focused; true when it is.
    virtual bool makeForeground() = 0;
    // Replaces the text and puts the caret at its end.
    virtual void setText(const std::u16string& text) = 0;
    virtual void selectAll() = 0;
    virtual std::u16string text() = 0;

    // Asks the window to close; the test's process ends after it.
    virtual void close() = 0;
};

}  // namespace vantor
