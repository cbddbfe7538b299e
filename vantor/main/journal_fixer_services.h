#pragma once
// The fixer's services while the program has no screens: every hint, notice and update nudge
// goes to the journal as a line without the user's words (the rule name at most), so a user
// or a developer can see what would have been shown.

#include <string>

#include "runtime/debug_print.h"
#include "vantor/fixer/fixer_services.h"

namespace vantor {

class JournalFixerServices final : public FixerHud,
                                   public FixerUpdateCheck,
                                   public FixerTypoIntro,
                                   public FixerElevatedNotice {
public:
    FixerServices services() { return FixerServices{*this, *this, *this, *this}; }

    void autoConverted(std::u16string_view, std::u16string_view, std::string_view rule) override {
        runtime::debugPrint("[Hud] converted rule=" + std::string(rule));
    }
    void wordExcluded(std::u16string_view) override { runtime::debugPrint("[Hud] word excluded"); }
    void wordAllowed(std::u16string_view) override { runtime::debugPrint("[Hud] word allowed"); }
    void wordForgotten(std::u16string_view) override { runtime::debugPrint("[Hud] word forgotten"); }
    void noSelection() override { runtime::debugPrint("[Hud] no selection"); }
    void editFailed() override { runtime::debugPrint("[Hud] edit failed"); }

    void onUsed() override {}
    void debugForceCheck() override { runtime::debugPrint("[UpdateCheck] no update service in this build"); }

    void afterFix(std::u16string_view, std::u16string_view) override {
        runtime::debugPrint("[Hud] typo fixed");
    }

    void onForeground(const ForegroundWindowInfo&) override {}
};

}  // namespace vantor
