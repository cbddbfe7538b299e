#include "vantor/core/typing/log_text.h"

#include <set>

#include "keyboard_layout_kit/script.h"
#include "runtime/utf.h"

namespace vantor {
namespace {

std::string_view classOf(char32_t cp) {
    if (auto script = scriptOfRune(cp)) return scriptName(*script);
    if (cp >= U'0' && cp <= U'9') return "digit";
    if (cp == 0x20 || cp == 0xA0) return "space";
    if (cp < 0x20 || cp == 0x7F) return "control";
    return "punct";
}

}  // namespace

std::string LogText::of(std::optional<std::u16string_view> text) {
    if (!text) return "null";
    if (text->empty()) return "<0>";
    std::size_t count = 0;
    std::set<std::string_view> classes;
    for (runtime::CodePoint cp : runtime::CodePoints(*text)) {
        ++count;
        classes.insert(classOf(cp.value));
    }
    std::string out = "<" + std::to_string(count) + " ";
    bool first = true;
    for (std::string_view name : classes) {
        if (!first) out += '+';
        out += name;
        first = false;
    }
    out += '>';
    return out;
}

std::string LogText::size(std::u16string_view text) {
    return "<" + std::to_string(runtime::codePointCount(text)) + ">";
}

std::string LogText::key(std::int64_t /*keycode*/, std::u16string_view chars) {
    return "chars=" + std::to_string(runtime::codePointCount(chars));
}

std::string LogText::list(std::size_t count) {
    return std::to_string(count);
}

}  // namespace vantor
