/*
 * Runs the self-test scenarios on a worker thread while the calling thread runs the UI loop for
 * the window they act on. An adapter passes the scenarios' requests on to that window, and the
 * number of failures comes back through a promise and its future, which are handed over for the
 * verdict once the loop has ended. Preparation and the display check come before any UI object
 * exists, so a start without a display ends early with the fatal code.
 */
#include "vantor/main/self_test_main.h"

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include "app_ui_kit/ui_application.h"
#include "host/common/self_test/self_test.h"
#include "host/x11/single_instance.h"
#include "host/x11/x11_self_test_hands.h"
#include "vantor/ui/self_test_window.h"

namespace vantor {

namespace {

class WindowField final : public SelfTestField {
public:
    explicit WindowField(ui::SelfTestWindow& window) : window_(window) {}
    bool makeForeground() override { return window_.makeForeground(); }
    void setText(const std::u16string& text) override { window_.setText(text); }
    void selectAll() override { window_.selectAll(); }
    std::u16string text() override { return window_.text(); }
    void close() override { window_.requestClose(); }

private:
    ui::SelfTestWindow& window_;
};

}  // namespace

int runSelfTest(int argc, char** argv, const CommandLine& line) {
    SelfTestReport report(SelfTestReport::defaultPath());
    const char* display = std::getenv("DISPLAY");
    const std::string displayName = display ? display : "";
    x11::X11SelfTestHands hands(displayName,
                                x11::SingleInstance::defaultFolder().value_or(std::filesystem::path()),
                                x11::SingleInstance::lockName(displayName));
    SelfTest test(SelfTestSettings::parse(line.args), report, hands);
    test.prepare();
    if (displayName.empty() || !hands.ok()) {
        report.line("FATAL: could not create test window");
        return SelfTest::kFatal;
    }

    ui::UiApplication app(argc, argv);
    ui::SelfTestWindow window;
    window.makeForeground();
    WindowField field(window);
    std::promise<int> result;
    std::future<int> failures = result.get_future();
    // The lambda uses locals of this frame, and a std::thread still joinable when destroyed
    // terminates the process, so the thread must be joined before the return.
    std::thread worker([&] { result.set_value(test.run(field)); });
    app.run();

    return test.finish(failures, worker);
}

}  // namespace vantor
