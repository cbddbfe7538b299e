#pragma once
// The self-test's hands on Windows: the injector as the program uses it (its input carries our
// marker, so a running program overlooks it), and keys sent like a user's, without a marker,
// which a running program's hook takes as foreign injected input.

#include <string>

#include "host/common/self_test/self_test_hands.h"
#include "host/win32/win32_injector.h"
#include "runtime/thread_loop.h"

namespace vantor::win32 {

class Win32SelfTestHands final : public SelfTestHands {
public:
    // `field`: the test window's edit control (an HWND), which layout changes are asked of.
    explicit Win32SelfTestHands(void* field);

    bool programRunning() override;
    std::string layoutOfLanguage(std::int32_t primaryLanguage) override;
    bool switchTo(const std::string& layoutId) override;
    bool inject(const InjectionJob& job) override;
    void press(Key key) override;
    void chordCtrlShift(char letter) override;
    bool typeKeyByKey(std::u16string_view text, const std::string& layoutId) override;
    void quietProgram(int) override {}

private:
    void* field_;
    runtime::ThreadLoop loop_;  // jobs run at once on the caller's thread; nothing is posted
    Win32Typing typing_;
    Win32Injector injector_;
};

}  // namespace vantor::win32
