#pragma once
// The outcome of judging a word: the reason, and for a replacement what to type instead.

#include <optional>
#include <string>

#include "keyboard_layout_kit/keyboard_layout_conversion.h"
#include "vantor/core/plausibility/rule.h"
#include "vantor/core/typing/word_end.h"

namespace vantor {

// A hyphenated compound converted part by part with one implausible part: the converted text
// before that part (hyphen included), the part, and the converted text after it.
struct VerdictParts {
    std::u16string before;
    std::u16string part;
    std::u16string after;

    bool operator==(const VerdictParts&) const = default;
};

struct Verdict {
    Verdict() = default;
    // A decision with nothing to type.
    explicit Verdict(Rule rule) : rule(rule) {}
    // A replacement of the stretch `end` by `text`, which `conversion` produced.
    Verdict(Rule rule, std::u16string text, KeyboardLayoutConversion conversion,
            std::optional<WordEnd> end = {}, std::u16string prefix = {}, bool headOnly = false)
        : rule(rule),
          text(std::move(text)),
          conversion(std::move(conversion)),
          end(std::move(end)),
          prefix(std::move(prefix)),
          headOnly(headOnly) {}

    Rule rule = Rule::noCandidate;
    // The replacement for the judged stretch `end`; absent when nothing is to be typed.
    std::optional<std::u16string> text;
    std::optional<KeyboardLayoutConversion> conversion;
    // The stretch judged: the finished word, or the part of a compound that is replaced.
    std::optional<WordEnd> end;
    // Stays as typed in front of `end` (the settled head of a compound).
    std::u16string prefix;
    // Only the head of a compound was converted; the tail stays in the old layout.
    bool headOnly = false;
    std::optional<VerdictParts> parts;

    bool operator==(const Verdict&) const = default;

    bool fires() const { return vantor::fires(rule); }

    // Verdict(targetKnown, "привет"). Holds the user's text: for tests, never for logs.
    std::u16string describe() const;
};

}  // namespace vantor
