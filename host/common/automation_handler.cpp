#include "host/common/automation_handler.h"

#include "host/common/completion.h"
#include "host/common/window_identity.h"
#include "runtime/platform_error.h"
#include "runtime/utf.h"

namespace vantor {

namespace {

using runtime::Value;

std::string utf8(std::u16string_view text) {
    return runtime::utf16ToUtf8(text);
}

Value identityMap(const ExecutableIdentity& identity) {
    return Value(Value::Map{{"id", Value(utf8(identity.id))},
                            {"exe", Value(utf8(identity.exe))},
                            {"name", Value(utf8(identity.name))}});
}

}  // namespace

AutomationHandler::AutomationHandler(HostBackend& backend, KeyHook& hook, InjectionQueue& queue,
                                     HostConfig config)
    : backend_(backend), hook_(hook), queue_(queue), config_(config) {}

runtime::Task<Value> AutomationHandler::handle(runtime::MethodCall call) {
    // Queued edits are built before any co_await: temporaries inside an awaited expression
    // are not safe with every compiler's coroutines.
    std::optional<InjectionJob> job;
    const std::string& method = call.method;
    const Value& args = call.arguments;
    if (method == "typeText")
        job = InjectionJob{TypeTextJob{runtime::utf8ToUtf16Lossy(args.stringEntry("text"))},
                           config_.keyDelayMs, config_.unicodeOnly};
    else if (method == "backspace")
        job = InjectionJob{BackspaceJob{args.int32Entry("count")}, config_.keyDelayMs};
    else if (method == "copy")
        job = InjectionJob{CopyJob{}, config_.keyDelayMs};
    else if (method == "paste")
        job = InjectionJob{PasteJob{}, config_.keyDelayMs};
    if (job) {
        Completion done;
        queue_.enqueue(std::move(*job), [done] { done.complete(); });
        co_await done;
        co_return Value();
    }
    if (auto reply = immediate(method, args)) co_return std::move(*reply);
    throw runtime::NotImplementedError(kChannel, method);
}

void AutomationHandler::diag(const std::string& message) {
    hook_.sendDiag(message);
}

std::optional<Value> AutomationHandler::immediate(const std::string& method, const Value& args) {
    if (method == "saveClipboard") {
        savedClipboard_ = backend_.readClipboardText();
        return Value();
    }
    if (method == "restoreClipboard") {
        if (savedClipboard_) backend_.writeClipboardText(*savedClipboard_);
        savedClipboard_.reset();
        return Value();
    }
    if (method == "readClipboardText") {
        const auto text = backend_.readClipboardText();
        return text ? Value(utf8(*text)) : Value();
    }
    if (method == "writeClipboardText")
        return Value(backend_.writeClipboardText(runtime::utf8ToUtf16Lossy(args.stringEntry("text"))));
    if (method == "clipboardChangeCount") return Value(backend_.clipboardSequence());
    if (method == "setHoldWordEnd") {
        hook_.setHoldWordEnd(args.boolEntry("enabled"));
        return Value();
    }
    if (method == "extendHold") {
        hook_.extendHold(static_cast<std::uint32_t>(args.int32Entry("id")));
        return Value();
    }
    if (method == "releaseHeldKey") {
        hook_.releaseHeldKey(static_cast<std::uint32_t>(args.int32Entry("id")));
        return Value();
    }
    if (method == "setTypingCapture") {
        hook_.setTypingCapture(args.boolEntry("enabled"));
        return Value();
    }
    if (method == "setCapsLock") {
        if (args.boolEntry("enabled") != backend_.capsLockOn()) {
            hook_.removeHook();
            backend_.sendInput({InputKey{vk::capsLock, 0, false}, InputKey{vk::capsLock, 0, true}});
            hook_.putBackHook();
        }
        return Value(true);
    }
    if (method == "listKeyboardLayouts") {
        Value::List list;
        for (const auto& layout : backend_.installedLayouts())
            list.emplace_back(Value::Map{{"id", Value(layout.id)}, {"name", Value(utf8(layout.name))}});
        return Value(std::move(list));
    }
    if (method == "systemLayouts") {
        Value::List list;
        for (const auto& table : backend_.layoutTables())
            list.emplace_back(Value::Map{{"langId", Value(table.langId)},
                                         {"chars", Value(utf8(table.chars))},
                                         {"shiftChars", Value(utf8(table.shiftChars))}});
        return Value(std::move(list));
    }
    if (method == "runningLayoutSwitchers") {
        Value::List list;
        for (const auto& name : WindowIdentity::layoutSwitchers(backend_.processExecutables()))
            list.emplace_back(utf8(name));
        return Value(std::move(list));
    }
    if (method == "setKeySounds") {
        const bool enabled = args.boolEntry("enabled");
        if (const Value* samples = args.find("samples"); samples && samples->asMap()) {
            samples_.clear();
            for (const auto& [name, bytes] : *samples->asMap())
                if (const auto* data = bytes.asBytes()) samples_.emplace(name, *data);
        }
        hook_.setKeySounds(enabled);
        return Value();
    }
    if (method == "playKeySound") {
        const std::string name = args.stringEntry("name");
        if (samples_.contains(name)) backend_.playKeySound(name);
        return Value();
    }
    if (method == "showHud") {
        backend_.showHud(runtime::utf8ToUtf16Lossy(args.stringEntry("text")));
        return Value();
    }
    if (method == "setLogDirectory") return Value();
    if (method == "adminWindowsStatus") {
        const AdminWindowsState state = backend_.adminWindowsStatus();
        return Value(Value::Map{{"available", Value(state.available)},
                                {"active", Value(state.active)},
                                {"enabled", Value(state.enabled)},
                                {"error", Value(state.error)}});
    }
    if (method == "setAdminWindows") {
        backend_.setAdminWindows(args.boolEntry("enabled"));
        return Value();
    }
    if (method == "relaunchApp") return Value(backend_.relaunchApp());
    if (method == "foregroundWindowInfo") return foregroundWindowInfo();
    if (method == "runningApps") return runningApps();
    if (method == "isPasswordFieldFocused") return Value(backend_.passwordFieldFocused());
    if (method == "uiaSelectedText") return Value(utf8(backend_.selectedText()));
    if (method == "rememberForegroundWindow") {
        backend_.rememberForegroundWindow();
        return Value();
    }
    auto diagFn = [this](const std::string& line) { diag(line); };
    if (method == "restoreForegroundWindow") return Value(backend_.restoreForegroundWindow(diagFn));
    if (method == "prepareTrayMenu") return Value(backend_.prepareTrayMenu(diagFn));
    if (method == "releaseTrayMenu") return Value(backend_.releaseTrayMenu(diagFn));
    return std::nullopt;
}

Value AutomationHandler::foregroundWindowInfo() {
    const auto facts = backend_.foregroundWindow();
    if (!facts) return Value(Value::Map{});
    const ExecutableIdentity identity = WindowIdentity::of(facts->executable);
    return Value(Value::Map{{"id", Value(utf8(identity.id))},
                            {"exe", Value(utf8(identity.exe))},
                            {"name", Value(utf8(identity.name))},
                            {"className", Value(utf8(facts->className))},
                            {"integrity", Value(facts->integrity)},
                            {"ownIntegrity", Value(facts->ownIntegrity)},
                            {"uiAccess", Value(facts->uiAccess)},
                            {"elevated", Value(facts->elevated)}});
}

Value AutomationHandler::runningApps() {
    Value::List list;
    for (const auto& identity : WindowIdentity::runningApps(backend_.windowExecutables()))
        list.push_back(identityMap(identity));
    return Value(std::move(list));
}

}  // namespace vantor
