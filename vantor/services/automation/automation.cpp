#include "vantor/services/automation/automation.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "keyboard_layout_kit/system_layout_report.h"
#include "runtime/debug_print.h"
#include "runtime/method_channel.h"
#include "runtime/platform_error.h"
#include "runtime/utf.h"

namespace vantor {

namespace {

using runtime::Task;
using runtime::Value;

namespace method = contracts::automation::method;
namespace key = contracts::automation::key;

void printFailure(const char* operation, const std::exception& error) {
    runtime::debugPrint(std::string("[Automation] ") + operation + " failed: " + error.what());
}

runtime::PlatformError badReply(const char* operation, const Value& reply) {
    return runtime::PlatformError("bad_reply", std::string(operation) + " answered " + reply.shape());
}

bool boolReply(const char* operation, const Value& reply) {
    if (reply.isNull()) return false;
    if (auto b = reply.asBool()) return *b;
    throw badReply(operation, reply);
}

std::u16string text(const std::string& utf8) {
    return runtime::utf8ToUtf16Lossy(utf8);
}

const std::string* stringAt(const Value::Map& map, std::string_view key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second.asString();
}

}  // namespace

Automation::Automation(runtime::Messenger& messenger)
    : channel_(messenger, std::string(contracts::automation::kChannel)) {}

// Arguments are built before the await on purpose (see the host's handler): nothing temporary
// lives across the suspension.
Task<Value> Automation::call(std::string name, Value arguments) {
    Task<Value> reply = channel_.invoke(std::move(name), std::move(arguments));
    Value result = co_await std::move(reply);
    co_return result;
}

Task<bool> Automation::selectKeyboardLayout(std::string id) {
    Value args(Value::Map{{key::id, Value(std::move(id))}});
    Task<Value> pending = call(method::selectKeyboardLayout, std::move(args));
    const Value reply = co_await std::move(pending);
    co_return boolReply("selectKeyboardLayout", reply);
}

Task<std::optional<std::u16string>> Automation::readSelectionText() {
    try {
        Task<Value> pending = call(method::readSelectionText);
        const Value reply = co_await std::move(pending);
        if (reply.isNull()) co_return std::nullopt;
        const std::string* s = reply.asString();
        if (!s) throw badReply("readSelectionText", reply);
        co_return text(*s);
    } catch (const std::exception& error) {
        printFailure("readSelectionText", error);
    }
    co_return std::nullopt;
}

Task<void> Automation::typeText(std::u16string value) {
    if (value.empty()) co_return;
    Value args(Value::Map{{key::text, Value(runtime::utf16ToUtf8(value))}});
    Task<Value> pending = call(method::typeText, std::move(args));
    co_await std::move(pending);
}

Task<void> Automation::backspace(std::int64_t count) {
    if (count <= 0) co_return;
    Value args(Value::Map{{key::count, Value(count)}});
    Task<Value> pending = call(method::backspace, std::move(args));
    co_await std::move(pending);
}

Task<void> Automation::copy() {
    Task<Value> pending = call(method::copy);
    co_await std::move(pending);
}

Task<void> Automation::saveClipboard() {
    Task<Value> pending = call(method::saveClipboard);
    co_await std::move(pending);
}

Task<void> Automation::restoreClipboard() {
    Task<Value> pending = call(method::restoreClipboard);
    co_await std::move(pending);
}

Task<std::optional<std::u16string>> Automation::readClipboardText() {
    Task<Value> pending = call(method::readClipboardText);
    const Value reply = co_await std::move(pending);
    if (reply.isNull()) co_return std::nullopt;
    if (const std::string* s = reply.asString()) co_return text(*s);
    throw badReply("readClipboardText", reply);
}

Task<std::int64_t> Automation::clipboardChangeCount() {
    Task<Value> pending = call(method::clipboardChangeCount);
    const Value reply = co_await std::move(pending);
    if (reply.isNull()) co_return 0;
    if (auto n = reply.asInteger()) co_return *n;
    throw badReply("clipboardChangeCount", reply);
}

Task<void> Automation::setHoldWordEnd(bool enabled) {
    Value args(Value::Map{{key::enabled, Value(enabled)}});
    Task<Value> pending = call(method::setHoldWordEnd, std::move(args));
    co_await std::move(pending);
}

Task<void> Automation::extendHold(std::int64_t id) {
    Value args(Value::Map{{key::id, Value(id)}});
    Task<Value> pending = call(method::extendHold, std::move(args));
    co_await std::move(pending);
}

Task<void> Automation::releaseHeldKey(std::int64_t id) {
    Value args(Value::Map{{key::id, Value(id)}});
    Task<Value> pending = call(method::releaseHeldKey, std::move(args));
    co_await std::move(pending);
}

Task<void> Automation::setTypingCapture(bool enabled) {
    Value args(Value::Map{{key::enabled, Value(enabled)}});
    Task<Value> pending = call(method::setTypingCapture, std::move(args));
    co_await std::move(pending);
}

Task<void> Automation::setHotkeyChords(std::vector<ChordHotkey> chords) {
    Value::List list;
    for (const ChordHotkey& chord : chords)
        list.emplace_back(Value::Map{{key::usage, Value(chord.usage)},
                                     {key::control, Value(chord.control)},
                                     {key::shift, Value(chord.shift)},
                                     {key::alt, Value(chord.alt)},
                                     {key::meta, Value(chord.meta)}});
    Task<Value> pending =
        call(method::setHotkeyChords, Value(Value::Map{{key::chords, Value(std::move(list))}}));
    co_await std::move(pending);
}

Task<bool> Automation::setCapsLock() {
    try {
        Value args(Value::Map{{key::enabled, Value(false)}});
        Task<Value> pending = call(method::setCapsLock, std::move(args));
        const Value reply = co_await std::move(pending);
        co_return boolReply("setCapsLock", reply);
    } catch (const std::exception& error) {
        printFailure("setCapsLock", error);
    }
    co_return false;
}

Task<std::optional<bool>> Automation::isPasswordFieldFocused() {
    try {
        Task<Value> pending = call(method::isPasswordFieldFocused);
        const Value reply = co_await std::move(pending);
        co_return boolReply("isPasswordFieldFocused", reply);
    } catch (const std::exception& error) {
        printFailure("isPasswordFieldFocused", error);
    }
    co_return std::nullopt;
}

Task<std::optional<std::u16string>> Automation::uiaSelectedText() {
    try {
        Task<Value> pending = call(method::uiaSelectedText);
        const Value reply = co_await std::move(pending);
        if (reply.isNull()) co_return std::nullopt;
        const std::string* s = reply.asString();
        if (!s) throw badReply("uiaSelectedText", reply);
        if (s->empty()) co_return std::nullopt;
        co_return text(*s);
    } catch (const std::exception& error) {
        printFailure("uiaSelectedText", error);
    }
    co_return std::nullopt;
}

Task<std::optional<ForegroundWindowInfo>> Automation::foregroundWindowInfo() {
    try {
        Task<Value> pending = call(method::foregroundWindowInfo);
        const Value reply = co_await std::move(pending);
        if (reply.isNull()) co_return std::nullopt;
        const Value::Map* map = reply.asMap();
        if (!map) throw badReply("foregroundWindowInfo", reply);
        co_return readForegroundWindowInfo(*map);
    } catch (const std::exception& error) {
        printFailure("foregroundWindowInfo", error);
    }
    co_return std::nullopt;
}

Task<std::vector<AppEntry>> Automation::runningApps() {
    try {
        Task<Value> pending = call(method::runningApps);
        const Value reply = co_await std::move(pending);
        if (reply.isNull()) co_return std::vector<AppEntry>{};
        const Value::List* list = reply.asList();
        if (!list) throw badReply("runningApps", reply);
        co_return readRunningApps(*list);
    } catch (const std::exception& error) {
        printFailure("runningApps", error);
    }
    co_return std::vector<AppEntry>{};
}

Task<std::vector<std::u16string>> Automation::runningLayoutSwitchers() {
    Task<Value> pending = call(method::runningLayoutSwitchers);
    const Value reply = co_await std::move(pending);
    std::vector<std::u16string> names;
    if (reply.isNull()) co_return names;
    const Value::List* list = reply.asList();
    if (!list) throw badReply("runningLayoutSwitchers", reply);
    for (const Value& entry : *list)
        if (const std::string* s = entry.asString()) names.push_back(text(*s));
    co_return names;
}

Task<void> Automation::rememberForegroundWindow() {
    try {
        Task<Value> pending = call(method::rememberForegroundWindow);
        co_await std::move(pending);
    } catch (const std::exception& error) {
        printFailure("rememberForegroundWindow", error);
    }
}

Task<bool> Automation::restoreForegroundWindow() {
    try {
        Task<Value> pending = call(method::restoreForegroundWindow);
        const Value reply = co_await std::move(pending);
        co_return boolReply("restoreForegroundWindow", reply);
    } catch (const std::exception& error) {
        printFailure("restoreForegroundWindow", error);
    }
    co_return false;
}

Task<bool> Automation::prepareTrayMenu() {
    try {
        Task<Value> pending = call(method::prepareTrayMenu);
        const Value reply = co_await std::move(pending);
        co_return boolReply("prepareTrayMenu", reply);
    } catch (const std::exception& error) {
        printFailure("prepareTrayMenu", error);
    }
    co_return false;
}

Task<void> Automation::releaseTrayMenu() {
    try {
        Task<Value> pending = call(method::releaseTrayMenu);
        co_await std::move(pending);
    } catch (const std::exception& error) {
        printFailure("releaseTrayMenu", error);
    }
}

Task<void> Automation::setKeySounds(bool enabled, std::optional<Samples> samples) {
    Value::Map map{{key::enabled, Value(enabled)}};
    if (samples) {
        Value::Map bytes;
        for (auto& [name, data] : *samples) bytes.emplace(name, Value(std::move(data)));
        map.emplace(key::samples, Value(std::move(bytes)));
    }
    Value args(std::move(map));
    Task<Value> pending = call(method::setKeySounds, std::move(args));
    co_await std::move(pending);
}

Task<void> Automation::playKeySound(std::string name) {
    Value args(Value::Map{{key::name, Value(std::move(name))}});
    Task<Value> pending = call(method::playKeySound, std::move(args));
    co_await std::move(pending);
}

Task<void> Automation::showHud(std::string text) {
    if (text.empty()) co_return;
    try {
        Value args(Value::Map{{key::text, Value(std::move(text))}});
        Task<Value> pending = call(method::showHud, std::move(args));
        co_await std::move(pending);
    } catch (const std::exception& error) {
        printFailure("showHud", error);
    }
}

Task<std::vector<AppEntry>> Automation::listKeyboardLayouts() {
    Task<Value> pending = call(method::listKeyboardLayouts);
    const Value reply = co_await std::move(pending);
    if (reply.isNull()) co_return std::vector<AppEntry>{};
    const Value::List* list = reply.asList();
    if (!list) throw badReply("listKeyboardLayouts", reply);
    co_return readInstalledLayouts(*list);
}

Task<std::vector<InputSourceEntry>> Automation::inputSources() {
    Task<Value> pending = call(method::listKeyboardLayouts);
    const Value reply = co_await std::move(pending);
    std::vector<InputSourceEntry> entries;
    if (reply.isNull()) co_return entries;
    const Value::List* list = reply.asList();
    if (!list) throw badReply("listKeyboardLayouts", reply);
    for (const Value& element : *list) {
        const Value::Map* map = element.asMap();
        const std::string* id = map ? stringAt(*map, key::id) : nullptr;
        if (!id) continue;
        entries.push_back({*id, static_cast<std::uint32_t>(element.int64Entry(key::langId))});
    }
    co_return entries;
}

Task<std::vector<LayoutRef>> Automation::systemKeyboardLayouts() {
    Task<Value> pending = call(method::systemLayouts);
    const Value reply = co_await std::move(pending);
    std::vector<SystemLayoutEntry> entries;
    if (!reply.isNull()) {
        const Value::List* list = reply.asList();
        if (!list) throw badReply("systemLayouts", reply);
        for (const Value& element : *list) {
            if (!element.asMap()) throw badReply("systemLayouts", element);
            entries.push_back({element.int64Entry(key::langId), text(element.stringEntry(key::chars)),
                               text(element.stringEntry(key::shiftChars)),
                               SystemLayoutReport::deadKeysOf(element)});
        }
    }
    co_return SystemLayoutReport::toLayouts(entries);
}

Task<void> Automation::setLogDirectory(std::string path) {
    Value args(Value::Map{{key::path, Value(std::move(path))}});
    Task<Value> pending = call(method::setLogDirectory, std::move(args));
    co_await std::move(pending);
}

Task<std::optional<FocusedText>> Automation::focusedText() {
    co_return std::nullopt;
}

Task<std::optional<std::vector<std::u16string>>> Automation::focusedDomClasses() {
    co_return std::nullopt;
}

Task<SelectionState> Automation::selectionState() {
    co_return SelectionState::unknown;
}

std::string Automation::integrityLabel(std::int64_t level) {
    if (level < 0) return "?";
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "0x%llx", static_cast<unsigned long long>(level));
    return buffer;
}

ForegroundWindowInfo Automation::readForegroundWindowInfo(const Value::Map& map) {
    ForegroundWindowInfo info;
    if (const std::string* id = stringAt(map, key::id))
        info.id = text(*id);
    else if (const std::string* exe = stringAt(map, key::exe))
        info.id = text(*exe);
    const std::string* name = stringAt(map, key::name);
    info.name = name ? text(*name) : info.id;
    if (const std::string* className = stringAt(map, key::className)) info.className = text(*className);
    const auto entry = [&](std::string_view key) -> const Value* {
        const auto it = map.find(key);
        return it == map.end() ? nullptr : &it->second;
    };
    if (const Value* elevated = entry(key::elevated); elevated && elevated->asBool())
        info.elevated = *elevated->asBool();
    if (const Value* terminal = entry(key::terminal); terminal && terminal->asBool())
        info.terminal = *terminal->asBool();
    const Value* integrity = entry(key::integrity);
    if (integrity && integrity->asInteger()) {
        const Value* own = entry(key::ownIntegrity);
        const std::int64_t ownLevel = own && own->asInteger() ? *own->asInteger() : -1;
        std::string rights =
            "il=" + integrityLabel(*integrity->asInteger()) + " own=" + integrityLabel(ownLevel);
        if (const Value* ui = entry(key::uiAccess); ui && ui->asBool().value_or(false)) rights += " uiAccess";
        info.rights = text(rights);
    }
    return info;
}

std::vector<AppEntry> Automation::readRunningApps(const Value::List& list) {
    std::vector<AppEntry> apps;
    for (const Value& element : list) {
        const Value::Map* map = element.asMap();
        if (!map) continue;
        const std::string* id = stringAt(*map, key::id);
        if (!id || id->empty()) continue;
        const std::string* name = stringAt(*map, key::name);
        apps.push_back({text(*id), text(name ? *name : *id)});
    }
    return apps;
}

std::vector<AppEntry> Automation::readInstalledLayouts(const Value::List& list) {
    std::vector<AppEntry> layouts;
    for (const Value& element : list) {
        const Value::Map* map = element.asMap();
        if (!map) continue;
        const std::string* id = stringAt(*map, key::id);
        if (!id) continue;
        const std::string* name = stringAt(*map, key::name);
        layouts.push_back({text(*id), text(name ? *name : *id)});
    }
    return layouts;
}

}  // namespace vantor
