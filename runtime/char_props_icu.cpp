/*
 * Answers both character questions with one ICU property lookup each and keeps no state.
 */
#include <unicode/uchar.h>

#include "runtime/char_props.h"

namespace runtime {

bool isUnicodeLetter(char32_t cp) {
    return u_isalpha(static_cast<UChar32>(cp));
}

bool isUnicodeWhiteSpace(char32_t cp) {
    return u_isUWhiteSpace(static_cast<UChar32>(cp));
}

}  // namespace runtime
