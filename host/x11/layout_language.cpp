#include "host/x11/layout_language.h"

#include <array>
#include <utility>

namespace vantor::x11 {

namespace {

// XKB names layouts mostly by country; the language is what Windows identifies.
constexpr std::array<std::pair<std::string_view, std::int32_t>, 38> kLanguages = {{
    {"us", 0x0409}, {"gb", 0x0809},  {"ru", 0x0419}, {"ua", 0x0422}, {"by", 0x0423}, {"de", 0x0407},
    {"at", 0x0C07}, {"ch", 0x0807},  {"fr", 0x040C}, {"be", 0x080C}, {"es", 0x0C0A}, {"latam", 0x580A},
    {"it", 0x0410}, {"pt", 0x0816},  {"br", 0x0416}, {"pl", 0x0415}, {"cz", 0x0405}, {"sk", 0x041B},
    {"hu", 0x040E}, {"ro", 0x0418},  {"bg", 0x0402}, {"rs", 0x0C1A}, {"gr", 0x0408}, {"tr", 0x041F},
    {"il", 0x040D}, {"ara", 0x0401}, {"kz", 0x043F}, {"kr", 0x0412}, {"jp", 0x0411}, {"se", 0x041D},
    {"no", 0x0414}, {"dk", 0x0406},  {"fi", 0x040B}, {"nl", 0x0413}, {"am", 0x042B}, {"ge", 0x0437},
    {"th", 0x041E}, {"ir", 0x0429},
}};

}  // namespace

std::int32_t LayoutLanguage::windowsLangId(std::string_view xkbLayout) {
    // "us(intl)" and "ru:2" name the same language as their base layout.
    const std::size_t end = xkbLayout.find_first_of("(:");
    if (end != std::string_view::npos) xkbLayout = xkbLayout.substr(0, end);
    for (const auto& [name, langId] : kLanguages)
        if (name == xkbLayout) return langId;
    return 0;
}

}  // namespace vantor::x11
