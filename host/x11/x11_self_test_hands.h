#pragma once
// The self-test's hands on X11: the injector as the program uses it, and keys sent like a
// user's (plain XTest on a connection of its own, which the program's host treats as foreign
// input); the program of this display is reached through its instance socket.

#include <filesystem>
#include <string>

#include "host/common/self_test/self_test_hands.h"
#include "host/x11/own_input_queue.h"
#include "host/x11/x11_connection.h"
#include "host/x11/x11_injector.h"
#include "host/x11/x11_layouts.h"
#include "runtime/thread_loop.h"

namespace vantor::x11 {

class X11SelfTestHands final : public SelfTestHands {
public:
    // `instanceFolder` and `instanceName`: where the program of this display has its lock and socket.
    X11SelfTestHands(const std::string& display, std::filesystem::path instanceFolder,
                     std::string instanceName);

    bool ok() { return user_.ok() && layouts_.ok() && injector_.ok(); }

    bool programRunning() override;
    std::string layoutOfLanguage(std::int32_t primaryLanguage) override;
    bool switchTo(const std::string& layoutId) override;
    bool inject(const InjectionJob& job) override;
    void press(Key key) override;
    void chordCtrlShift(char letter) override;
    bool typeKeyByKey(std::u16string_view text, const std::string& layoutId) override;
    void quietProgram(int ms) override;

private:
    void key(int keycode, bool down);
    void pressKeycode(int keycode);
    int keycodeOf(unsigned long keysym);

    std::filesystem::path instanceFolder_;
    std::string instanceName_;
    X11Connection user_;
    runtime::ThreadLoop loop_;  // the injector's jobs run here at once; nothing is posted
    OwnInputQueue own_;
    X11Layouts layouts_;
    X11Injector injector_;
};

}  // namespace vantor::x11
