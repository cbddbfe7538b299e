// The user's lists: word lists, replacements and excluded apps. List contents are the user's
// own words: only counts may ever be printed.
#include <algorithm>

#include "runtime/utf.h"
#include "vantor/settings/app_settings.h"
#include "vantor/settings/settings_keys.h"

namespace vantor {

namespace keys = settings_keys;

std::optional<std::vector<std::u16string>> AppSettings::_readStrings(std::string_view key) const {
    const std::optional<std::vector<std::string>> stored = _store->getStringList(key);
    if (!stored) return std::nullopt;
    std::vector<std::u16string> result;
    result.reserve(stored->size());
    for (const std::string& element : *stored) result.push_back(runtime::utf8ToUtf16Lossy(element));
    return result;
}

void AppSettings::_loadWordLists() {
    for (auto [list, key] :
         {std::pair{&_undoneWords, keys::kUndoneWords}, std::pair{&_allowedWords, keys::kAllowedWords}}) {
        WordList words = _readStrings(key).value_or(WordList{});
        const std::size_t before = words.size();
        std::erase(words, std::u16string());
        const bool cleaned = words.size() != before;
        list->replace(std::move(words));
        if (cleaned) _persistStrings(key, list->value());
    }
}

void AppSettings::_loadPairLists() {
    // Malformed elements are dropped in memory only: the stored list is left as it is.
    _replacements.replace(ReplacementListRules::decode(
        _readStrings(keys::kReplacements).value_or(std::vector<std::u16string>{})));
    _excludedApps.replace(ExcludedAppListRules::decode(
        _readStrings(keys::kExcludedApps).value_or(std::vector<std::u16string>{})));
}

// -- word lists --

void AppSettings::_storeWords(Observable<WordList>& list, std::string_view key, WordList words) {
    list.replace(std::move(words));
    _persistStrings(key, list.value());
}

void AppSettings::_clearWords(Observable<WordList>& list, std::string_view key) {
    if (list.value().empty()) return;
    list.replace({});
    _remove(key);
}

void AppSettings::addAllowedWord(std::u16string_view word) {
    std::optional<WordList> added = WordListRules::added(_allowedWords.value(), word);
    if (!added) return;
    removeUndoneWord(word);
    _storeWords(_allowedWords, keys::kAllowedWords, std::move(*added));
}

void AppSettings::addUndoneWord(std::u16string_view word) {
    std::optional<WordList> added = WordListRules::added(_undoneWords.value(), word);
    if (!added) return;
    removeAllowedWord(word);
    _storeWords(_undoneWords, keys::kUndoneWords, std::move(*added));
}

void AppSettings::removeAllowedWord(std::u16string_view word) {
    if (auto removed = WordListRules::removed(_allowedWords.value(), word)) {
        _storeWords(_allowedWords, keys::kAllowedWords, std::move(*removed));
    }
}

void AppSettings::removeUndoneWord(std::u16string_view word) {
    if (auto removed = WordListRules::removed(_undoneWords.value(), word)) {
        _storeWords(_undoneWords, keys::kUndoneWords, std::move(*removed));
    }
}

void AppSettings::clearAllowedWords() {
    _clearWords(_allowedWords, keys::kAllowedWords);
}
void AppSettings::clearUndoneWords() {
    _clearWords(_undoneWords, keys::kUndoneWords);
}

void AppSettings::importAllowedWords(const WordList& words) {
    _storeWords(_allowedWords, keys::kAllowedWords, WordListRules::merged(_allowedWords.value(), words));
}

void AppSettings::importUndoneWords(const WordList& words) {
    _storeWords(_undoneWords, keys::kUndoneWords, WordListRules::merged(_undoneWords.value(), words));
}

// -- replacements --

void AppSettings::_storeReplacements(ReplacementList list) {
    _replacements.replace(std::move(list));
    _persistStrings(keys::kReplacements, ReplacementListRules::encode(_replacements.value()));
}

void AppSettings::addReplacement(std::u16string_view abbreviation, std::u16string_view expansion) {
    if (auto list = ReplacementListRules::added(_replacements.value(), abbreviation, expansion)) {
        _storeReplacements(std::move(*list));
    }
}

void AppSettings::updateReplacement(std::u16string_view oldAbbreviation, std::u16string_view newAbbreviation,
                                    std::u16string_view expansion) {
    if (auto list = ReplacementListRules::updated(_replacements.value(), oldAbbreviation, newAbbreviation,
                                                  expansion)) {
        _storeReplacements(std::move(*list));
    }
}

void AppSettings::removeReplacement(std::u16string_view abbreviation) {
    if (auto list = ReplacementListRules::removed(_replacements.value(), abbreviation)) {
        _storeReplacements(std::move(*list));
    }
}

void AppSettings::clearReplacements() {
    if (_replacements.value().empty()) return;
    _replacements.replace({});
    _remove(keys::kReplacements);
}

void AppSettings::importReplacements(const ReplacementList& pairs) {
    _storeReplacements(ReplacementListRules::imported(_replacements.value(), pairs));
}

// -- excluded apps --

void AppSettings::_storeExcludedApps(ExcludedAppList list) {
    _excludedApps.replace(std::move(list));
    _persistStrings(keys::kExcludedApps, ExcludedAppListRules::encode(_excludedApps.value()));
}

void AppSettings::addExcludedApp(std::u16string_view appId, std::u16string_view displayName) {
    if (auto list = ExcludedAppListRules::added(_excludedApps.value(), appId, displayName)) {
        _storeExcludedApps(std::move(*list));
    }
}

void AppSettings::removeExcludedApp(std::u16string_view appId) {
    if (auto list = ExcludedAppListRules::removed(_excludedApps.value(), appId)) {
        _storeExcludedApps(std::move(*list));
    }
}

void AppSettings::clearExcludedApps() {
    if (_excludedApps.value().empty()) return;
    _excludedApps.replace({});
    _remove(keys::kExcludedApps);
}

bool AppSettings::isAppExcluded(std::u16string_view appId) const {
    return ExcludedAppListRules::contains(_excludedApps.value(), appId);
}

}  // namespace vantor
