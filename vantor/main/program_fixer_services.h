#pragma once
// The fixer's services in the program: the typo introduction and the elevated-window notice
// are the real ones; the update check, which this build does not have, is a journal line.

#include <string>

#include "runtime/debug_print.h"
#include "vantor/fixer/fixer_services.h"
#include "vantor/services/notifications/elevated_notice.h"
#include "vantor/services/notifications/typo_intro.h"

namespace vantor {

class ProgramFixerServices final : public FixerUpdateCheck,
                                   public FixerTypoIntro,
                                   public FixerElevatedNotice {
public:
    ProgramFixerServices(TypoIntro& typoIntro, ElevatedNotice& elevatedNotice)
        : typoIntro_(typoIntro), elevatedNotice_(elevatedNotice) {}

    FixerServices services(FixerHud& hud) { return FixerServices{hud, *this, *this, *this}; }

    void onUsed() override {}
    void debugForceCheck() override { runtime::debugPrint("[UpdateCheck] no update service in this build"); }

    void afterFix(std::u16string_view word, std::u16string_view fix) override {
        typoIntro_.afterFix(word, fix);
    }

    void onForeground(const ForegroundWindowInfo& info) override { elevatedNotice_.onForeground(info); }

private:
    TypoIntro& typoIntro_;
    ElevatedNotice& elevatedNotice_;
};

}  // namespace vantor
