#pragma once
// The program-wide switch for motion: off for still pictures and for users who asked for less
// motion. Whatever animates asks here first and shows its end state at once when it is off.

namespace vantor::ui {

class Animations {
public:
    static void setEnabled(bool enabled);
    static bool enabled();
};

}  // namespace vantor::ui
