/*
 * Holds the switch in one function-local static, on until setEnabled clears it, which setter and
 * getter share.
 */
#include "app_ui_kit/animations.h"

namespace vantor::ui {
namespace {

bool& animationsSwitch() {
    static bool enabled = true;
    return enabled;
}

}  // namespace

void Animations::setEnabled(bool enabled) {
    animationsSwitch() = enabled;
}

bool Animations::enabled() {
    return animationsSwitch();
}

}  // namespace vantor::ui
