// Feeds arbitrary bytes, decoded as a channel value, to the readers of what the host reports:
// the installed-layout report and key events. Nothing may crash, and what the readers return
// must hold what they promise: layouts with equal, non-empty key tables and well-formed ids,
// usable by the converter; key events whose text is well-formed UTF-16.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "keyboard_layout_kit/builtin_layouts.h"
#include "keyboard_layout_kit/keyboard_layout_converter.h"
#include "keyboard_layout_kit/system_layout_report.h"
#include "runtime/standard_codec.h"
#include "runtime/utf.h"
#include "vantor/core/key_events/native_key_event.h"

using runtime::StandardCodec;
using runtime::Value;
using vantor::KeyboardLayout;
using vantor::LayoutRef;
using vantor::NativeKeyEvent;
using vantor::SystemLayoutReport;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

bool wellFormed(std::u16string_view text) {
    for (const runtime::CodePoint cp : runtime::CodePoints(text))
        if (cp.value >= 0xD800 && cp.value <= 0xDFFF) return false;
    return true;
}

void checkLayouts(const Value& answer) {
    const std::vector<LayoutRef> layouts = SystemLayoutReport::fromAnswer(answer);
    const std::vector<vantor::SystemLayoutEntry> entries = SystemLayoutReport::entriesOf(answer);
    require(layouts.size() <= entries.size());
    for (const LayoutRef& layout : layouts) {
        require(layout != nullptr);
        require(!layout->chars.empty());
        require(layout->chars.size() == layout->shiftChars.size());
        require(layout->id == "ko-mac" || (layout->id.size() == 8 && layout->id.starts_with("win-")));
        require(layout->lang.size() == 2);
        // The trace line goes to the journal: never a NUL byte, always valid UTF-8.
        const std::string trace = SystemLayoutReport::traceLine(*layout);
        require(trace.find('\0') == std::string::npos);
        require(runtime::utf8ToUtf16(trace).has_value());
    }
    if (layouts.empty()) return;

    // What the host reported must be usable by the converter with the built-in English layout.
    std::vector<LayoutRef> set = layouts;
    set.push_back(vantor::BuiltinLayouts::byId("en"));
    const vantor::KeyboardLayoutConverter converter(set);
    const KeyboardLayout& en = *set.back();
    for (const LayoutRef& layout : layouts) {
        const std::u16string there = converter.convert(u"ghbdtn, Vbh!", en, *layout);
        converter.convert(there, *layout, en);
        converter.convert(layout->chars, *layout, en);
        converter.convert(layout->shiftChars, *layout, en);
    }
    converter.autoConvert(layouts.front()->chars);
    converter.invertMixed(u"hello " + layouts.front()->chars);
}

void checkEvent(const Value& value) {
    const Value::Map* map = value.asMap();
    if (!map) return;
    const auto event = NativeKeyEvent::fromMap(*map);
    if (!event) return;
    require(wellFormed(event->text));
    // Reading is deterministic: the same map gives the same event.
    require(NativeKeyEvent::fromMap(*map) == event);
    event->logicalKey();
    event->physicalKey();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto decoded = StandardCodec::decodeValue(std::span<const std::uint8_t>(data, size));
    if (!decoded) return 0;
    const Value& value = decoded.value();
    checkLayouts(value);
    checkEvent(value);
    // The host sends events one by one but a list of them must not confuse the reader either.
    if (const Value::List* list = value.asList())
        for (const Value& item : *list) checkEvent(item);
    return 0;
}
