#pragma once
// The reason behind every keep, convert or correct decision about a word. The fixer logs the
// rule's name; `fires` tells whether the word is to be replaced.

#include <cstdint>
#include <string>
#include <string_view>

namespace vantor {

enum class Rule : std::uint8_t {
    emptyWord,
    blockedWord,
    allowedAsTyped,
    noCandidate,
    sourceKnown,
    sourcePlausible,
    sourceNearKnown,
    foreignPunct,
    targetImplausible,
    targetKnown,
    targetDigitName,
    targetCompound,
    targetCamelCase,
    targetPlausible,
    targetNearKnown,
    targetOneDefect,
    targetDottedName,
    allowedTarget,
    targetCompoundParts,
    singleLetterPunct,
    singleLetterUpper,
    singleLetterAfterNoun,
    singleLetterContext,
    eagerTailPunct,
    eagerRevert,
    tooShort,
    eagerAllowed,
    twoLettersNoContext,
    sourcePossiblePrefix,
    sourceWord,
    shortLoneTarget,
    eagerPrefix,
    eagerPlausible,
    hangul,
    targetNotPrefix,
    personalPrefix,
    typoFixed,
    layoutTypoFixed,
    typoAmbiguous,
    typoNoSuggestion,
    typoBuiltinApp,
    typoPersonal,
    typoCase,
    typoNotWord,
    typoEager,
    typoAfterEnter,
    typoFieldMismatch,
    typoSpelledOk,
    typoUnavailable,
    typoLanguage,
    typoTooShort,
    typoKnownWord,
    typoSecureField,
    phraseKnownTarget,
    capsAbbreviation,
    targetKnownTailPunct,
    edgeKeyLetter,
    targetKnownEdgePunct,
    sourceKnownRun,
    targetKnownRun,
    sourceKnownStem,
    targetKnownStem,
    keysMakeKnownWord,
    targetWholeSyllables,
    sourceWholeSyllables,
    foreignDigits,
    sourceKnownParts,
    targetKnownParts,
    numberSuffix,
    phraseWeakTarget,
    deadKeyWord,
    digitKeysTarget,
    phrasePlausibleTarget,
    tailKeyLetters,
    eagerTailLetters,
    sourceKnownAbbreviation,
    targetKnownAbbreviation,
    edgeKeysWord,
    foreignWordEnding,
    unitAfterNumber,
    twoLetterAbbreviation,
    eagerTailCapital,
    edgeKeyInPhrase,
    targetScriptKept,
    digitKeysKnownWord,
    edgeKeysCommonerWord,
    commonerTarget,
    sourceKnownProclitics,
    targetKnownProclitics,
    phraseEdgeKeyLetters,
    edgeKeysMakeWord,
    targetNearPlausible,
    targetCodeName,
    phraseAbbreviation,
    sourceCodeCall,
    targetShiftLetters,
    targetInnerCapital,
    eagerHeadAlong,
    identifierOneScript,
    sourceNoInitials,
    eagerLeadKeys,
    targetDottedInitials,
};

inline constexpr int kRuleCount = static_cast<int>(Rule::targetDottedInitials) + 1;

// The member's name: "targetKnown".
std::string_view ruleName(Rule rule);

// "Rule.targetKnown".
std::string ruleText(Rule rule);

// The word is to be replaced.
bool fires(Rule rule);

// The conversion is a known word (or a run, a stem with its ending, or parts of known words).
bool knownTarget(Rule rule);

}  // namespace vantor
