#pragma once
// The scripts of the last few finished words, so the fixer can tell which script the current
// phrase is written in (which layout to leave active after a conversion, whether a short
// foreign insertion is under way).

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard_layout_kit/keyboard_layout.h"
#include "keyboard_layout_kit/keyboard_layout_conversion.h"
#include "keyboard_layout_kit/script.h"

namespace vantor {

class PhraseContext {
public:
    struct Word {
        std::u16string text;
        Script script = Script::latin;
        std::optional<std::string> language;  // only for converted words
        bool converted = false;
        bool neutral = false;

        bool operator==(const Word&) const = default;
    };

    static constexpr std::size_t kCapacity = 4;

    void push(std::u16string_view text);
    void pop();
    void converted(const KeyboardLayoutConversion& conversion, std::u16string_view text);
    void reset() {
        words_.clear();
        number_.reset();
    }
    void restore(std::vector<Word> words);
    const std::vector<Word>& words() const { return words_; }

    std::optional<std::u16string> lastText() const;
    // A number typed right after the last word (385 before կգ), which makes no script.
    const std::optional<std::u16string>& lastNumber() const { return number_; }
    std::optional<Script> lastScript() const;
    // The scripts of the phrase: words of one or two letters left as typed do not count.
    std::set<Script> scripts() const;
    std::optional<Script> dominantScript() const;
    std::optional<std::string> dominantLanguage() const;
    int foreignRun() const;
    LayoutRef dominantLayout(const std::vector<LayoutRef>& layouts) const;
    LayoutRef layoutAfterWord(const LayoutRef& layout, const std::vector<LayoutRef>& layouts) const;
    LayoutRef replacementSwitchTarget(const LayoutRef& layout) const;

    // A word that says nothing about the phrase's script: no letter, a digit or underscore,
    // or a single letter that is not a word of its own.
    static bool isNeutral(std::u16string_view text);
    // Digits with decimal or group marks between them: 385, 447,5, 1.200.
    static bool isNumber(std::u16string_view text);
    static LayoutRef replacementSwitchTargetFor(const LayoutRef& layout, std::optional<Script> script);
    // The script with the most letters; on a tie the one whose letter comes first.
    static std::optional<Script> majorityScript(std::u16string_view text);

private:
    std::vector<Word> words_;               // oldest first
    std::optional<std::u16string> number_;  // a number typed after the last word
};

}  // namespace vantor
