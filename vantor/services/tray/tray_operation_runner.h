#pragma once
// Runs a text operation chosen in the tray menu on the window the user was in. The menu took
// the focus, so it is given back first; when that fails the operation would type into the
// wrong window, so it is not run and the user is told instead.

#include <functional>
#include <string>

#include "runtime/event_loop.h"
#include "runtime/task.h"
#include "vantor/services/automation/automation.h"
#include "vantor/services/tray/tray_labels.h"

namespace vantor {

struct TrayRunOutcome {
    bool ran = false;
    std::string reason;

    bool operator==(const TrayRunOutcome&) const = default;
};

class TrayOperationRunner {
public:
    // The window manager needs a moment to hand the focus back before keys are sent.
    static constexpr std::int64_t kSettleMs = 150;

    struct Hooks {
        std::function<std::string()> windowLostText;  // the notice, in the current language
        std::function<void(TrayOp)> runOperation;     // the fixer's own operation
    };

    TrayOperationRunner(runtime::EventLoop& loop, Automation& automation, Hooks hooks);

    runtime::Task<TrayRunOutcome> run(TrayOp op);

private:
    runtime::EventLoop& loop_;
    Automation& automation_;
    Hooks hooks_;
};

}  // namespace vantor
