#include "vantor/settings/list_text.h"

#include "runtime/char_props.h"
#include "runtime/text_case.h"

namespace vantor {

namespace {

// White space as Unicode has it, and the byte-order mark a pasted list may start with.
bool isWhiteSpace(char16_t unit) {
    return unit == 0xFEFF || runtime::isUnicodeWhiteSpace(unit);
}

}  // namespace

std::u16string lowerListText(std::u16string_view text) {
    return runtime::toLower(text);
}

std::u16string trimmedListText(std::u16string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isWhiteSpace(text[begin])) ++begin;
    while (end > begin && isWhiteSpace(text[end - 1])) --end;
    return std::u16string(text.substr(begin, end - begin));
}

std::u16string encodeTabPair(std::u16string_view first, std::u16string_view second) {
    std::u16string element(first);
    element += u'\t';
    element += second;
    return element;
}

std::optional<std::pair<std::u16string, std::u16string>> decodeTabPair(std::u16string_view element) {
    const std::size_t tab = element.find(u'\t');
    if (tab == std::u16string_view::npos || tab == 0 || tab + 1 == element.size()) return std::nullopt;
    return std::pair{std::u16string(element.substr(0, tab)), std::u16string(element.substr(tab + 1))};
}

}  // namespace vantor
