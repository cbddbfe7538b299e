#include "vantor/services/notifications/notification_click.h"

#include "vantor/services/notifications/app_notifications.h"

namespace vantor {

NotificationClick NotificationClick::decide(const std::string& kind, bool adminWindowsAvailable) {
    NotificationClick click;
    click.revealReason = "notificationClick:" + kind;
    const bool elevated = kind == AppNotifications::kElevated;
    if (kind == AppNotifications::kTypoIntro) {
        click.openBehavior = true;
        click.why = "the typo switches are in Behavior";
    } else if (elevated && adminWindowsAvailable) {
        click.openBehavior = true;
        click.why = "the administrator-window switch is in Behavior";
    } else if (elevated) {
        click.why = "no administrator-window mode here: only the window";
    } else {
        click.why = "an update notice offers the update";
    }
    click.offerUpdate = !elevated;
    return click;
}

}  // namespace vantor
