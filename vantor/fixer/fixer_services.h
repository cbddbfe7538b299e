#pragma once
// What the layout fixer needs from the services around it, each through an interface of its
// own so the fixer never includes a screen, a tray or the updater: the program wires the real
// services in, tests use recording stand-ins.

#include <string>
#include <string_view>

#include "vantor/services/automation/automation_records.h"

namespace vantor {

// Hints near the caret. The texts are the user's own words, shown to the user only.
class FixerHud {
public:
    FixerHud() = default;
    virtual ~FixerHud() = default;
    FixerHud(const FixerHud&) = delete;
    FixerHud& operator=(const FixerHud&) = delete;

    // The first automatic changes: what was typed, what it became, and the rule's name.
    virtual void autoConverted(std::u16string_view typed, std::u16string_view converted,
                               std::string_view rule) = 0;
    virtual void wordExcluded(std::u16string_view word) = 0;
    virtual void wordAllowed(std::u16string_view word) = 0;
    virtual void wordForgotten(std::u16string_view word) = 0;
    virtual void noSelection() = 0;
    // An edit failed half-way and the user's text was put back as far as it could be.
    virtual void editFailed() = 0;
};

// The update check learns that the app is in use, or is asked to look now.
class FixerUpdateCheck {
public:
    FixerUpdateCheck() = default;
    virtual ~FixerUpdateCheck() = default;
    FixerUpdateCheck(const FixerUpdateCheck&) = delete;
    FixerUpdateCheck& operator=(const FixerUpdateCheck&) = delete;

    virtual void onUsed() = 0;
    virtual void debugForceCheck() = 0;
};

// The hint and the one-time introduction after a typo was corrected.
class FixerTypoIntro {
public:
    FixerTypoIntro() = default;
    virtual ~FixerTypoIntro() = default;
    FixerTypoIntro(const FixerTypoIntro&) = delete;
    FixerTypoIntro& operator=(const FixerTypoIntro&) = delete;

    virtual void afterFix(std::u16string_view word, std::u16string_view fix) = 0;
};

// The notice about windows of programs that run as administrator, told of each foreground.
class FixerElevatedNotice {
public:
    FixerElevatedNotice() = default;
    virtual ~FixerElevatedNotice() = default;
    FixerElevatedNotice(const FixerElevatedNotice&) = delete;
    FixerElevatedNotice& operator=(const FixerElevatedNotice&) = delete;

    virtual void onForeground(const ForegroundWindowInfo& info) = 0;
};

// The four, handed to the fixer together.
struct FixerServices {
    FixerHud& hud;
    FixerUpdateCheck& updateCheck;
    FixerTypoIntro& typoIntro;
    FixerElevatedNotice& elevatedNotice;
};

}  // namespace vantor
