// Replaying any text, with and without eager conversion and cut into chunks anywhere, must
// never crash, must keep every separator where it was, and must judge one word per word end.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "vantor/core/judgement/personal_lexicon.h"
#include "vantor/core/judgement/typed_text_replay.h"
#include "vantor/core/judgement/word_end_session.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// The separators of a text, in order.
std::u16string separators(const std::u16string& text) {
    std::u16string out;
    for (char16_t c : text)
        if (c <= u' ') out.push_back(c);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const bool eager = data[0] & 1;
    const std::size_t chunk = 1 + data[1] % 16;
    // Mostly letters of the two scripts the default layouts cover, and separators.
    std::u16string text;
    for (std::size_t i = 2; i < size; ++i) {
        const std::uint8_t b = data[i];
        if (b < 0x20)
            text.push_back(b % 4 == 0 ? u'\n' : u' ');
        else if (b < 0x80)
            text.push_back(static_cast<char16_t>(b));
        else
            text.push_back(static_cast<char16_t>(0x0430 + b % 0x30));  // а … џ
    }

    static const vantor::KeyboardLayoutConverter converter = vantor::KeyboardLayoutConverter::defaultSet();
    static const vantor::PersonalLexicon lexicon = vantor::PersonalLexicon::empty(converter);
    vantor::WordEndSession session(converter, lexicon);
    std::size_t words = 0;
    vantor::TypedTextReplay replay(session, vantor::TypedTextReplay::Options{eager},
                                   [&words](const vantor::TypedTextReplay::WordReport&) { ++words; });
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); i += chunk)
        replay.feed(std::u16string_view(text).substr(i, chunk), out);
    replay.finish(out);

    check(separators(out) == separators(text));
    // Every space or line break after a word of sensible length ends exactly one judged word.
    std::size_t ends = 0;
    std::size_t run = 0;
    for (char16_t c : text) {
        if (c > u' ') {
            ++run;
            continue;
        }
        if ((c == u' ' || c == u'\n') && run > 0 && run <= vantor::TypedTextReplay::kMaxWordUnits) ++ends;
        run = 0;
    }
    check(words == ends);
    return 0;
}
