#pragma once
// The host's UI Automation client: whether the focused element is a password field, and the text
// selected in it. The system's automation object is made on the first call that needs it, once
// (a failed creation is not retried), and used on the thread that made it (the main thread, a
// single-threaded apartment).

#include <functional>
#include <string>

namespace vantor::win32 {

class UiAutomation {
public:
    // Answers a referenced automation object (`uia::Automation*`), or null when there is none.
    using Factory = std::function<void*()>;

    UiAutomation();  // the system's automation object
    explicit UiAutomation(Factory factory);
    ~UiAutomation();
    UiAutomation(const UiAutomation&) = delete;
    UiAutomation& operator=(const UiAutomation&) = delete;

    // True only when the focused element's is-password property reads as a boolean true.
    bool focusedIsPassword();
    // The text of every selected range of the focused element, in order and without separator;
    // empty when there is no client, no focus, no text pattern or no selection.
    std::u16string focusedSelection();
    // Whether the client could be made (makes it on the first call).
    bool available();

private:
    void* client();

    Factory factory_;
    void* client_ = nullptr;
    bool tried_ = false;
};

}  // namespace vantor::win32
