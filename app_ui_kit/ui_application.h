#pragma once
// The UI toolkit's application object, so that the program's entry never includes Qt.

#include <memory>

namespace vantor::ui {

class UiApplication {
public:
    // Create first thing on the main thread; `argc` and `argv` must outlive the object.
    UiApplication(int& argc, char** argv);
    ~UiApplication();
    UiApplication(const UiApplication&) = delete;
    UiApplication& operator=(const UiApplication&) = delete;

    // A tray program keeps running with no window open.
    void keepRunningWithoutWindows();
    // Runs the UI loop until quit(); its exit code.
    int run();
    // Ends run() with `code`. Safe from any thread.
    static void quit(int code = 0);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vantor::ui
