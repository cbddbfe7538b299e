/*
 * Answers questions about the letters, case and white space of a text, and cuts texts into pieces.
 * The functions keep no state. Those that classify characters walk by code point, so a surrogate
 * pair counts once, while `splitAt` compares single UTF-16 units. `splitAt` and `letterRuns`
 * return copies, but `whitespacePieces` returns views that are valid only as long as the caller's
 * text.
 */
#include "vantor/core/judgement/judgement_text.h"

#include "runtime/char_props.h"
#include "runtime/text_case.h"
#include "runtime/utf.h"

namespace vantor::judgement_text {

namespace {

bool isSpace(char32_t cp) {
    return runtime::isUnicodeWhiteSpace(cp);
}

}  // namespace

bool hasNonLetter(std::u16string_view text) {
    for (runtime::CodePoint cp : runtime::CodePoints(text))
        if (!isLetter(cp.value)) return true;
    return false;
}

bool allInScript(std::u16string_view text, Script script) {
    // The loop finds no mismatch in an empty text, so without this line it would count as being in
    // any script.
    if (text.empty()) return false;
    for (runtime::CodePoint cp : runtime::CodePoints(text))
        if (scriptOfRune(cp.value) != script) return false;
    return true;
}

std::size_t letterCount(std::u16string_view text) {
    std::size_t n = 0;
    for (runtime::CodePoint cp : runtime::CodePoints(text))
        if (isLetter(cp.value)) ++n;
    return n;
}

std::vector<std::u16string> splitAt(std::u16string_view text, char16_t separator) {
    std::vector<std::u16string> out;
    std::size_t start = 0;
    // The index runs one past the last unit so that the end of the text closes the final piece.
    // Splitting "a,b," at the comma gives "a", "b" and an empty piece, and an empty text gives one
    // empty piece.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            out.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

std::vector<std::u16string> letterRuns(std::u16string_view text) {
    std::vector<std::u16string> out;
    std::u16string current;
    for (runtime::CodePoint cp : runtime::CodePoints(text)) {
        if (isLetter(cp.value)) {
            current.append(text.substr(cp.offset, cp.length));
        } else if (!current.empty()) {
            out.push_back(std::move(current));
            // A moved-from string has no guaranteed content, so it is cleared before the next run
            // is collected.
            current.clear();
        }
    }
    // A run that reaches the end of the text has no non-letter to close it: "ab1c" gives "ab" in
    // the loop and "c" here.
    if (!current.empty()) out.push_back(std::move(current));
    return out;
}

std::vector<std::u16string_view> whitespacePieces(std::u16string_view text) {
    std::vector<std::u16string_view> out;
    std::size_t start = 0;
    bool inPiece = false;
    for (runtime::CodePoint cp : runtime::CodePoints(text)) {
        if (isSpace(cp.value)) {
            // For " ab c", the piece starts at 1 and closes at offset 3, giving "ab"; the trailing
            // "c" is added after the loop.
            if (inPiece) out.push_back(text.substr(start, cp.offset - start));
            inPiece = false;
        } else if (!inPiece) {
            inPiece = true;
            start = cp.offset;
        }
    }
    if (inPiece) out.push_back(text.substr(start));
    return out;
}

bool hasWhitespace(std::u16string_view text) {
    for (runtime::CodePoint cp : runtime::CodePoints(text))
        if (isSpace(cp.value)) return true;
    return false;
}

bool endsSentence(std::u16string_view text) {
    // Only the very end counts, so a closing quote or space after the full stop gives false.
    return text.ends_with(u".") || text.ends_with(u"!") || text.ends_with(u"?") || text.ends_with(u"…");
}

bool capitalisesSentences(Script script) {
    return script == Script::latin || script == Script::cyrillic || script == Script::greek ||
           script == Script::armenian;
}

bool hasCapital(std::u16string_view text) {
    for (runtime::CodePoint cp : runtime::CodePoints(text))
        if (runtime::isUpperCase(cp.value)) return true;
    return false;
}

bool capitalInside(std::u16string_view text) {
    bool afterSmall = false;
    for (runtime::CodePoint cp : runtime::CodePoints(text)) {
        if (afterSmall && runtime::isUpperCase(cp.value)) return true;
        // Any character that is not a small letter clears the flag, so iPhone matches at P while
        // "a-B" and "ABc" do not.
        afterSmall = isLetter(cp.value) && runtime::isLowerCase(cp.value);
    }
    return false;
}

bool isCapsAbbreviation(std::u16string_view text) {
    std::size_t letters = 0;
    for (runtime::CodePoint cp : runtime::CodePoints(text)) {
        // Letters of scripts without case are not upper case, so they fail here as small letters
        // and digits do.
        if (!isLetter(cp.value) || !runtime::isUpperCase(cp.value)) return false;
        ++letters;
    }
    return letters >= 2 && letters <= 5;
}

}  // namespace vantor::judgement_text
