/*
 * Turns a rule into text for the log and answers two yes-or-no questions about it: whether the
 * word is replaced, and whether the conversion counts as known. The names sit in a table indexed
 * by the rule's numeric value, and `ruleText` builds on `ruleName`. The two questions are answered
 * by separate lists of rules that don't consult the table, so a new rule has to be considered in
 * each place. Nothing here changes state, so the calls can come in any order.
 */
#include "vantor/core/plausibility/rule.h"

#include <array>

namespace vantor {

namespace {

// The order must match the enum in rule.h, because the position is the only link: targetKnown has
// the value 9 and takes the tenth name. Swapped names still compile and mislabel the log. A
// surplus name fails to compile, while a lacking one leaves an empty view at the end.
constexpr std::array<std::string_view, kRuleCount> kNames = {
    "emptyWord",
    "blockedWord",
    "allowedAsTyped",
    "noCandidate",
    "sourceKnown",
    "sourcePlausible",
    "sourceNearKnown",
    "foreignPunct",
    "targetImplausible",
    "targetKnown",
    "targetDigitName",
    "targetCompound",
    "targetCamelCase",
    "targetPlausible",
    "targetNearKnown",
    "targetOneDefect",
    "targetDottedName",
    "allowedTarget",
    "targetCompoundParts",
    "singleLetterPunct",
    "singleLetterUpper",
    "singleLetterAfterNoun",
    "singleLetterContext",
    "eagerTailPunct",
    "eagerRevert",
    "tooShort",
    "eagerAllowed",
    "twoLettersNoContext",
    "sourcePossiblePrefix",
    "sourceWord",
    "shortLoneTarget",
    "eagerPrefix",
    "eagerPlausible",
    "hangul",
    "targetNotPrefix",
    "personalPrefix",
    "typoFixed",
    "layoutTypoFixed",
    "typoAmbiguous",
    "typoNoSuggestion",
    "typoBuiltinApp",
    "typoPersonal",
    "typoCase",
    "typoNotWord",
    "typoEager",
    "typoAfterEnter",
    "typoFieldMismatch",
    "typoSpelledOk",
    "typoUnavailable",
    "typoLanguage",
    "typoTooShort",
    "typoKnownWord",
    "typoSecureField",
    "phraseKnownTarget",
    "capsAbbreviation",
    "targetKnownTailPunct",
    "edgeKeyLetter",
    "targetKnownEdgePunct",
    "sourceKnownRun",
    "targetKnownRun",
    "sourceKnownStem",
    "targetKnownStem",
    "keysMakeKnownWord",
    "targetWholeSyllables",
    "sourceWholeSyllables",
    "foreignDigits",
    "sourceKnownParts",
    "targetKnownParts",
    "numberSuffix",
    "phraseWeakTarget",
    "deadKeyWord",
    "digitKeysTarget",
    "phrasePlausibleTarget",
    "tailKeyLetters",
    "eagerTailLetters",
    "sourceKnownAbbreviation",
    "targetKnownAbbreviation",
    "edgeKeysWord",
    "foreignWordEnding",
    "unitAfterNumber",
    "twoLetterAbbreviation",
    "eagerTailCapital",
    "edgeKeyInPhrase",
    "targetScriptKept",
    "digitKeysKnownWord",
    "edgeKeysCommonerWord",
    "commonerTarget",
    "sourceKnownProclitics",
    "targetKnownProclitics",
    "phraseEdgeKeyLetters",
    "edgeKeysMakeWord",
    "targetNearPlausible",
    "targetCodeName",
    "phraseAbbreviation",
    "sourceCodeCall",
    "targetShiftLetters",
    "targetInnerCapital",
    "eagerHeadAlong",
    "identifierOneScript",
    "sourceNoInitials",
    "eagerLeadKeys",
    "targetDottedInitials",
};

}  // namespace

std::string_view ruleName(Rule rule) {
    // The index is not checked, so `rule` must be a declared member of the enum. The view points
    // to a string literal and stays valid for the whole run.
    return kNames[static_cast<std::size_t>(rule)];
}

std::string ruleText(Rule rule) {
    return "Rule." + std::string(ruleName(rule));
}

bool knownTarget(Rule rule) {
    // Narrower than `fires`: all five rules here also fire, but targetKnownTailPunct,
    // targetKnownEdgePunct and targetKnownAbbreviation fire and still give false here.
    return rule == Rule::targetKnown || rule == Rule::targetKnownRun || rule == Rule::targetKnownStem ||
           rule == Rule::targetKnownParts || rule == Rule::targetKnownProclitics;
}

bool fires(Rule rule) {
    // The list decides, not the wording of a name: sourceNoInitials replaces the word, while
    // targetInnerCapital and phraseWeakTarget leave it.
    switch (rule) {
        case Rule::targetKnown:
        case Rule::targetDigitName:
        case Rule::targetCompound:
        case Rule::targetCamelCase:
        case Rule::targetPlausible:
        case Rule::targetNearKnown:
        case Rule::targetOneDefect:
        case Rule::targetDottedName:
        case Rule::allowedTarget:
        case Rule::targetCompoundParts:
        case Rule::eagerTailPunct:
        case Rule::eagerRevert:
        case Rule::eagerAllowed:
        case Rule::eagerPrefix:
        case Rule::eagerPlausible:
        // Of the rules whose names begin with typo, only this one fires; the others fall to the
        // default.
        case Rule::typoFixed:
        case Rule::layoutTypoFixed:
        case Rule::phraseKnownTarget:
        case Rule::targetKnownTailPunct:
        case Rule::edgeKeyLetter:
        case Rule::targetKnownEdgePunct:
        case Rule::targetKnownRun:
        case Rule::targetKnownStem:
        case Rule::keysMakeKnownWord:
        case Rule::targetWholeSyllables:
        case Rule::targetKnownParts:
        case Rule::deadKeyWord:
        case Rule::digitKeysTarget:
        case Rule::phrasePlausibleTarget:
        case Rule::tailKeyLetters:
        case Rule::targetKnownAbbreviation:
        case Rule::edgeKeysWord:
        case Rule::eagerTailCapital:
        case Rule::edgeKeyInPhrase:
        case Rule::targetScriptKept:
        case Rule::digitKeysKnownWord:
        case Rule::edgeKeysCommonerWord:
        case Rule::commonerTarget:
        case Rule::targetKnownProclitics:
        case Rule::phraseEdgeKeyLetters:
        case Rule::edgeKeysMakeWord:
        case Rule::targetNearPlausible:
        case Rule::targetCodeName:
        case Rule::phraseAbbreviation:
        case Rule::targetShiftLetters:
        case Rule::eagerHeadAlong:
        case Rule::identifierOneScript:
        case Rule::sourceNoInitials:
        case Rule::eagerLeadKeys:
        case Rule::targetDottedInitials:
            return true;
        // A rule not listed above leaves the word as typed. This branch also keeps compilers from
        // warning about an enum member without a case, so a new rule that should replace the word
        // must be added by hand.
        default:
            return false;
    }
}

}  // namespace vantor
