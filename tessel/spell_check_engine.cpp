/*
 * Merges the answers of platform checkers for ru-RU, en-US and the caller's language into misspelt
 * ranges or corrections. Both check and suggest obtain the factory through factoryForUse_ before
 * they call checkerFor_, which dereferences the factory without testing it, so that order must
 * stay. The factory and the checkers are cached in the engine, failed attempts included, so a
 * dictionary that appears later is not noticed by the same engine. A checker that throws a
 * std::exception costs its own contribution and no one else's. Calls change the caches without
 * locking, so calls on one engine must not overlap.
 */
#include "tessel/spell_check_engine.h"

#include <algorithm>

namespace vantor {
namespace {

const std::u16string kRuTag = u"ru-RU";
const std::u16string kEnTag = u"en-US";

void addSuggestion(std::vector<std::u16string>& result, std::u16string candidate) {
    if (candidate.empty() || result.size() >= SpellCheckEngine::kMaxSuggestions) return;
    if (std::find(result.begin(), result.end(), candidate) != result.end()) return;
    result.push_back(std::move(candidate));
}

// Keeps the first position of a repeated tag, which lets suggest list tags by priority and add its
// fallbacks unconditionally.
void addUnique(std::vector<std::u16string>& tags, std::u16string tag) {
    if (tag.empty() || std::find(tags.begin(), tags.end(), tag) != tags.end()) return;
    tags.push_back(std::move(tag));
}

}  // namespace

SpellCheckEngine::SpellCheckEngine(FactoryMaker makeFactory) : makeFactory_(std::move(makeFactory)) {}

std::optional<ScriptFamily> SpellCheckEngine::familyOfText(std::u16string_view text) {
    bool ascii = false;
    for (char16_t c : text) {
        // A Cyrillic unit settles the answer at once, while a Latin letter is only remembered
        // because Cyrillic may still follow: "abcя" gives ru, "123" gives nothing.
        if (c >= 0x0400 && c <= 0x052F) return ScriptFamily::ru;
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) ascii = true;
    }
    if (ascii) return ScriptFamily::en;
    return std::nullopt;
}

std::optional<ScriptFamily> SpellCheckEngine::familyOfTag(std::u16string_view tag) {
    if (tag.starts_with(u"ru")) return ScriptFamily::ru;
    if (tag.starts_with(u"en")) return ScriptFamily::en;
    return std::nullopt;
}

SpellCheckerFactory* SpellCheckEngine::factoryForUse_() {
    if (!factoryTried_) {
        // Set before the attempt, so a maker that throws or returns null is not run again on later
        // calls.
        factoryTried_ = true;
        try {
            if (makeFactory_) factory_ = makeFactory_();
        } catch (const std::exception&) {
            factory_ = nullptr;
        }
    }
    return factory_.get();
}

std::shared_ptr<SpellChecker> SpellCheckEngine::checkerFor_(const std::u16string& tag) {
    auto found = checkers_.find(tag);
    // A stored null counts as found and is returned as it is.
    if (found != checkers_.end()) return found->second;
    std::shared_ptr<SpellChecker> checker;
    try {
        if (factory_->isSupported(tag)) checker = factory_->createSpellChecker(tag);
    } catch (const std::exception&) {
        checker = nullptr;
    }
    // Null is cached too, so an unsupported tag or a failed creation is not retried.
    checkers_.emplace(tag, checker);
    return checker;
}

std::vector<MisspeltRange> SpellCheckEngine::check(std::u16string_view text, std::u16string_view language) {
    if (text.empty() || !factoryForUse_()) return {};
    struct Candidate {
        std::u16string tag;
        std::optional<ScriptFamily> family;
    };
    // The order is the priority, since the first range stored for a start is kept. The last entry
    // may have no family, and then its checker may report words of any script.
    const Candidate candidates[] = {{kRuTag, ScriptFamily::ru},
                                    {kEnTag, ScriptFamily::en},
                                    {std::u16string(language), familyOfTag(language)}};
    std::vector<std::u16string> used;
    // Two tags may share one checker (one dictionary for "ru" and "ru-RU"): it would only
    // report the same errors again, so it runs once per family.
    std::vector<std::pair<const SpellChecker*, std::optional<ScriptFamily>>> ran;
    std::map<std::int32_t, std::int32_t> byStart;  // start -> end; the first checker wins
    for (const Candidate& candidate : candidates) {
        if (candidate.tag.empty() || std::find(used.begin(), used.end(), candidate.tag) != used.end())
            continue;
        used.push_back(candidate.tag);
        auto checker = checkerFor_(candidate.tag);
        if (!checker) continue;
        // The family is part of the key because it changes the filter below: the same checker
        // under a tag without a family can report words that its first run dropped.
        const std::pair<const SpellChecker*, std::optional<ScriptFamily>> run{checker.get(),
                                                                              candidate.family};
        if (std::find(ran.begin(), ran.end(), run) != ran.end()) continue;
        ran.push_back(run);
        std::vector<SpellingError> errors;
        try {
            errors = checker->check(text);
        } catch (const std::exception&) {
            continue;  // a failing checker adds nothing; earlier results stay
        }
        for (const SpellingError& error : errors) {
            // Written as a subtraction because start + length could wrap; testing start first
            // keeps the subtraction from going below zero. In a text of 6 units, start 2 with
            // length 5 is dropped, as 5 > 4.
            if (error.length == 0 || error.start >= text.size() || error.length > text.size() - error.start)
                continue;
            auto wordFamily = familyOfText(text.substr(error.start, error.length));
            // Drops a word only when both families are known and differ, so a word such as "123"
            // is accepted from any checker.
            if (candidate.family && wordFamily && *candidate.family != *wordFamily) continue;
            byStart.emplace(static_cast<std::int32_t>(error.start),
                            static_cast<std::int32_t>(error.start + error.length));
        }
    }
    std::vector<MisspeltRange> ranges;
    ranges.reserve(byStart.size());
    for (auto [start, end] : byStart) ranges.push_back({start, end});
    return ranges;
}

std::vector<std::u16string> SpellCheckEngine::suggest(std::u16string_view text, std::int64_t start,
                                                      std::int64_t end, std::u16string_view language) {
    // The factory comes last, so a bad range does not create it. Past this line end is positive,
    // so the cast to unsigned below keeps its value.
    if (text.empty() || start < 0 || start >= end || !factoryForUse_()) return {};
    if (static_cast<std::uint64_t>(end) > text.size()) return {};
    const std::u16string word(
        text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));

    // Tags in the order they are tried: the word's own script, the caller's language, then both
    // defaults. An English word with language "ru" gives en-US, ru, ru-RU.
    std::vector<std::u16string> tags;
    auto family = familyOfText(word);
    if (family == ScriptFamily::ru) addUnique(tags, kRuTag);
    if (family == ScriptFamily::en) addUnique(tags, kEnTag);
    addUnique(tags, std::u16string(language));
    addUnique(tags, kRuTag);
    addUnique(tags, kEnTag);

    std::vector<std::u16string> result;
    std::vector<const SpellChecker*> ran;  // a checker shared by two tags has nothing new to say
    for (const std::u16string& tag : tags) {
        if (!result.empty()) break;
        auto checker = checkerFor_(tag);
        if (!checker || std::find(ran.begin(), ran.end(), checker.get()) != ran.end()) continue;
        ran.push_back(checker.get());
        try {
            // The word is checked again on its own so that a replacement the checker is sure of
            // ranks ahead of its ordinary suggestions.
            auto errors = checker->check(word);
            if (!errors.empty() && errors.front().action == CorrectiveAction::replace)
                addSuggestion(result, errors.front().replacement);
            for (std::u16string& suggestion : checker->suggest(word)) {
                if (result.size() >= kMaxSuggestions) break;
                addSuggestion(result, std::move(suggestion));
            }
        } catch (const std::exception&) {
            continue;  // what this checker added before failing stays
        }
    }
    return result;
}

}  // namespace vantor
