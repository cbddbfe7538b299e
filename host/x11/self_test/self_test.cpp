#include "host/x11/self_test/self_test.h"

#include <chrono>
#include <ctime>
#include <optional>
#include <thread>

#include "host/x11/own_input_queue.h"
#include "host/x11/single_instance.h"
#include "host/x11/x11_connection.h"
#include "host/x11/x11_injector.h"
#include "host/x11/x11_layouts.h"
#include "runtime/thread_loop.h"
#include "runtime/utf.h"

// Last: Xlib's macros (Status, None) clash with names in the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace vantor::x11 {

namespace {

constexpr std::int32_t kRussian = 0x19;
constexpr std::int32_t kEnglish = 0x09;
// Longer than the slowest injector run of a scenario, so the program never sees part of it.
constexpr int kQuietMs = 8000;
constexpr int kAfterEditMs = 400;

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string inQuotes(const std::u16string& text) {
    return "\"" + runtime::utf16ToUtf8(text) + "\"";
}

}  // namespace

// The self-test's hands: the injector as the program uses it, and keys sent like a user's
// (plain XTest on a connection of its own, which the program's host treats as foreign input).
class SelfTest::Keys {
public:
    explicit Keys(const std::string& display)
        : user_(display), layouts_(display), injector_(display, loop_, own_, layouts_) {}

    bool ok() { return user_.ok() && layouts_.ok() && injector_.ok(); }
    X11Layouts& layouts() { return layouts_; }

    std::string layoutOfLanguage(std::int32_t primaryLanguage) {
        for (const auto& layout : layouts_.installedLayouts())
            if ((layout.langId & 0x3FF) == primaryLanguage) return layout.id;
        return {};
    }

    bool inject(InjectionJob job) { return injector_.runJobNow(job).ok(); }

    void key(int keycode, bool down) {
        XTestFakeKeyEvent(user_.get(), static_cast<unsigned>(keycode), down ? True : False, CurrentTime);
        XSync(user_.get(), False);
    }
    int keycodeOf(unsigned long keysym) { return XKeysymToKeycode(user_.get(), keysym); }

    // Key-down, 15 ms, key-up, 15 ms.
    void press(int keycode) {
        key(keycode, true);
        sleepMs(15);
        key(keycode, false);
        sleepMs(15);
    }
    // Left Control, 15 ms, left Shift, 30 ms, a press of the letter, 150 ms, Shift up, 15 ms, Control up.
    void chordCtrlShift(unsigned long letter) {
        const int control = keycodeOf(XK_Control_L);
        const int shift = keycodeOf(XK_Shift_L);
        key(control, true);
        sleepMs(15);
        key(shift, true);
        sleepMs(30);
        press(keycodeOf(letter));
        sleepMs(150);
        key(shift, false);
        sleepMs(15);
        key(control, false);
    }
    // Each character by its unshifted key in the layout; false at the first one without such a key.
    bool typeKeyByKey(std::u16string_view text, const std::string& layoutId) {
        const auto group = layouts_.groupOf(layoutId);
        if (!group) return false;
        for (const auto cp : runtime::CodePoints(text)) {
            const auto stroke = layouts_.keymap().keyFor(cp.value, *group);
            if (!stroke || stroke->shift) return false;
            key(stroke->keycode, true);
            sleepMs(20);
            key(stroke->keycode, false);
            sleepMs(20);
        }
        return true;
    }

private:
    X11Connection user_;
    runtime::ThreadLoop loop_;  // the injector's jobs run here at once; nothing is posted
    OwnInputQueue own_;
    X11Layouts layouts_;
    X11Injector injector_;
};

struct SelfTest::Scenario {
    const char* name;
    std::u16string expected;
    bool endToEnd;
    // Does the action; false with a failure text when it could not.
    std::function<bool(SelfTestField&, std::string& failure)> action;
};

SelfTest::SelfTest(Options options, SelfTestReport& report) : options_(std::move(options)), report_(report) {}

SelfTest::~SelfTest() = default;

bool SelfTest::prepare() {
    const SelfTestSettings& s = options_.settings;
    report_.line(selfTestHeader(s, static_cast<long long>(std::time(nullptr))));
    instanceRunning_ = SingleInstance::running(options_.instanceFolder, options_.instanceName);
    report_.line(std::string("main app running (LL-hook in chain): ") + (instanceRunning_ ? "yes" : "no"));
    keys_ = std::make_unique<Keys>(options_.display);
    if (!keys_->ok()) {
        report_.line("FATAL: could not open the display");
        return false;
    }
    ruLayout_ = keys_->layoutOfLanguage(kRussian);
    enLayout_ = keys_->layoutOfLanguage(kEnglish);
    report_.line(std::string("RU layout: ") + (ruLayout_.empty() ? "NOT available" : "available"));
    report_.line(std::string("EN layout: ") + (enLayout_.empty() ? "NOT available" : "available"));
    return true;
}

void SelfTest::quietProgram(int ms) {
    if (!instanceRunning_) return;
    SingleInstance::send(options_.instanceFolder, options_.instanceName,
                         runtime::Value(runtime::Value::Map{{"command", SingleInstance::kQuiet},
                                                            {"ms", static_cast<std::int64_t>(ms)}}));
}

int SelfTest::run(SelfTestField& field) {
    const SelfTestSettings& s = options_.settings;
    auto typeJob = [&](std::u16string text) {
        InjectionJob job;
        job.edit = TypeTextJob{std::move(text)};
        job.keyDelayMs = s.delayMs;
        return job;
    };
    auto backspaceJob = [&](int count) {
        InjectionJob job;
        job.edit = BackspaceJob{count};
        job.keyDelayMs = s.delayMs;
        return job;
    };
    // The input-language change, then 100 ms; asked again while it has not taken, since the
    // program may still be switching the layout after the previous run's edit.
    auto switchTo = [&](const std::string& layout) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            keys_->layouts().requestLayout(layout);
            sleepMs(100);
            if (keys_->layouts().activeLayout() == layout) return;
        }
    };
    // End (a caret key: the program's word tracking starts afresh, as it does on Windows when
    // the edit control gets the focus; a synthetic click would not count), Backspace, 80 ms,
    // an empty field.
    auto freshField = [&](SelfTestField& f) {
        keys_->press(keys_->keycodeOf(XK_End));
        keys_->press(keys_->keycodeOf(XK_BackSpace));
        sleepMs(80);
        f.setText(u"");
    };

    const std::vector<Scenario> local = {
        {"S1 typeText", u"jnkflrf отладка", false,
         [&](SelfTestField& f, std::string&) {
             f.setText(u"");
             return keys_->inject(typeJob(u"jnkflrf отладка"));
         }},
        {"S2 backspace", u"jnkflrf ", false,
         [&](SelfTestField& f, std::string&) {
             f.setText(u"jnkflrf отладка");
             return keys_->inject(backspaceJob(7));
         }},
        {"S3 replace (backspace+typeText)", u"jnkflrf", false,
         [&](SelfTestField& f, std::string&) {
             f.setText(u"отладка");
             const bool erased = keys_->inject(backspaceJob(7));
             sleepMs(s.settleMs);
             return keys_->inject(typeJob(u"jnkflrf")) && erased;
         }},
    };
    const Scenario s4{"S4 e2e hotkey (app pipeline)", u"jnkflrf", true,
                      [&](SelfTestField& f, std::string& failure) {
                          switchTo(ruLayout_);
                          freshField(f);
                          if (!keys_->typeKeyByKey(u"отладка", ruLayout_)) {
                              failure = "FAIL VkKeyScanEx (RU layout not applicable)";
                              return false;
                          }
                          sleepMs(200);
                          const int shift = keys_->keycodeOf(XK_Shift_L);
                          keys_->press(shift);
                          sleepMs(120);
                          keys_->press(shift);
                          return true;
                      }};
    auto selectionChord = [&](unsigned long letter) {
        return [&, letter](SelfTestField& f, std::string&) {
            f.setText(u"privet mir");
            f.selectAll();
            keys_->chordCtrlShift(letter);
            return true;
        };
    };
    const Scenario s5{"S5 e2e Ctrl+Shift+T translit selection", u"привет мир", true, selectionChord(XK_t)};
    const Scenario s6{"S6 e2e Ctrl+Shift+U upper selection", u"PRIVET MIR", true, selectionChord(XK_u)};
    const Scenario s7{"S7 e2e Ctrl+Shift+T translit last word", u"москва", true,
                      [&](SelfTestField& f, std::string& failure) {
                          switchTo(enLayout_);
                          freshField(f);
                          if (!keys_->typeKeyByKey(u"moskva", enLayout_)) {
                              failure = "FAIL VkKeyScanEx (EN layout not applicable)";
                              return false;
                          }
                          sleepMs(200);
                          keys_->chordCtrlShift(XK_t);
                          return true;
                      }};

    int failures = 0;
    for (const auto& scenario : local) failures += runScenario(scenario, field);
    if (instanceRunning_) {
        if (ruLayout_.empty())
            report_.line("-- S4 e2e hotkey: SKIP (RU layout unavailable)");
        else
            failures += runScenario(s4, field);
        failures += runScenario(s5, field);
        failures += runScenario(s6, field);
        if (enLayout_.empty())
            report_.line("-- S7: SKIP (EN layout unavailable)");
        else
            failures += runScenario(s7, field);
    } else {
        report_.line("-- S4-S7 e2e: SKIP (main app not running)");
    }
    field.close();
    return failures;
}

int SelfTest::runScenario(const Scenario& scenario, SelfTestField& field) {
    report_.line(std::string("-- ") + scenario.name);
    int pass = 0;
    int fail = 0;
    for (int run = 1; run <= options_.settings.runs; ++run) {
        const std::string prefix = "  run " + std::to_string(run) + ": ";
        bool foreground = false;
        for (int attempt = 0; attempt < 20 && !foreground; ++attempt) {
            foreground = field.makeForeground();
            if (!foreground) sleepMs(100);
        }
        if (!foreground) {
            report_.line(prefix + "FAIL lost foreground");
            ++fail;
            continue;
        }
        if (!scenario.endToEnd) quietProgram(kQuietMs);
        std::string failure;
        const bool acted = scenario.action(field, failure);
        if (!failure.empty()) {
            report_.line(prefix + failure);
            ++fail;
            continue;
        }
        std::u16string text;
        if (scenario.endToEnd) {
            for (int waited = 0; waited <= 6000; waited += 150) {
                sleepMs(150);
                text = field.text();
                if (text == scenario.expected) break;
            }
            // The program finishes its edit after the text is right (the layout follows, the
            // keyboard is released): the next run must not overlap it.
            sleepMs(kAfterEditMs);
        } else {
            sleepMs(300);
            text = field.text();
            quietProgram(0);
        }
        if (acted && text == scenario.expected) {
            report_.line(prefix + "PASS");
            ++pass;
        } else {
            report_.line(prefix + "FAIL expected=" + inQuotes(scenario.expected) +
                         " actual=" + inQuotes(text));
            ++fail;
        }
    }
    report_.line(std::string("  summary ") + scenario.name + ": pass=" + std::to_string(pass) +
                 " fail=" + std::to_string(fail));
    return fail;
}

}  // namespace vantor::x11
