#include "host/common/self_test/self_test.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

#include "runtime/utf.h"

namespace vantor {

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

struct SelfTest::Scenario {
    const char* name;
    std::u16string expected;
    bool endToEnd;
    // Does the action; false with a failure text when it could not.
    std::function<bool(SelfTestField&, std::string& failure)> action;
};

SelfTest::SelfTest(SelfTestSettings settings, SelfTestReport& report, SelfTestHands& hands)
    : settings_(settings), report_(report), hands_(hands) {}

void SelfTest::prepare() {
    report_.line(selfTestHeader(settings_, static_cast<long long>(std::time(nullptr))));
    instanceRunning_ = hands_.programRunning();
    report_.line(std::string("main app running (LL-hook in chain): ") + (instanceRunning_ ? "yes" : "no"));
    ruLayout_ = hands_.layoutOfLanguage(kRussian);
    enLayout_ = hands_.layoutOfLanguage(kEnglish);
    report_.line(std::string("RU layout: ") + (ruLayout_.empty() ? "NOT available" : "available"));
    report_.line(std::string("EN layout: ") + (enLayout_.empty() ? "NOT available" : "available"));
}

int SelfTest::run(SelfTestField& field) {
    const SelfTestSettings& s = settings_;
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
    // End (a caret key: the program's word tracking starts afresh, as it does on Windows when
    // the edit control gets the focus; a synthetic click would not count), Backspace, 80 ms,
    // an empty field.
    auto freshField = [&](SelfTestField& f) {
        hands_.press(SelfTestHands::Key::end);
        hands_.press(SelfTestHands::Key::backspace);
        sleepMs(80);
        f.setText(u"");
    };

    const std::vector<Scenario> local = {
        {"S1 typeText", u"jnkflrf отладка", false,
         [&](SelfTestField& f, std::string&) {
             f.setText(u"");
             return hands_.inject(typeJob(u"jnkflrf отладка"));
         }},
        {"S2 backspace", u"jnkflrf ", false,
         [&](SelfTestField& f, std::string&) {
             f.setText(u"jnkflrf отладка");
             return hands_.inject(backspaceJob(7));
         }},
        {"S3 replace (backspace+typeText)", u"jnkflrf", false,
         [&](SelfTestField& f, std::string&) {
             f.setText(u"отладка");
             const bool erased = hands_.inject(backspaceJob(7));
             sleepMs(s.settleMs);
             return hands_.inject(typeJob(u"jnkflrf")) && erased;
         }},
    };
    const Scenario s4{"S4 e2e hotkey (app pipeline)", u"jnkflrf", true,
                      [&](SelfTestField& f, std::string& failure) {
                          hands_.switchTo(ruLayout_);
                          freshField(f);
                          if (!hands_.typeKeyByKey(u"отладка", ruLayout_)) {
                              failure = "FAIL VkKeyScanEx (RU layout not applicable)";
                              return false;
                          }
                          sleepMs(200);
                          hands_.press(SelfTestHands::Key::shiftLeft);
                          sleepMs(120);
                          hands_.press(SelfTestHands::Key::shiftLeft);
                          return true;
                      }};
    auto selectionChord = [&](char letter) {
        return [&, letter](SelfTestField& f, std::string&) {
            f.setText(u"privet mir");
            f.selectAll();
            hands_.chordCtrlShift(letter);
            return true;
        };
    };
    const Scenario s5{"S5 e2e Ctrl+Shift+T translit selection", u"привет мир", true, selectionChord('T')};
    const Scenario s6{"S6 e2e Ctrl+Shift+U upper selection", u"PRIVET MIR", true, selectionChord('U')};
    const Scenario s7{"S7 e2e Ctrl+Shift+T translit last word", u"москва", true,
                      [&](SelfTestField& f, std::string& failure) {
                          hands_.switchTo(enLayout_);
                          freshField(f);
                          if (!hands_.typeKeyByKey(u"moskva", enLayout_)) {
                              failure = "FAIL VkKeyScanEx (EN layout not applicable)";
                              return false;
                          }
                          sleepMs(200);
                          hands_.chordCtrlShift('T');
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

int SelfTest::finish(std::future<int>& failures, std::thread& worker) {
    int total = 0;
    if (failures.wait_for(std::chrono::milliseconds(5000)) == std::future_status::ready) {
        worker.join();
        total = failures.get();
    } else {
        worker.detach();
        report_.line("FATAL: the worker did not finish");
        total = kFatal;
    }
    report_.line("=== done: total failures = " + std::to_string(total) + " ===");
    if (total == kFatal) std::_Exit(kFatal);
    return total;
}

int SelfTest::runScenario(const Scenario& scenario, SelfTestField& field) {
    report_.line(std::string("-- ") + scenario.name);
    int pass = 0;
    int fail = 0;
    for (int run = 1; run <= settings_.runs; ++run) {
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
        if (!scenario.endToEnd && instanceRunning_) hands_.quietProgram(kQuietMs);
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
            if (instanceRunning_) hands_.quietProgram(0);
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

}  // namespace vantor
