#pragma once
// Summaries of typed text that are safe for logs: sizes and character classes, never the
// characters themselves.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace vantor {

class LogText {
public:
    // "null" for no text, "<0>" for an empty one, else "<5 digit+latin+punct+space>": the
    // number of code points and the sorted names of their classes.
    static std::string of(std::optional<std::u16string_view> text);
    // "<5>": the number of code points.
    static std::string size(std::u16string_view text);
    // "chars=1": the number of code points a key produced; the key code is not shown.
    static std::string key(std::int64_t keycode, std::u16string_view chars);
    // "3": the number of items.
    static std::string list(std::size_t count);
    template <typename Container>
    requires requires(const Container& c) { std::size(c); }
    static std::string list(const Container& items) {
        return list(static_cast<std::size_t>(std::size(items)));
    }
};

}  // namespace vantor
