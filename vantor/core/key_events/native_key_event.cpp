#include "vantor/core/key_events/native_key_event.h"

#include <array>
#include <string_view>
#include <utility>

#include "runtime/utf.h"

namespace vantor {

namespace {

using runtime::Value;

// Reads one optional entry of a given wire type; `ok` turns false on a wrong type.
class EntryReader {
public:
    explicit EntryReader(const Value::Map& map) : map_(map) {}

    const Value* entry(std::string_view key) const {
        const auto it = map_.find(key);
        if (it == map_.end() || it->second.isNull()) return nullptr;
        return &it->second;
    }
    std::optional<std::string> string(std::string_view key) {
        const Value* v = entry(key);
        if (!v) return std::nullopt;
        if (const std::string* s = v->asString()) return *s;
        ok = false;
        return std::nullopt;
    }
    std::optional<std::int64_t> integer(std::string_view key) {
        const Value* v = entry(key);
        if (!v) return std::nullopt;
        if (auto i = v->asInteger()) return i;
        ok = false;
        return std::nullopt;
    }
    bool boolean(std::string_view key) {
        const Value* v = entry(key);
        if (!v) return false;
        if (auto b = v->asBool()) return *b;
        ok = false;
        return false;
    }

    bool ok = true;

private:
    const Value::Map& map_;
};

constexpr std::array<std::pair<std::string_view, NativeEventType>, 6> kTypes = {{
    {"keyDown", NativeEventType::keyDown},
    {"modifier", NativeEventType::modifier},
    {"appChanged", NativeEventType::appChanged},
    {"focusChanged", NativeEventType::focusChanged},
    {"permissionLost", NativeEventType::permissionLost},
    {"diag", NativeEventType::diag},
}};

std::string orNull(const std::optional<std::int64_t>& value) {
    return value ? std::to_string(*value) : std::string("null");
}

}  // namespace

std::optional<NativeKeyEvent> NativeKeyEvent::fromMap(const Value::Map& map) {
    EntryReader read(map);
    NativeKeyEvent event;
    if (const auto type = read.string("type")) {
        for (const auto& [name, kind] : kTypes)
            if (*type == name) event.type = kind;
    }
    event.keycode = read.integer("keycode").value_or(0);
    event.scan = read.integer("scan").value_or(0);
    const auto chars = read.string("chars");
    const auto message = read.string("message");
    const auto hwnd = read.integer("hwnd");
    const auto object = read.integer("object");
    const auto child = read.integer("child");
    event.repeat = read.boolean("repeat");
    event.down = read.boolean("down");
    event.heldId = read.integer("held");
    event.capsLock = read.boolean("capsLock");
    event.modifiers.control = read.boolean("control");
    event.modifiers.shift = read.boolean("shift");
    event.modifiers.alt = read.boolean("alt");
    event.modifiers.meta = read.boolean("meta");
    if (!read.ok) return std::nullopt;

    if (event.type == NativeEventType::focusChanged) {
        event.text = runtime::utf8ToUtf16Lossy("hwnd=" + orNull(hwnd) + " obj=" + orNull(object) +
                                               " child=" + orNull(child));
    } else if (chars) {
        event.text = runtime::utf8ToUtf16Lossy(*chars);
    } else if (message) {
        event.text = runtime::utf8ToUtf16Lossy(*message);
    }
    return event;
}

}  // namespace vantor
