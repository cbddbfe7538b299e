#pragma once
// The fixer's services while the program has no screens: every notice and update nudge goes
// to the journal as a line without the user's words, so a user or a developer can see what
// would have been shown. The HUD is the real one, handed in.

#include <string>

#include "runtime/debug_print.h"
#include "vantor/fixer/fixer_services.h"

namespace vantor {

class JournalFixerServices final : public FixerUpdateCheck,
                                   public FixerTypoIntro,
                                   public FixerElevatedNotice {
public:
    FixerServices services(FixerHud& hud) { return FixerServices{hud, *this, *this, *this}; }

    void onUsed() override {}
    void debugForceCheck() override { runtime::debugPrint("[UpdateCheck] no update service in this build"); }

    void afterFix(std::u16string_view, std::u16string_view) override {
        runtime::debugPrint("[Hud] typo fixed");
    }

    void onForeground(const ForegroundWindowInfo&) override {}
};

}  // namespace vantor
