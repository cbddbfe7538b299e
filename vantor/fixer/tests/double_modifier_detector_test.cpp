#include "vantor/fixer/double_modifier_detector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantor {
namespace {

// One step of a script: a transition at a time, or a cancellation for a reason.
struct Step {
    std::int64_t atMs;
    bool down;
    std::optional<LogicalKey> key;
    const char* cancel = nullptr;
};

struct Played {
    int fired = 0;
    std::vector<std::string> log;
};

Played play(const LayoutSwitchHotkey& hotkey, const std::vector<Step>& steps, ModifierState modifiers = {}) {
    Played run;
    DoubleModifierDetector detector({[&] { return hotkey; }, [&] { return modifiers; }, [&] { ++run.fired; },
                                     [&](const std::string& line) { run.log.push_back(line); }});
    for (const Step& s : steps) {
        if (s.cancel)
            detector.cancel(s.cancel, s.atMs);
        else
            detector.handle(KeyTransition{s.down, s.key, std::nullopt}, s.atMs);
    }
    return run;
}

constexpr auto L = LogicalKey::shiftLeft;
constexpr auto R = LogicalKey::shiftRight;
constexpr auto A = LogicalKey::keyA;

TEST(DoubleModifierDetector, DoubleTapTimings) {
    const LayoutSwitchHotkey doubleShift{DoubleModifierHotkey{DoubleModifier::shift}};
    const struct {
        const char* name;
        std::vector<Step> steps;
        int fired;
        std::string lastLog;
    } cases[] = {
        {"second press 200 ms after, held 100 ms",
         {{0, true, L}, {50, false, L}, {200, true, L}, {300, false, L}},
         1,
         "doubleShift fired gap=200ms hold=100ms"},
        {"gap of exactly 500 ms",
         {{0, true, L}, {50, false, L}, {500, true, L}, {520, false, L}},
         1,
         "doubleShift fired gap=500ms hold=20ms"},
        {"second press held 400 ms",
         {{0, true, L}, {50, false, L}, {200, true, L}, {600, false, L}},
         0,
         "doubleShift cancelled (held) gap=200ms hold=400ms"},
        {"second press 600 ms after starts over; a third quick tap fires",
         {{0, true, L}, {50, false, L}, {600, true, L}, {650, false, L}, {800, true, L}, {850, false, L}},
         1,
         "doubleShift fired gap=200ms hold=50ms"},
        {"left then right Shift",
         {{0, true, L}, {50, false, L}, {200, true, R}, {250, false, R}},
         0,
         "doubleShift cancelled (ShiftRight after ShiftLeft) gap=200ms"},
        {"a key in between",
         {{0, true, L}, {50, false, L}, {100, true, A}, {200, true, L}, {250, false, L}},
         0,
         ""},
        {"auto-repeat of the first press is ignored",
         {{0, true, L}, {30, true, L}, {60, true, L}, {90, false, L}, {200, true, L}, {250, false, L}},
         1,
         "doubleShift fired gap=200ms hold=50ms"},
        {"a click between the taps",
         {{0, true, L}, {50, false, L}, {100, false, std::nullopt, "click"}, {200, true, L}, {250, false, L}},
         0,
         ""},
        {"a click while the second press is down",
         {{0, true, L}, {50, false, L}, {200, true, L}, {220, false, std::nullopt, "click"}, {250, false, L}},
         0,
         "doubleShift cancelled (click) gap=200ms hold=20ms"},
    };
    for (const auto& c : cases) {
        const Played run = play(doubleShift, c.steps);
        EXPECT_EQ(run.fired, c.fired) << c.name;
        EXPECT_EQ(run.log.empty() ? "" : run.log.back(), c.lastLog) << c.name;
    }
}

TEST(DoubleModifierDetector, ChordsMatchTheirModifiersExactly) {
    ChordHotkey upper;
    upper.control = true;
    upper.shift = true;
    upper.usage = 0x70018;
    upper.label = "U";
    const LayoutSwitchHotkey chord{upper};
    const KeyTransition u{true, LogicalKey::keyU, PhysicalKey{0x70018}};
    const struct {
        ModifierState modifiers;
        int fired;
    } cases[] = {
        {{false, true, false, true}, 1},  // Ctrl+Shift+U
        {{true, true, false, true}, 0},   // with Alt also held (AltGr is Ctrl+Alt): no
        {{false, true, false, false}, 0},
    };
    for (const auto& c : cases) {
        int fired = 0;
        DoubleModifierDetector detector(
            {[&] { return chord; }, [&] { return c.modifiers; }, [&] { ++fired; }, {}});
        detector.handle(u, 0);
        EXPECT_EQ(fired, c.fired);
    }
}

}  // namespace
}  // namespace vantor
