#include "vantor/services/autostart/autostart_sync.h"

#include "runtime/debug_print.h"

namespace vantor {

void AutoStartSync::atStart(AppSettings& settings, AutoStart& entry) {
    if (!settings.hasLaunchAtStartupKey() && !entry.setEnabled(true))
        runtime::debugPrint("[AutoStart] setEnabled(true) failed");
    const bool real = entry.isEnabled();
    if (real != settings.launchAtStartup().value() || !settings.hasLaunchAtStartupKey())
        settings.setLaunchAtStartup(real);
}

void AutoStartSync::change(AppSettings& settings, AutoStart& entry, bool enabled) {
    if (!entry.setEnabled(enabled))
        runtime::debugPrint(std::string("[AutoStart] setEnabled(") + (enabled ? "true" : "false") +
                            ") failed");
    settings.setLaunchAtStartup(entry.isEnabled());
}

}  // namespace vantor
