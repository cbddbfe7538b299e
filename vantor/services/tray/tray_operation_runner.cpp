#include "vantor/services/tray/tray_operation_runner.h"

#include "runtime/debug_print.h"

namespace vantor {

TrayOperationRunner::TrayOperationRunner(runtime::EventLoop& loop, Automation& automation, Hooks hooks)
    : loop_(loop), automation_(automation), hooks_(std::move(hooks)) {}

runtime::Task<TrayRunOutcome> TrayOperationRunner::run(TrayOp op) {
    const bool restored = co_await automation_.restoreForegroundWindow();
    runtime::debugPrint(std::string("[Tray] ") + trayOpName(op) +
                        " restoreForeground=" + (restored ? "true" : "false"));
    if (!restored) {
        co_await automation_.showHud(hooks_.windowLostText());
        co_return TrayRunOutcome{false, "the previous window could not be given the focus back"};
    }
    co_await runtime::sleepFor(loop_, kSettleMs);
    hooks_.runOperation(op);
    co_return TrayRunOutcome{true, "focus restored"};
}

}  // namespace vantor
