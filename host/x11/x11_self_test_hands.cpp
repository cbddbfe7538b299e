/*
 * Drives the self-test's input along two paths: inject() runs a job straight through the injector,
 * while the key methods send single XTest events over the separate user_ connection. Presses,
 * chords and typing all end in key(), with pauses between the events. Layout lookups and switches
 * go through layouts_, which the injector shares.
 */
#include "host/x11/x11_self_test_hands.h"

#include <chrono>
#include <thread>

#include "host/x11/single_instance.h"
#include "runtime/utf.h"

// Last: Xlib's macros (Status, None) clash with names in the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace vantor::x11 {

namespace {

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace

X11SelfTestHands::X11SelfTestHands(const std::string& display, std::filesystem::path instanceFolder,
                                   std::string instanceName)
    : instanceFolder_(std::move(instanceFolder)),
      instanceName_(std::move(instanceName)),
      user_(display),
      layouts_(display),
      injector_(display, loop_, own_, layouts_) {}

bool X11SelfTestHands::programRunning() {
    return SingleInstance::running(instanceFolder_, instanceName_);
}

std::string X11SelfTestHands::layoutOfLanguage(std::int32_t primaryLanguage) {
    // The low 10 bits hold the primary language, so 0x0409 and 0x0809 both give 0x009. The first
    // installed match wins; an empty string means none.
    for (const auto& layout : layouts_.installedLayouts())
        if ((layout.langId & 0x3FF) == primaryLanguage) return layout.id;
    return {};
}

// The input-language change, then 100 ms; asked again while it has not taken, since the
// program may still be switching the layout after the previous run's edit.
bool X11SelfTestHands::switchTo(const std::string& layoutId) {
    // Five tries of 100 ms each bound the wait at about half a second.
    for (int attempt = 0; attempt < 5; ++attempt) {
        layouts_.requestLayout(layoutId);
        sleepMs(100);
        if (layouts_.activeLayout() == layoutId) return true;
    }
    return false;
}

bool X11SelfTestHands::inject(const InjectionJob& job) {
    return injector_.runJobNow(job).ok();
}

void X11SelfTestHands::key(int keycode, bool down) {
    XTestFakeKeyEvent(user_.get(), static_cast<unsigned>(keycode), down ? True : False, CurrentTime);
    // Waits until the server has processed the event, so the callers' pauses start after it.
    XSync(user_.get(), False);
}

int X11SelfTestHands::keycodeOf(unsigned long keysym) {
    // Gives 0 when no key carries the keysym.
    return XKeysymToKeycode(user_.get(), keysym);
}

void X11SelfTestHands::pressKeycode(int keycode) {
    key(keycode, true);
    sleepMs(15);
    key(keycode, false);
    sleepMs(15);
}

void X11SelfTestHands::press(Key which) {
    // Anything other than end and backspace falls through to the left Shift key.
    const unsigned long keysym = which == Key::end         ? XK_End
                                 : which == Key::backspace ? XK_BackSpace
                                                           : XK_Shift_L;
    pressKeycode(keycodeOf(keysym));
}

void X11SelfTestHands::chordCtrlShift(char letter) {
    const int control = keycodeOf(XK_Control_L);
    const int shift = keycodeOf(XK_Shift_L);
    key(control, true);
    sleepMs(15);
    key(shift, true);
    sleepMs(30);
    // Latin letter keysyms are their lower-case ASCII codes.
    pressKeycode(
        keycodeOf(static_cast<unsigned long>(letter >= 'A' && letter <= 'Z' ? letter + 32 : letter)));
    // Both modifiers stay down for 150 ms after the letter is released, then go up in reverse
    // order.
    sleepMs(150);
    key(shift, false);
    sleepMs(15);
    key(control, false);
}

bool X11SelfTestHands::typeKeyByKey(std::u16string_view text, const std::string& layoutId) {
    const auto group = layouts_.groupOf(layoutId);
    if (!group) return false;
    for (const auto cp : runtime::CodePoints(text)) {
        const auto stroke = layouts_.keymap().keyFor(cp.value, *group);
        // A character without a key in this group, or one that needs Shift, stops the typing; the
        // characters before it have already been sent. The layout is not switched here, so it must
        // be active beforehand.
        if (!stroke || stroke->shift) return false;
        key(stroke->keycode, true);
        sleepMs(20);
        key(stroke->keycode, false);
        sleepMs(20);
    }
    return true;
}

void X11SelfTestHands::quietProgram(int ms) {
    // Uses the same folder and name as programRunning(), so both address the same instance.
    SingleInstance::send(instanceFolder_, instanceName_,
                         runtime::Value(runtime::Value::Map{{"command", SingleInstance::kQuiet},
                                                            {"ms", static_cast<std::int64_t>(ms)}}));
}

}  // namespace vantor::x11
