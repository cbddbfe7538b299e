#include "host/common/automation_handler.h"

#include "contracts/automation_contract.h"
#include "host/common/completion.h"
#include "host/common/window_identity.h"
#include "runtime/platform_error.h"
#include "runtime/utf.h"

namespace vantor {

namespace {

using runtime::Value;
namespace method = contracts::automation::method;
namespace key = contracts::automation::key;

std::string utf8(std::u16string_view text) {
    return runtime::utf16ToUtf8(text);
}

Value identityMap(const ExecutableIdentity& identity) {
    return Value(Value::Map{{key::id, Value(utf8(identity.id))},
                            {key::exe, Value(utf8(identity.exe))},
                            {key::name, Value(utf8(identity.name))}});
}

runtime::PlatformError jobError(const std::string& methodName, const JobOutcome& outcome) {
    const char* code = outcome.status == JobOutcome::Status::blocked
                           ? contracts::automation::error::inputBlocked
                           : contracts::automation::error::inputPartial;
    return runtime::PlatformError(code, methodName + ": " + outcome.detail);
}

}  // namespace

AutomationHandler::AutomationHandler(runtime::EventLoop& loop, HostBackend backend, KeyHook& hook,
                                     InjectionQueue& queue, HostConfig config)
    : loop_(loop), backend_(backend), hook_(hook), queue_(queue), config_(config) {
    // The last line of defence for the user's secrets: whatever app decided a moment ago, the
    // focus may have moved since, and no edit ever goes into a password field.
    queue_.setGate([this](const InjectionJob& job) -> std::optional<std::string> {
        if (std::holds_alternative<CopyJob>(job.edit) || std::holds_alternative<PasteJob>(job.edit))
            return std::nullopt;
        WindowBackend& windows = backend_.windows;
        if (windows.canCheckPasswordField() && windows.passwordFieldFocused() == true)
            return "the focused element is a password field";
        return std::nullopt;
    });
}

runtime::Task<Value> AutomationHandler::handle(runtime::MethodCall call) {
    // Queued edits are built before any co_await: temporaries inside an awaited expression
    // are not safe with every compiler's coroutines.
    std::optional<InjectionJob> job;
    const std::string name = call.method;
    const Value& args = call.arguments;
    if (name == method::typeText)
        job = InjectionJob{TypeTextJob{runtime::utf8ToUtf16Lossy(args.stringEntry(key::text))},
                           config_.keyDelayMs, config_.unicodeOnly};
    else if (name == method::backspace)
        job = InjectionJob{BackspaceJob{args.int32Entry(key::count)}, config_.keyDelayMs};
    else if (name == method::copy)
        job = InjectionJob{CopyJob{}, config_.keyDelayMs};
    else if (name == method::paste)
        job = InjectionJob{PasteJob{}, config_.keyDelayMs};
    if (job) {
        Completion done;
        auto outcome = std::make_shared<JobOutcome>();
        queue_.enqueue(std::move(*job), [done, outcome](const JobOutcome& result) {
            *outcome = result;
            done.complete();
        });
        co_await done;
        if (!outcome->ok()) throw jobError(name, *outcome);
        co_return Value();
    }
    if (name == method::selectKeyboardLayout) {
        runtime::Task<Value> switching = selectKeyboardLayout(args.stringEntry(key::id));
        Value confirmed = co_await std::move(switching);
        co_return confirmed;
    }
    if (auto reply = immediate(name, args)) co_return std::move(*reply);
    throw runtime::NotImplementedError(std::string(contracts::automation::kChannel), name);
}

runtime::Task<Value> AutomationHandler::selectKeyboardLayout(std::string id) {
    LayoutBackend& layouts = backend_.layouts;
    if (!layouts.canSwitchLayouts() || id.empty()) co_return Value(false);
    if (layouts.activeLayout() == id) co_return Value(true);
    layouts.requestLayout(id);
    for (int check = 0; check < kLayoutChecks; ++check) {
        co_await runtime::sleepFor(loop_, kLayoutCheckMs);
        if (layouts.activeLayout() == id) co_return Value(true);
    }
    diag("layout switch not confirmed after " + std::to_string(kLayoutChecks * kLayoutCheckMs) + " ms");
    co_return Value(false);
}

void AutomationHandler::diag(const std::string& message) {
    hook_.sendDiag(message);
}

std::optional<Value> AutomationHandler::immediate(const std::string& name, const Value& args) {
    ClipboardBackend& clipboard = backend_.clipboard;
    WindowBackend& windows = backend_.windows;
    if (name == method::saveClipboard) {
        savedClipboard_ = clipboard.readAll();
        return Value();
    }
    if (name == method::restoreClipboard) {
        if (savedClipboard_ && !clipboard.writeAllMarked(*savedClipboard_, ClipboardHistory::exclude))
            diag("clipboard restore failed");
        savedClipboard_.reset();
        return Value();
    }
    if (name == method::readClipboardText) {
        const auto text = clipboard.readText();
        return text ? Value(utf8(*text)) : Value();
    }
    if (name == method::writeClipboardText)
        return Value(clipboard.writeTextMarked(runtime::utf8ToUtf16Lossy(args.stringEntry(key::text)),
                                               ClipboardHistory::exclude));
    if (name == method::clipboardChangeCount) return Value(clipboard.changeCount());
    if (name == method::readSelectionText) {
        if (!clipboard.canReadSelection()) return Value();
        const auto text = clipboard.readSelection();
        return text ? Value(utf8(*text)) : Value();
    }
    if (name == method::setHoldWordEnd) {
        hook_.setHoldWordEnd(args.boolEntry(key::enabled));
        return Value();
    }
    if (name == method::extendHold) {
        hook_.extendHold(static_cast<std::uint32_t>(args.int32Entry(key::id)));
        return Value();
    }
    if (name == method::releaseHeldKey) {
        hook_.releaseHeldKey(static_cast<std::uint32_t>(args.int32Entry(key::id)));
        return Value();
    }
    if (name == method::setTypingCapture) {
        hook_.setTypingCapture(args.boolEntry(key::enabled));
        return Value();
    }
    if (name == method::setHotkeyChords) {
        std::vector<KeyChord> chords;
        const Value* list = args.find(key::chords);
        if (list && list->asList())
            for (const Value& entry : *list->asList())
                chords.push_back(KeyChord{static_cast<std::uint32_t>(entry.int64Entry(key::usage)),
                                          entry.boolEntry(key::control), entry.boolEntry(key::shift),
                                          entry.boolEntry(key::alt), entry.boolEntry(key::meta)});
        hook_.setHotkeyChords(std::move(chords));
        return Value();
    }
    if (name == method::setCapsLock) {
        const bool wanted = args.boolEntry(key::enabled);
        if (wanted != backend_.keyboard.capsLockOn()) {
            hook_.removeHook();
            backend_.injection.sendInput(
                {InputKey{vk::capsLock, 0x3A, false}, InputKey{vk::capsLock, 0x3A, true}});
            hook_.putBackHook();
        }
        // Whether Caps Lock is now as asked: a toggle the system dropped is a failure.
        return Value(backend_.keyboard.capsLockOn() == wanted);
    }
    if (name == method::listKeyboardLayouts) {
        Value::List list;
        for (const auto& layout : backend_.layouts.installedLayouts())
            list.emplace_back(Value::Map{{key::id, Value(layout.id)},
                                         {key::name, Value(utf8(layout.name))},
                                         {key::langId, Value(layout.langId)}});
        return Value(std::move(list));
    }
    if (name == method::systemLayouts) {
        Value::List list;
        for (const auto& table : backend_.layouts.layoutTables()) {
            Value::Map entry{{key::langId, Value(table.langId)},
                             {key::chars, Value(utf8(table.chars))},
                             {key::shiftChars, Value(utf8(table.shiftChars))}};
            if (!table.deadKeys.empty()) {
                Value::List deadKeys;
                for (const DeadKey& dead : table.deadKeys)
                    deadKeys.emplace_back(
                        Value::Map{{key::position, Value(static_cast<std::int64_t>(dead.position))},
                                   {key::shift, Value(dead.shift)},
                                   {key::bases, Value(utf8(dead.bases))},
                                   {key::composed, Value(utf8(dead.composed))}});
                entry.emplace(key::deadKeys, Value(std::move(deadKeys)));
            }
            list.emplace_back(std::move(entry));
        }
        return Value(std::move(list));
    }
    if (name == method::runningLayoutSwitchers) {
        Value::List list;
        for (const auto& exe : WindowIdentity::layoutSwitchers(windows.processExecutables()))
            list.emplace_back(utf8(exe));
        return Value(std::move(list));
    }
    if (name == method::setKeySounds) {
        const bool enabled = args.boolEntry(key::enabled);
        if (const Value* samples = args.find(key::samples); samples && samples->asMap()) {
            // The player may still be reading a sample that is about to change.
            backend_.hints.stopSound();
            SoundSamples incoming;
            for (const auto& [sample, bytes] : *samples->asMap())
                if (const auto* data = bytes.asBytes()) incoming.emplace(sample, *data);
            samples_.update(incoming, backend_.hints.soundDecoder());
            backend_.hints.setSoundSamples(samples_.images());
        }
        if (!enabled) backend_.hints.stopSound();
        // Not tied to canPlaySounds(): a sound server that comes later is heard without
        // app switching the sounds again; until then the backend drops the clicks.
        hook_.setKeySounds(enabled);
        return Value();
    }
    if (name == method::playKeySound) {
        backend_.hints.playSound(args.stringEntry(key::name));
        return Value();
    }
    if (name == method::showHud) {
        if (backend_.hints.canShowHud())
            backend_.hints.showHud(runtime::utf8ToUtf16Lossy(args.stringEntry(key::text)));
        return Value();
    }
    if (name == method::setLogDirectory) return Value();
    if (name == method::adminWindowsStatus) {
        const AdminWindowsState state = windows.adminWindowsStatus();
        return Value(Value::Map{{key::available, Value(state.available)},
                                {key::active, Value(state.active)},
                                {key::enabled, Value(state.enabled)},
                                {key::error, Value(state.error)}});
    }
    if (name == method::setAdminWindows) {
        windows.setAdminWindows(args.boolEntry(key::enabled));
        return Value();
    }
    if (name == method::relaunchApp) return Value(windows.relaunchApp());
    if (name == method::foregroundWindowInfo) return foregroundWindowInfo();
    if (name == method::runningApps) return runningApps();
    if (name == method::isPasswordFieldFocused) {
        // A desktop without any way to check (X11 without an accessibility bus) answers "no",
        // or nothing could ever be fixed there; the journal says so once. A check that was
        // possible but failed is no "no": app must be able to tell.
        if (!windows.canCheckPasswordField()) return Value(false);
        const std::optional<bool> password = windows.passwordFieldFocused();
        if (!password)
            throw runtime::PlatformError("check_failed", "the focused element could not be checked");
        return Value(*password);
    }
    if (name == method::uiaSelectedText) return Value(utf8(windows.selectedText()));
    if (name == method::rememberForegroundWindow) {
        windows.rememberForegroundWindow();
        return Value();
    }
    auto diagFn = [this](const std::string& line) { diag(line); };
    if (name == method::restoreForegroundWindow) return Value(windows.restoreForegroundWindow(diagFn));
    if (name == method::prepareTrayMenu) return Value(windows.prepareTrayMenu(diagFn));
    if (name == method::releaseTrayMenu) return Value(windows.releaseTrayMenu(diagFn));
    return std::nullopt;
}

Value AutomationHandler::foregroundWindowInfo() {
    const auto facts = backend_.windows.foregroundWindow();
    if (!facts) return Value(Value::Map{});
    const ExecutableIdentity identity = WindowIdentity::of(facts->executable);
    return Value(Value::Map{{key::id, Value(utf8(identity.id))},
                            {key::exe, Value(utf8(identity.exe))},
                            {key::name, Value(utf8(identity.name))},
                            {key::className, Value(utf8(facts->className))},
                            {key::integrity, Value(facts->integrity)},
                            {key::ownIntegrity, Value(facts->ownIntegrity)},
                            {key::uiAccess, Value(facts->uiAccess)},
                            {key::elevated, Value(facts->elevated)},
                            {key::terminal, Value(facts->terminal)}});
}

Value AutomationHandler::runningApps() {
    Value::List list;
    for (const auto& identity : WindowIdentity::runningApps(backend_.windows.windowExecutables()))
        list.push_back(identityMap(identity));
    return Value(std::move(list));
}

}  // namespace vantor
