#pragma once
// What the self-test does on a desktop: the injector as the program uses it, keys sent like a
// user's (which the running program treats as foreign input), the layouts, and the running
// program. The scenarios call these from their worker thread.

#include <cstdint>
#include <string>

#include "host/common/injection_backend.h"

namespace vantor {

class SelfTestHands {
public:
    enum class Key : std::uint8_t { end, backspace, shiftLeft };

    SelfTestHands() = default;
    virtual ~SelfTestHands() = default;
    SelfTestHands(const SelfTestHands&) = delete;
    SelfTestHands& operator=(const SelfTestHands&) = delete;

    // Whether a normal instance of the program runs on this desktop.
    virtual bool programRunning() = 0;
    // The id of an installed layout of this primary language (0x19 Russian, 0x09 English), or
    // empty when there is none.
    virtual std::string layoutOfLanguage(std::int32_t primaryLanguage) = 0;
    // The test window's input-language change; answers once it has taken, false when it never did.
    virtual bool switchTo(const std::string& layoutId) = 0;

    // Runs an edit through the injector at once; whether it went through.
    virtual bool inject(const InjectionJob& job) = 0;
    // Key-down, 15 ms, key-up, 15 ms.
    virtual void press(Key key) = 0;
    // Left Control, 15 ms, left Shift, 30 ms, a press of the letter, 150 ms, Shift up, 15 ms,
    // Control up.
    virtual void chordCtrlShift(char letter) = 0;
    // Each character by its unshifted key in the layout, 20 ms after each down and up; false at
    // the first one without such a key.
    virtual bool typeKeyByKey(std::u16string_view text, const std::string& layoutId) = 0;
    // Asks the running program to overlook the injector's keys for `ms` (0: no longer), where
    // they carry no marker it could tell them by.
    virtual void quietProgram(int ms) = 0;
};

}  // namespace vantor
