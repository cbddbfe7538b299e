#include "runtime/utf.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace runtime {

CodePoint codePointAt(std::u16string_view text, std::size_t offset) {
    const char16_t lead = text[offset];
    if (U16_IS_LEAD(lead) && offset + 1 < text.size() && U16_IS_TRAIL(text[offset + 1])) {
        return {static_cast<char32_t>(U16_GET_SUPPLEMENTARY(lead, text[offset + 1])), offset, 2};
    }
    return {lead, offset, 1};
}

CodePoint codePointBefore(std::u16string_view text, std::size_t end) {
    const char16_t last = text[end - 1];
    if (U16_IS_TRAIL(last) && end >= 2 && U16_IS_LEAD(text[end - 2])) {
        return {static_cast<char32_t>(U16_GET_SUPPLEMENTARY(text[end - 2], last)), end - 2, 2};
    }
    return {last, end - 1, 1};
}

std::size_t codePointCount(std::u16string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += codePointAt(text, i).length) ++count;
    return count;
}

bool isSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

void appendCodePoint(std::u16string& out, char32_t cp) {
    if (cp <= 0xFFFF) {
        out.push_back(static_cast<char16_t>(cp));
    } else if (cp <= 0x10FFFF) {
        out.push_back(static_cast<char16_t>(U16_LEAD(cp)));
        out.push_back(static_cast<char16_t>(U16_TRAIL(cp)));
    } else {
        out.push_back(u'\uFFFD');
    }
}

namespace {

std::optional<std::u16string> decodeUtf8(std::string_view utf8, bool strict) {
    std::u16string out;
    out.reserve(utf8.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            if (strict) return std::nullopt;
            c = 0xFFFD;
        }
        appendCodePoint(out, static_cast<char32_t>(c));
    }
    return out;
}

}  // namespace

bool isValidUtf8(std::string_view utf8) {
    if (utf8.size() > static_cast<std::size_t>(INT32_MAX)) return false;
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length;) {
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) return false;
    }
    return true;
}

std::optional<std::u16string> utf8ToUtf16(std::string_view utf8) {
    if (utf8.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
    return decodeUtf8(utf8, true);
}

std::u16string utf8ToUtf16Lossy(std::string_view utf8) {
    if (utf8.size() > static_cast<std::size_t>(INT32_MAX)) utf8 = utf8.substr(0, INT32_MAX);
    return *decodeUtf8(utf8, false);
}

std::string utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size() * 3 / 2);
    for (CodePoint cp : CodePoints(utf16)) {
        char32_t c = isSurrogate(cp.value) ? 0xFFFD : cp.value;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace runtime
