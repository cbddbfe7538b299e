#include "host/common/host_event.h"

#include "runtime/utf.h"

namespace vantor {

runtime::Value HostEvent::toValue() const {
    static constexpr const char* kTypes[] = {"keyDown",    "modifier",     "click",
                                             "appChanged", "focusChanged", "diag"};
    runtime::Value::Map map{{"type", runtime::Value(kTypes[static_cast<int>(kind)])}};
    auto flags = [&] {
        map.emplace("shift", modifiers.shift);
        map.emplace("control", modifiers.control);
        map.emplace("alt", modifiers.alt);
        map.emplace("meta", modifiers.meta);
    };
    switch (kind) {
        case HostEventKind::keyDown:
            map.emplace("keycode", std::int32_t{keycode});
            map.emplace("scan", std::int32_t{scan});
            map.emplace("repeat", repeat);
            map.emplace("chars", runtime::utf16ToUtf8(chars));
            map.emplace("capsLock", capsLock);
            flags();
            if (held) map.emplace("held", static_cast<std::int64_t>(*held));
            break;
        case HostEventKind::modifier:
            map.emplace("keycode", std::int32_t{keycode});
            map.emplace("down", down);
            flags();
            break;
        case HostEventKind::focusChanged:
            map.emplace("hwnd", hwnd);
            map.emplace("object", object);
            map.emplace("child", child);
            break;
        case HostEventKind::diag:
            map.emplace("message", message);
            break;
        case HostEventKind::click:
        case HostEventKind::appChanged:
            break;
    }
    return runtime::Value(std::move(map));
}

}  // namespace vantor
