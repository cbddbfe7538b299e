#pragma once
// The pop-up badge's texts: what the fixer just did, in the interface language, handed to the
// host ("showHud"), which draws the badge near the text cursor. Nothing is shown while hints
// are off, except where a notice must reach the user anyway. The words are shown, never logged.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/event_loop.h"
#include "runtime/method_channel.h"
#include "vantor/settings/app_settings.h"

namespace vantor {

class Hud {
public:
    // `systemLanguages`: the system's preferred locale names, most preferred first.
    Hud(runtime::EventLoop& loop, runtime::Messenger& messenger, const AppSettings& settings,
        std::vector<std::string> systemLanguages);
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;

    // Shown even with hints off: the user asked for an action that could not act.
    void noSelection();
    // `rule` names why it happened ("capsLock" for a Caps Lock fix).
    void autoConverted(std::u16string_view from, std::u16string_view to, std::string_view rule);
    // `always`: shown even with hints off (the very first typo fix is announced).
    void typoFixed(std::u16string_view from, std::u16string_view to, bool always);
    void wordAllowed(std::u16string_view word);
    void wordForgotten(std::u16string_view word);
    void wordExcluded(std::u16string_view word);

private:
    void show(std::string text);
    runtime::Task<void> send(std::string text);

    runtime::EventLoop& loop_;
    runtime::MethodChannel channel_;
    const AppSettings& settings_;
    std::vector<std::string> systemLanguages_;
};

}  // namespace vantor
