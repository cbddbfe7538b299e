#pragma once
// Small copies of three catalogue layouts, so tests of the pure decisions do not depend on
// how the catalogue is loaded.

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

}  // namespace vantor::testing_layouts
