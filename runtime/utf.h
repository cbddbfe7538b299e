#pragma once
// The one place where text is walked by code point and converted between UTF-8 and UTF-16.
// Inside the engine text is UTF-16; UTF-8 appears only at the edges (files, wire, logs).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// One code point of a UTF-16 text. An unpaired surrogate is reported as itself (length 1),
// so every unit of the text belongs to exactly one step and nothing is skipped.
struct CodePoint {
    char32_t value;
    std::size_t offset;  // in UTF-16 units
    std::size_t length;  // 1 or 2 units
};

// Decodes the code point that starts at `offset` (which must be < text.size()).
CodePoint codePointAt(std::u16string_view text, std::size_t offset);

// Decodes the code point that ends just before `end` (which must be > 0).
CodePoint codePointBefore(std::u16string_view text, std::size_t end);

// Forward range over the code points of a text: for (CodePoint cp : CodePoints(text)).
class CodePoints {
public:
    class Iterator {
    public:
        Iterator(std::u16string_view text, std::size_t offset) : text_(text), offset_(offset) {}
        CodePoint operator*() const { return codePointAt(text_, offset_); }
        Iterator& operator++() {
            offset_ += codePointAt(text_, offset_).length;
            return *this;
        }
        bool operator==(const Iterator& other) const { return offset_ == other.offset_; }

    private:
        std::u16string_view text_;
        std::size_t offset_;
    };

    explicit CodePoints(std::u16string_view text) : text_(text) {}
    Iterator begin() const { return {text_, 0}; }
    Iterator end() const { return {text_, text_.size()}; }

private:
    std::u16string_view text_;
};

std::size_t codePointCount(std::u16string_view text);
void appendCodePoint(std::u16string& out, char32_t cp);
bool isSurrogate(char32_t unit);

// Whether the bytes are well-formed UTF-8 (no overlongs, no encoded surrogates); allocates nothing.
bool isValidUtf8(std::string_view utf8);
// Strict UTF-8 → UTF-16: nothing when the bytes are not well-formed UTF-8.
std::optional<std::u16string> utf8ToUtf16(std::string_view utf8);
// Lenient UTF-8 → UTF-16: ill-formed sequences become U+FFFD.
std::u16string utf8ToUtf16Lossy(std::string_view utf8);
// UTF-16 → UTF-8; unpaired surrogates become U+FFFD.
std::string utf16ToUtf8(std::u16string_view utf16);

// Shorthand for literals and tests: u8 text in, UTF-16 out (lossy).
inline std::u16string u16(std::string_view utf8) {
    return utf8ToUtf16Lossy(utf8);
}

}  // namespace runtime
