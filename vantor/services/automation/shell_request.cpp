#include "vantor/services/automation/shell_request.h"

namespace vantor {

Observable<bool>& ShellRequest::updateOffer() {
    static Observable<bool> value(false);
    return value;
}

Observable<std::optional<std::string>>& ShellRequest::settings() {
    static Observable<std::optional<std::string>> value;
    return value;
}

bool ShellRequest::offerUpdate() {
    updateOffer().set(true);
    return true;
}

std::string ShellRequest::openSettings(std::string reason) {
    settings().set(reason);
    return reason;
}

}  // namespace vantor
