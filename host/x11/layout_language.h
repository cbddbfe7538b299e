#pragma once
// The Windows language identifier of an XKB layout name ("us" is 0x0409, "ru" 0x0419), which
// the host reports with every installed layout.

#include <cstdint>
#include <string_view>

namespace vantor::x11 {

class LayoutLanguage {
public:
    // 0 for a layout whose language is not in the table.
    static std::int32_t windowsLangId(std::string_view xkbLayout);
};

}  // namespace vantor::x11
