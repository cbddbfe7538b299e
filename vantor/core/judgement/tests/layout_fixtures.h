#pragma once
// Small copies of catalogue layouts and of an XKB one, so tests of the pure decisions do not
// depend on how the catalogue is loaded or on the installed xkeyboard-config.

#include <memory>

#include "keyboard_layout_kit/keyboard_layout.h"

namespace vantor::testing_layouts {

inline LayoutRef en() {
    static LayoutRef layout = std::make_shared<const KeyboardLayout>(
        KeyboardLayout{"en",
                       "en",
                       "English (US)",
                       Script::latin,
                       u"`1234567890-=qwertyuiop[]\\asdfghjkl;'zxcvbnm,./",
                       u"~!@#$%^&*()_+QWERTYUIOP{}|ASDFGHJKL:\"ZXCVBNM<>?",
                       {}});
    return layout;
}

inline LayoutRef ru() {
    static LayoutRef layout = std::make_shared<const KeyboardLayout>(
        KeyboardLayout{"ru",
                       "ru",
                       "Russian (ЙЦУКЕН, Windows-PC)",
                       Script::cyrillic,
                       u"ё1234567890-=йцукенгшщзхъ\\фывапролджэячсмитьбю.",
                       u"Ё!\"№;%:?*()_+ЙЦУКЕНГШЩЗХЪ/ФЫВАПРОЛДЖЭЯЧСМИТЬБЮ,",
                       {}});
    return layout;
}

inline LayoutRef uk() {
    static LayoutRef layout = std::make_shared<const KeyboardLayout>(
        KeyboardLayout{"uk-mac",
                       "uk",
                       "Ukrainian (ЙЦУКЕН, Apple PC-style)",
                       Script::cyrillic,
                       u"ґ1234567890-=йцукенгшщзхїʼфівапролджєячсмитьбю.",
                       u"Ґ!\"№;%:?*()_+ЙЦУКЕНГШЩЗХЇ₴ФІВАПРОЛДЖЄЯЧСМИТЬБЮ,",
                       {}});
    return layout;
}

// The Armenian phonetic layout as xkeyboard-config has it (am(phonetic)): letters on the digit
// row, its full stop on Shift+;.
inline LayoutRef hyPhonetic() {
    static LayoutRef layout = std::make_shared<const KeyboardLayout>(
        KeyboardLayout{"am(phonetic)",
                       "hy",
                       "Armenian (phonetic)",
                       Script::armenian,
                       u"՝էթփձջւևռչճ֊ժքոերտըւիօպխծշասդֆգհյկլ;՛զղցվբնմ,./",
                       u"՜ԷԹՓՁՋՒ֏ՌՉՃ―ԺՔՈԵՐՏԸՒԻՕՊԽԾՇԱՍԴՖԳՀՅԿԼ։\"ԶՂՑՎԲՆՄ«»՞",
                       {}});
    return layout;
}

}  // namespace vantor::testing_layouts
