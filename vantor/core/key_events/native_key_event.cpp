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

std::string orNull(const std::optional<std::int64_t>& value) {
    return value ? std::to_string(*value) : std::string("null");
}

}  // namespace

std::string FocusIdentity::describe() const {
    return "hwnd=" + orNull(hwnd) + " obj=" + orNull(object) + " child=" + orNull(child);
}

std::optional<NativeKeyEvent> NativeKeyEvent::fromMap(const Value::Map& map) {
    EntryReader read(map);
    NativeKeyEvent event;
    namespace key = contracts::key_events::key;
    if (const auto type = read.string(key::type)) {
        // The kinds in the order they are tried; a name that is none of them is a click.
        event.type = contracts::key_events::kindNamed(*type).value_or(NativeEventType::click);
    }
    event.keycode = read.integer(key::keycode).value_or(0);
    event.scan = read.integer(key::scan).value_or(0);
    const auto chars = read.string(key::chars);
    const auto message = read.string(key::message);
    const auto hwnd = read.integer(key::hwnd);
    const auto object = read.integer(key::object);
    const auto child = read.integer(key::child);
    event.repeat = read.boolean(key::repeat);
    event.down = read.boolean(key::down);
    event.heldId = read.integer(key::held);
    event.capturing = read.boolean(key::capturing);
    event.capsLock = read.boolean(key::capsLock);
    event.modifiers.control = read.boolean(key::control);
    event.modifiers.shift = read.boolean(key::shift);
    event.modifiers.alt = read.boolean(key::alt);
    event.modifiers.meta = read.boolean(key::meta);
    if (!read.ok) return std::nullopt;

    if (event.type == NativeEventType::focusChanged) {
        event.focus = FocusIdentity{hwnd, object, child};
    } else if (chars) {
        event.text = runtime::utf8ToUtf16Lossy(*chars);
    } else if (message) {
        event.text = runtime::utf8ToUtf16Lossy(*message);
    }
    return event;
}

}  // namespace vantor
