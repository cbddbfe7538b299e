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

runtime::Messenger* gMessenger = nullptr;

// One call on the channel. Arguments are built before the await on purpose (see the header of
// the host's handler): nothing temporary lives across the suspension.
Task<Value> call(std::string method, Value arguments = {}) {
    if (!gMessenger) throw runtime::NotImplementedError(Automation::kChannel, method);
    runtime::MethodChannel channel(*gMessenger, Automation::kChannel);
    Task<Value> reply = channel.invoke(std::move(method), std::move(arguments));
    Value result = co_await std::move(reply);
    co_return result;
}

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

void Automation::attach(runtime::Messenger* messenger) {
    gMessenger = messenger;
}

Task<void> Automation::typeText(std::u16string value) {
    if (value.empty()) co_return;
    Value args(Value::Map{{"text", Value(runtime::utf16ToUtf8(value))}});
    Task<Value> pending = call("typeText", std::move(args));
    co_await std::move(pending);
}

Task<void> Automation::backspace(std::int64_t count) {
    if (count <= 0) co_return;
    Value args(Value::Map{{"count", Value(count)}});
    Task<Value> pending = call("backspace", std::move(args));
    co_await std::move(pending);
}

Task<void> Automation::copy() {
    Task<Value> pending = call("copy");
    co_await std::move(pending);
}

Task<void> Automation::saveClipboard() {
    Task<Value> pending = call("saveClipboard");
    co_await std::move(pending);
}

Task<void> Automation::restoreClipboard() {
    Task<Value> pending = call("restoreClipboard");
    co_await std::move(pending);
}

Task<std::optional<std::u16string>> Automation::readClipboardText() {
    Task<Value> pending = call("readClipboardText");
    const Value reply = co_await std::move(pending);
    if (reply.isNull()) co_return std::nullopt;
    if (const std::string* s = reply.asString()) co_return text(*s);
    throw badReply("readClipboardText", reply);
}

Task<std::int64_t> Automation::clipboardChangeCount() {
    Task<Value> pending = call("clipboardChangeCount");
    const Value reply = co_await std::move(pending);
    if (reply.isNull()) co_return 0;
    if (auto n = reply.asInteger()) co_return *n;
    throw badReply("clipboardChangeCount", reply);
}

Task<void> Automation::setHoldWordEnd(bool enabled) {
    Value args(Value::Map{{"enabled", Value(enabled)}});
    Task<Value> pending = call("setHoldWordEnd", std::move(args));
    co_await std::move(pending);
}

Task<void> Automation::extendHold(std::int64_t id) {
    Value args(Value::Map{{"id", Value(id)}});
    Task<Value> pending = call("extendHold", std::move(args));
    co_await std::move(pending);
}

Task<void> Automation::releaseHeldKey(std::int64_t id) {
    Value args(Value::Map{{"id", Value(id)}});
    Task<Value> pending = call("releaseHeldKey", std::move(args));
    co_await std::move(pending);
}

Task<void> Automation::setTypingCapture(bool enabled) {
    Value args(Value::Map{{"enabled", Value(enabled)}});
    Task<Value> pending = call("setTypingCapture", std::move(args));
    co_await std::move(pending);
}

Task<bool> Automation::setCapsLock() {
    try {
        Value args(Value::Map{{"enabled", Value(false)}});
        Task<Value> pending = call("setCapsLock", std::move(args));
        const Value reply = co_await std::move(pending);
        co_return boolReply("setCapsLock", reply);
    } catch (const std::exception& error) {
        printFailure("setCapsLock", error);
    }
    co_return false;
}

Task<bool> Automation::isPasswordFieldFocused() {
    try {
        Task<Value> pending = call("isPasswordFieldFocused");
        const Value reply = co_await std::move(pending);
        co_return boolReply("isPasswordFieldFocused", reply);
    } catch (const std::exception& error) {
        printFailure("isPasswordFieldFocused", error);
    }
    co_return false;
}

Task<std::optional<std::u16string>> Automation::uiaSelectedText() {
    try {
        Task<Value> pending = call("uiaSelectedText");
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
        Task<Value> pending = call("foregroundWindowInfo");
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
        Task<Value> pending = call("runningApps");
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
    Task<Value> pending = call("runningLayoutSwitchers");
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
        Task<Value> pending = call("rememberForegroundWindow");
        co_await std::move(pending);
    } catch (const std::exception& error) {
        printFailure("rememberForegroundWindow", error);
    }
}

Task<bool> Automation::restoreForegroundWindow() {
    try {
        Task<Value> pending = call("restoreForegroundWindow");
        const Value reply = co_await std::move(pending);
        co_return boolReply("restoreForegroundWindow", reply);
    } catch (const std::exception& error) {
        printFailure("restoreForegroundWindow", error);
    }
    co_return false;
}

Task<bool> Automation::prepareTrayMenu() {
    try {
        Task<Value> pending = call("prepareTrayMenu");
        const Value reply = co_await std::move(pending);
        co_return boolReply("prepareTrayMenu", reply);
    } catch (const std::exception& error) {
        printFailure("prepareTrayMenu", error);
    }
    co_return false;
}

Task<void> Automation::releaseTrayMenu() {
    try {
        Task<Value> pending = call("releaseTrayMenu");
        co_await std::move(pending);
    } catch (const std::exception& error) {
        printFailure("releaseTrayMenu", error);
    }
}

Task<void> Automation::setKeySounds(bool enabled, std::optional<Samples> samples) {
    Value::Map map{{"enabled", Value(enabled)}};
    if (samples) {
        Value::Map bytes;
        for (auto& [name, data] : *samples) bytes.emplace(name, Value(std::move(data)));
        map.emplace("samples", Value(std::move(bytes)));
    }
    Value args(std::move(map));
    Task<Value> pending = call("setKeySounds", std::move(args));
    co_await std::move(pending);
}

Task<void> Automation::playKeySound(std::string name) {
    Value args(Value::Map{{"name", Value(std::move(name))}});
    Task<Value> pending = call("playKeySound", std::move(args));
    co_await std::move(pending);
}

Task<std::vector<AppEntry>> Automation::listKeyboardLayouts() {
    Task<Value> pending = call("listKeyboardLayouts");
    const Value reply = co_await std::move(pending);
    if (reply.isNull()) co_return std::vector<AppEntry>{};
    const Value::List* list = reply.asList();
    if (!list) throw badReply("listKeyboardLayouts", reply);
    co_return readInstalledLayouts(*list);
}

Task<std::vector<LayoutRef>> Automation::systemKeyboardLayouts() {
    Task<Value> pending = call("systemLayouts");
    const Value reply = co_await std::move(pending);
    std::vector<SystemLayoutEntry> entries;
    if (!reply.isNull()) {
        const Value::List* list = reply.asList();
        if (!list) throw badReply("systemLayouts", reply);
        for (const Value& element : *list) {
            if (!element.asMap()) throw badReply("systemLayouts", element);
            entries.push_back({element.int64Entry("langId"), text(element.stringEntry("chars")),
                               text(element.stringEntry("shiftChars"))});
        }
    }
    co_return SystemLayoutReport::toLayouts(entries);
}

Task<void> Automation::setLogDirectory(std::string path) {
    Value args(Value::Map{{"path", Value(std::move(path))}});
    Task<Value> pending = call("setLogDirectory", std::move(args));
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
    if (const std::string* id = stringAt(map, "id"))
        info.id = text(*id);
    else if (const std::string* exe = stringAt(map, "exe"))
        info.id = text(*exe);
    const std::string* name = stringAt(map, "name");
    info.name = name ? text(*name) : info.id;
    if (const std::string* className = stringAt(map, "className")) info.className = text(*className);
    const auto entry = [&](std::string_view key) -> const Value* {
        const auto it = map.find(key);
        return it == map.end() ? nullptr : &it->second;
    };
    if (const Value* elevated = entry("elevated"); elevated && elevated->asBool())
        info.elevated = *elevated->asBool();
    const Value* integrity = entry("integrity");
    if (integrity && integrity->asInteger()) {
        const Value* own = entry("ownIntegrity");
        const std::int64_t ownLevel = own && own->asInteger() ? *own->asInteger() : -1;
        std::string rights =
            "il=" + integrityLabel(*integrity->asInteger()) + " own=" + integrityLabel(ownLevel);
        if (const Value* ui = entry("uiAccess"); ui && ui->asBool().value_or(false)) rights += " uiAccess";
        info.rights = text(rights);
    }
    return info;
}

std::vector<AppEntry> Automation::readRunningApps(const Value::List& list) {
    std::vector<AppEntry> apps;
    for (const Value& element : list) {
        const Value::Map* map = element.asMap();
        if (!map) continue;
        const std::string* id = stringAt(*map, "id");
        if (!id || id->empty()) continue;
        const std::string* name = stringAt(*map, "name");
        apps.push_back({text(*id), text(name ? *name : *id)});
    }
    return apps;
}

std::vector<AppEntry> Automation::readInstalledLayouts(const Value::List& list) {
    std::vector<AppEntry> layouts;
    for (const Value& element : list) {
        const Value::Map* map = element.asMap();
        if (!map) continue;
        const std::string* id = stringAt(*map, "id");
        if (!id) continue;
        const std::string* name = stringAt(*map, "name");
        layouts.push_back({text(*id), text(name ? *name : *id)});
    }
    return layouts;
}

}  // namespace vantor
