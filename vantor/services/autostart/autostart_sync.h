#pragma once
// Keeps the launch-at-startup setting and the real sign-in entry together: on the very first
// start the program registers itself; afterwards the setting follows the entry, so an entry
// removed by hand reads off. A change from the settings screen writes the entry and stores
// what it really is afterwards, so a failed write snaps back.

#include "vantor/services/autostart/autostart.h"
#include "vantor/settings/app_settings.h"

namespace vantor {

class AutoStartSync {
public:
    static void atStart(AppSettings& settings, AutoStart& entry);
    static void change(AppSettings& settings, AutoStart& entry, bool enabled);
};

}  // namespace vantor
