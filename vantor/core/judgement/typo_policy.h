#pragma once
// Decisions around typo correction: whether a finished word may be corrected where it was
// typed, and whether exactly one of the spell checker's suggestions is convincing enough to
// be typed instead.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard_layout_kit/keyboard_layout.h"
#include "keyboard_layout_kit/script.h"
#include "vantor/core/plausibility/rule.h"

namespace vantor {

class PersonalLexicon;
class WordEnd;

// The user's choice for code editors and terminals ("typo_code_apps").
enum class TypoCodeApps { cyrillic, all, off };

std::string_view typoCodeAppsKey(TypoCodeApps value);
// Any unknown text gives `cyrillic`, the default.
TypoCodeApps typoCodeAppsFromKey(std::string_view key);

enum class TypoEditKind { substitution, omission, extra, transposition };

// One edit between a typed word and a candidate; positions count code points.
struct TypoEdit {
    std::u16string fixed;  // the candidate's stretch
    std::size_t index = 0;
    TypoEditKind kind = TypoEditKind::substitution;
    std::u16string typed;  // the typed word's stretch

    bool operator==(const TypoEdit&) const = default;
};

struct TypoVerdict {
    Rule rule = Rule::typoAmbiguous;
    std::optional<std::u16string> fix;  // in the typed word's case
    std::vector<std::u16string> candidates;

    bool operator==(const TypoVerdict&) const = default;
    // TypoVerdict(typoFixed, "receive"); the fix is the user's text, so this never goes to a log.
    std::u16string text() const;
};

// Exactly one of the two matters: a refusal stops the correction, otherwise the layout names
// the spell-check language.
struct TypoPrecheck {
    LayoutRef layout;
    std::optional<Rule> refusal;

    bool operator==(const TypoPrecheck&) const = default;
};

struct TypoPrecheckInput {
    bool allowHeld = false;  // a word ended by a held Tab or Enter may be corrected
    std::string className;   // foreground window class; empty when unknown
    std::string appId;       // application identifier; empty when unknown
    TypoCodeApps typoCodeApps = TypoCodeApps::cyrillic;
    bool eagerConverted = false;  // the word was converted while it was typed
    bool proseField = false;      // the focused element is a prose field
    bool sentenceStart = false;   // the word starts a sentence
};

class TypoPolicy {
public:
    static TypoPrecheck precheck(const WordEnd& end, const TypoPrecheckInput& input,
                                 const std::vector<LayoutRef>& layouts, const PersonalLexicon& lexicon);

    static TypoVerdict judge(std::u16string_view word, const std::vector<std::u16string>& suggestions,
                             const KeyboardLayout& layout);

    // No previous text, or it ends a sentence (closing quotes and brackets may follow).
    static bool startsSentence(const std::optional<std::u16string>& lastText);

    static bool isCodeApp(std::string_view appId, std::string_view className);
    static bool isCodeEditor(std::string_view appId);
    static bool isTerminal(std::string_view appId, std::string_view className);
    // The maker's companion applications, in which typos are never corrected.
    static bool isLineupApp(std::string_view appId);
    static bool hasProseFields(std::string_view appId);
    static bool isProseField(std::string_view appId, const std::vector<std::string>& classes);

    // The one layout whose language typos are corrected in for this script, or null.
    static LayoutRef layoutFor(Script script, const std::vector<LayoutRef>& layouts);
    // "ru" for Cyrillic, "en" for Latin, nothing for the rest.
    static std::optional<std::string_view> languageOf(Script script);

    static std::optional<TypoEdit> singleEdit(std::u16string_view typed, std::u16string_view candidate);
    static bool isSlip(const TypoEdit& edit, const std::u32string& typedCodePoints,
                       const KeyboardLayout& layout);
    static bool neighbourKeys(char32_t a, char32_t b, const KeyboardLayout& layout);
    static bool sameWordForm(std::u16string_view a, std::u16string_view b, Script script);
};

}  // namespace vantor
