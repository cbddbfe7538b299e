#pragma once
// The fixer's HUD requests carried out by the real badge service. A half-failed edit has no
// badge text of its own yet, so it stays a journal line.

#include "runtime/debug_print.h"
#include "vantor/fixer/fixer_services.h"
#include "vantor/services/hud/hud.h"

namespace vantor {

class HudFixerAdapter final : public FixerHud {
public:
    explicit HudFixerAdapter(Hud& hud) : hud_(hud) {}

    void autoConverted(std::u16string_view typed, std::u16string_view converted,
                       std::string_view rule) override {
        hud_.autoConverted(typed, converted, rule);
    }
    void wordExcluded(std::u16string_view word) override { hud_.wordExcluded(word); }
    void wordAllowed(std::u16string_view word) override { hud_.wordAllowed(word); }
    void wordForgotten(std::u16string_view word) override { hud_.wordForgotten(word); }
    void noSelection() override { hud_.noSelection(); }
    void editFailed() override { runtime::debugPrint("[Hud] edit failed"); }

private:
    Hud& hud_;
};

}  // namespace vantor
