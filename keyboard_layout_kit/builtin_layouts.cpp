#include "keyboard_layout_kit/builtin_layouts.h"

#include <algorithm>
#include <string_view>

// The layout tables are data: each row is the character of keys 0..46, one UTF-16 unit per key.
// \000 marks a key that gives nothing on that layer; combining marks are written as \u escapes
// so that no editor can fold them into a neighbour.

namespace vantor {
namespace {

using namespace std::string_view_literals;

struct Row {
    std::string_view id;
    std::string_view lang;
    std::string_view name;
    Script script;
    std::u16string_view chars;
    std::u16string_view shiftChars;
};

// clang-format off
constexpr Row kRows[] = {
    {"en", "en", "English (US)", Script::latin,
     u"`1234567890-=qwertyuiop[]\\asdfghjkl;'zxcvbnm,./"sv,
     u"~!@#$%^&*()_+QWERTYUIOP{}|ASDFGHJKL:\"ZXCVBNM<>?"sv},
    {"ru-mac", "ru", "Russian (ЙЦУКЕН, Apple)", Script::cyrillic,
     u"ё1234567890-=йцукенгшщзхъ\\фывапролджэячсмитьбю."sv,
     u"Ё!\"№%:,.;()_+ЙЦУКЕНГШЩЗХЪ/ФЫВАПРОЛДЖЭЯЧСМИТЬБЮ,"sv},
    {"ru", "ru", "Russian (ЙЦУКЕН, Windows-PC)", Script::cyrillic,
     u"ё1234567890-=йцукенгшщзхъ\\фывапролджэячсмитьбю."sv,
     u"Ё!\"№;%:?*()_+ЙЦУКЕНГШЩЗХЪ/ФЫВАПРОЛДЖЭЯЧСМИТЬБЮ,"sv},
    {"uk-mac", "uk", "Ukrainian (ЙЦУКЕН, Apple PC-style)", Script::cyrillic,
     u"ґ1234567890-=йцукенгшщзхїʼфівапролджєячсмитьбю."sv,
     u"Ґ!\"№;%:?*()_+ЙЦУКЕНГШЩЗХЇ₴ФІВАПРОЛДЖЄЯЧСМИТЬБЮ,"sv},
    {"uk-mac-legacy", "uk", "Ukrainian (ЙЦУКЕН, Apple Legacy)", Script::cyrillic,
     u"'1234567890-=йцукенгшщзхїґфивапролджєячсмітьбю/"sv,
     u"~!\"№%:,.;()_+ЙЦУКЕНГШЩЗХЇҐФИВАПРОЛДЖЄЯЧСМІТЬБЮ?"sv},
    {"be-mac", "be", "Belarusian (ЙЦУКЕН, Apple)", Script::cyrillic,
     u"“1234567890-=йцукенгшўзх'ёфывапролджэячсмітьбю/"sv,
     u"„!\"№%:,.;()_+ЙЦУКЕНГШЎЗХ'ЁФЫВАПРОЛДЖЭЯЧСМІТЬБЮ?"sv},
    {"kk-mac", "kk", "Kazakh (ЙЦУКЕН, Apple)", Script::cyrillic,
     u"[\"әіңғ,.үұқөһйцукенгшщзхъёфывапролджэячсмитьбю/"sv,
     u"]!ӘІҢҒ;:ҮҰҚӨҺЙЦУКЕНГШЩЗХЪЁФЫВАПРОЛДЖЭЯЧСМИТЬБЮ?"sv},
    {"he-mac", "he", "Hebrew (Apple)", Script::hebrew,
     u";1234567890-=/׳קראטוןםפ][\u05bfשדגכעיחלךף,זסבהנמצתץ."sv,
     u"~!@#$%^₪*)(_+\000\000\000\000\000\000\000\000\000\000}{|\000\000„\000\000\000\000\000\000:״\000\000\000\000\000\000\000><?"sv},
    {"he-mac-pc", "he", "Hebrew (Apple PC-style)", Script::hebrew,
     u"\\1234567890-=/'קראטוןםפ][\\שדגכעיחלךף,זסבהנמצתץ."sv,
     u"|!@#$%^&*)(_+QWERTYUIOP}{|ASDFGHJKL:\"ZXCVBNM><?"sv},
    {"el-mac", "el", "Greek (Apple)", Script::greek,
     u"`1234567890-=;ςερτυθιοπ[]\\ασδφγηξκλ\000'ζχψωβνμ,./"sv,
     u"~!@#$%^&*()_+:\000ΕΡΤΥΘΙΟΠ{}|ΑΣΔΦΓΗΞΚΛ\000\"ΖΧΨΩΒΝΜ<>?"sv},
    {"th-mac", "th", "Thai (Kedmanee, Apple)", Script::thai,
     u"-ๅ/_ภถ\u0e38\u0e36คตจขชๆไำพะ\u0e31\u0e35รนยบลฃฟหกดเ\u0e49\u0e48าสวงผปแอ\u0e34\u0e37ทมใฝ"sv,
     u"%+๑๒๓๔\u0e39฿๕๖๗๘๙๐\"ฎฑธ\u0e4d\u0e4aณฯญฐ,ฅฤฆฏโฌ\u0e47\u0e4bษศซ.()ฉฮ\u0e3a\u0e4c?ฒฬฦ"sv},
    {"hy-mac", "hy", "Armenian (HM QWERTY, Apple)", Script::armenian,
     u"`1234567890-=ճւերտյւիոպ[]\\ասդֆգհձկլ;'զխծվբնմ,./"sv,
     u"~!@#$%^&*()_+ՃՒԵՐՏՅՒԻՈՊ{}|ԱՍԴՖԳՀՁԿԼ:\"ԶԽԾՎԲՆՄ<>?"sv},
    {"ka-mac", "ka", "Georgian (QWERTY, Apple)", Script::georgian,
     u"„1234567890-=ქწერტყუიოპ[]\\ასდფგჰჯკლ;'ზხცვბნმ,./"sv,
     u"“!@#$%^&*()_+\000ჭ\000ღთ\000\000\000`~{}|\000შ\000\000\000\000ჟ\000\000:\"ძ\000ჩ\000\000\000\000<>?"sv},
    {"ar-mac", "ar", "Arabic (Apple)", Script::arabic,
     u"ـ١٢٣٤٥٦٧٨٩٠-=ضصثقفغعهخحجة\\شسيبلاتنمك؛ظطذدزرو،./"sv,
     u"\000!@#$٪^&*)(ـ+\u064b\u064c\u064d\u064e\u064f\u0650\u0651\u0652][}{|»«ى\000\000آ\000٫٬:\"'\000ئءأإؤ><؟"sv},
    {"ar-mac-pc", "ar", "Arabic (Apple PC-style)", Script::arabic,
     u"ذ١٢٣٤٥٦٧٨٩٠-=ضصثقفغعهخحجد\\شسيبلاتنمكطئءؤر\000ىةوزظ"sv,
     u"\u0651!@#$٪^&*)(ـ+\u064b\u064c\u064e\u064f\000إ‘÷×؛<>|\u064d\u0650][\000أـ،/:\"~\u0652}{\000آ’,.؟"sv},
    {"fa-mac", "fa", "Persian (ISIRI 2901, Apple)", Script::arabic,
     u"\u200d۱۲۳۴۵۶۷۸۹۰-=ضصثقفغعهخحجچ\\شسیبلاتنمکگظطزرذدپو./"sv,
     u"÷!٬٫﷼٪×،*)(ـ+\u064b\u064c\u064d\u064e\u064f\u0650\u0651\u0652][}{|ؤئيإأآة»«:؛ك\u0653ژ\u0670\u200c\u0654ء<>؟"sv},
    {"ko-mac", "ko", "Korean (2-Set, Apple)", Script::hangul,
     u"₩1234567890-=ㅂㅈㄷㄱㅅㅛㅕㅑㅐㅔ[]\\ㅁㄴㅇㄹㅎㅗㅓㅏㅣ;'ㅋㅌㅊㅍㅠㅜㅡ,./"sv,
     u"~!@#$%^&*()_+ㅃㅉㄸㄲㅆㅛㅕㅑㅒㅖ{}|ㅁㄴㅇㄹㅎㅗㅓㅏㅣ:\"ㅋㅌㅊㅍㅠㅜㅡ<>?"sv},
};
// clang-format on

struct DeadKeyRow {
    std::string_view layoutId;
    std::size_t position;
    bool shift;
    std::u16string_view bases;
    std::u16string_view composed;
};

// The Greek accent key (right of L): tonos alone, dialytika with Shift.
constexpr DeadKeyRow kDeadKeyRows[] = {
    {"el-mac", 35, false, u"αεηιουωΑΕΗΙΟΥΩ"sv, u"άέήίόύώΆΈΉΊΌΎΏ"sv},
    {"el-mac", 35, true, u"ιυΙΥ"sv, u"ϊϋΪΫ"sv},
};

std::vector<DeadKey> deadKeysOf(std::string_view id) {
    std::vector<DeadKey> keys;
    for (const DeadKeyRow& row : kDeadKeyRows)
        if (row.layoutId == id)
            keys.push_back(
                {row.position, row.shift, std::u16string(row.bases), std::u16string(row.composed)});
    return keys;
}

std::vector<LayoutRef> makeCatalogue() {
    std::vector<LayoutRef> layouts;
    layouts.reserve(std::size(kRows));
    for (const Row& row : kRows) {
        layouts.push_back(std::make_shared<const KeyboardLayout>(
            KeyboardLayout{std::string(row.id), std::string(row.lang), std::string(row.name), row.script,
                           std::u16string(row.chars), std::u16string(row.shiftChars), deadKeysOf(row.id)}));
    }
    return layouts;
}

}  // namespace

const std::vector<LayoutRef>& BuiltinLayouts::all() {
    static const std::vector<LayoutRef> catalogue = makeCatalogue();
    return catalogue;
}

LayoutRef BuiltinLayouts::byId(std::string_view id) {
    for (const LayoutRef& layout : all())
        if (layout->id == id) return layout;
    return nullptr;
}

std::vector<LayoutRef> BuiltinLayouts::forLanguages(const std::vector<std::string>& languages) {
    std::vector<LayoutRef> layouts;
    for (const LayoutRef& layout : all())
        if (std::find(languages.begin(), languages.end(), layout->lang) != languages.end())
            layouts.push_back(layout);
    return layouts;
}

std::vector<LayoutRef> BuiltinLayouts::defaultSet() {
    return {byId("en"), byId("ru-mac"), byId("ru")};
}

}  // namespace vantor
