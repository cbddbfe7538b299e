/*
 * Decodes and encodes UTF-16 by code point and converts to and from UTF-8. Both UTF-8 decoders and
 * the validator rest on nextUtf8, which reports an ill-formed sequence as -1; strict decoding then
 * gives up, and lossy decoding writes U+FFFD and goes on. That step counts in signed 32-bit
 * integers, so the public functions compare the size with INT32_MAX before narrowing it.
 */
#include "runtime/utf.h"

#include <cstdint>

namespace runtime {

namespace {

bool isLead(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isTrail(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
char32_t supplementary(char16_t lead, char16_t trail) {
    // Each half carries 10 bits. For D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((static_cast<char32_t>(lead) - 0xD800) << 10) + (static_cast<char32_t>(trail) - 0xDC00);
}

// The next code point of UTF-8 bytes, or -1 for an ill-formed sequence. Like ICU's U8_NEXT it
// consumes the maximal subpart of an ill-formed sequence, so each one becomes a single U+FFFD.
std::int32_t nextUtf8(const std::uint8_t* bytes, std::int32_t& i, std::int32_t length) {
    const std::uint8_t first = bytes[i++];
    if (first < 0x80) return first;
    int trailing = 0;
    // The bounds for the first continuation byte, narrowed below for some lead bytes: E0 and F0
    // raise the lower one to exclude overlong forms, and F4 lowers the upper one to stay within
    // U+10FFFF.
    std::uint8_t low = 0x80, high = 0xBF;
    // C0 and C1 could only start overlong forms, so they fall to the final branch with stray
    // continuation bytes and F5 to FF.
    if (first >= 0xC2 && first <= 0xDF) {
        trailing = 1;
    } else if (first >= 0xE0 && first <= 0xEF) {
        trailing = 2;
        if (first == 0xE0) low = 0xA0;
        if (first == 0xED) high = 0x9F;  // no encoded surrogates
    } else if (first >= 0xF0 && first <= 0xF4) {
        trailing = 3;
        if (first == 0xF0) low = 0x90;
        if (first == 0xF4) high = 0x8F;
    } else {
        return -1;
    }
    // Keeps the payload bits of the lead byte: 5, 4 or 3 for one, two or three trailing bytes. For
    // E2 82 AC, cp goes 0x2, 0x82, 0x20AC.
    std::int32_t cp = first & (0x3F >> trailing);
    for (int k = 0; k < trailing; ++k) {
        // The offending byte is not consumed and starts the next call, so E2 82 41 gives one error
        // and then the letter A.
        if (i >= length || bytes[i] < low || bytes[i] > high) return -1;
        cp = (cp << 6) | (bytes[i] & 0x3F);
        ++i;
        // Only the first continuation byte has special bounds; the rest take the full range.
        low = 0x80;
        high = 0xBF;
    }
    return cp;
}

}  // namespace

CodePoint codePointAt(std::u16string_view text, std::size_t offset) {
    const char16_t lead = text[offset];
    if (isLead(lead) && offset + 1 < text.size() && isTrail(text[offset + 1])) {
        return {supplementary(lead, text[offset + 1]), offset, 2};
    }
    // A lead without its trail, or a trail on its own, comes back as its own value, so callers
    // that need valid text must test isSurrogate.
    return {lead, offset, 1};
}

CodePoint codePointBefore(std::u16string_view text, std::size_t end) {
    const char16_t last = text[end - 1];
    // The check on `end` keeps the look back inside the text when a trail is its first unit.
    if (isTrail(last) && end >= 2 && isLead(text[end - 2])) {
        return {supplementary(text[end - 2], last), end - 2, 2};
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
        // 0xD7C0 is 0xD800 less 0x40, which takes off the 0x10000 offset in the same addition.
        // U+1F600 gives 0xD7C0 + 0x7D = D83D, then DE00.
        out.push_back(static_cast<char16_t>(0xD7C0 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 | (cp & 0x3FF)));
    } else {
        out.push_back(u'\uFFFD');
    }
}

namespace {

std::optional<std::u16string> decodeUtf8(std::string_view utf8, bool strict) {
    std::u16string out;
    // Enough for any input, as no sequence yields more UTF-16 units than it has bytes: four bytes
    // make two units.
    out.reserve(utf8.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    std::int32_t i = 0;
    while (i < length) {
        std::int32_t c = nextUtf8(bytes, i, length);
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
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    for (std::int32_t i = 0; i < length;) {
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        if (nextUtf8(bytes, i, length) < 0) return false;
    }
    return true;
}

std::optional<std::u16string> utf8ToUtf16(std::string_view utf8) {
    if (utf8.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
    return decodeUtf8(utf8, true);
}

std::u16string utf8ToUtf16Lossy(std::string_view utf8) {
    // The cut may fall inside a sequence, whose remaining part then decodes to U+FFFD.
    if (utf8.size() > static_cast<std::size_t>(INT32_MAX)) utf8 = utf8.substr(0, INT32_MAX);
    // Only strict decoding returns nullopt, so the optional holds a value here.
    return *decodeUtf8(utf8, false);
}

std::string utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // An estimate, not a bound: one unit can take three bytes, and the string then grows.
    out.reserve(utf16.size() * 3 / 2);
    for (CodePoint cp : CodePoints(utf16)) {
        // CodePoints has already joined proper pairs, so a surrogate seen here is unpaired.
        char32_t c = isSurrogate(cp.value) ? 0xFFFD : cp.value;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // Splits 16 bits as 4, 6 and 6: U+20AC becomes E2 82 AC.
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
