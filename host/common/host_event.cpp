#include "host/common/host_event.h"

#include "runtime/utf.h"

namespace vantor {

runtime::Value HostEvent::toValue() const {
    namespace key = contracts::key_events::key;
    runtime::Value::Map map{{key::type, runtime::Value(std::string(contracts::key_events::nameOf(kind)))}};
    auto flags = [&] {
        map.emplace(key::shift, modifiers.shift);
        map.emplace(key::control, modifiers.control);
        map.emplace(key::alt, modifiers.alt);
        map.emplace(key::meta, modifiers.meta);
    };
    switch (kind) {
        case HostEventKind::keyDown:
            map.emplace(key::keycode, std::int32_t{keycode});
            map.emplace(key::scan, std::int32_t{scan});
            map.emplace(key::repeat, repeat);
            map.emplace(key::chars, runtime::utf16ToUtf8(chars));
            map.emplace(key::capsLock, capsLock);
            flags();
            if (held) map.emplace(key::held, static_cast<std::int64_t>(*held));
            if (capturing) map.emplace(key::capturing, true);
            break;
        case HostEventKind::modifier:
            map.emplace(key::keycode, std::int32_t{keycode});
            map.emplace(key::down, down);
            flags();
            break;
        case HostEventKind::focusChanged:
            map.emplace(key::hwnd, hwnd);
            map.emplace(key::object, object);
            map.emplace(key::child, child);
            break;
        case HostEventKind::diag:
            map.emplace(key::message, message);
            break;
        case HostEventKind::click:
        case HostEventKind::appChanged:
        case HostEventKind::permissionLost:
            break;
    }
    return runtime::Value(std::move(map));
}

}  // namespace vantor
