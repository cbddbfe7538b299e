/*
 * Each request sets an observable that the shell listens to, then answers its caller.
 */
#include "vantor/services/automation/shell_request.h"

namespace vantor {

bool ShellRequest::offerUpdate() {
    updateOffer_.set(true);
    return true;
}

std::string ShellRequest::openSettings(std::string reason) {
    settings_.set(reason);
    return reason;
}

}  // namespace vantor
