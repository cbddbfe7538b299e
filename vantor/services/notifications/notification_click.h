#pragma once
// What a click on a notification opens, by the kind of the last one shown: the window always
// (with the kind in the reason); the Behavior section for the typo introduction, and for the
// administrator-window notice where that mode exists (its switch is there); an offer of the
// available update for every kind but that notice.

#include <string>

namespace vantor {

struct NotificationClick {
    std::string revealReason;
    bool openBehavior = false;
    bool offerUpdate = false;
    std::string why;

    static NotificationClick decide(const std::string& kind, bool adminWindowsAvailable);
    bool operator==(const NotificationClick&) const = default;
};

}  // namespace vantor
