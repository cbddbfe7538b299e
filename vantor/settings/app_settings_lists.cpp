// The user's lists: word lists, replacements and excluded apps. List contents are the user's
// own words: only counts may ever be printed.
#include <algorithm>

#include "runtime/utf.h"
#include "vantor/settings/app_settings.h"
#include "vantor/settings/settings_keys.h"

namespace vantor {

namespace keys = settings_keys;

std::optional<std::vector<std::u16string>> AppSettings::readStrings_(std::string_view key) const {
    const std::optional<std::vector<std::string>> stored = store_->getStringList(key);
    if (!stored) return std::nullopt;
    std::vector<std::u16string> result;
    result.reserve(stored->size());
    for (const std::string& element : *stored) result.push_back(runtime::utf8ToUtf16Lossy(element));
    return result;
}

void AppSettings::loadWordLists_() {
    for (auto [list, key] :
         {std::pair{&undoneWords_, keys::kUndoneWords}, std::pair{&allowedWords_, keys::kAllowedWords}}) {
        WordList words = readStrings_(key).value_or(WordList{});
        const std::size_t before = words.size();
        std::erase(words, std::u16string());
        const bool cleaned = words.size() != before;
        list->replace(std::move(words));
        if (cleaned) persistStrings_(key, list->value());
    }
}

void AppSettings::loadPairLists_() {
    // Malformed elements are dropped in memory only: the stored list is left as it is.
    replacements_.replace(ReplacementListRules::decode(
        readStrings_(keys::kReplacements).value_or(std::vector<std::u16string>{})));
    excludedApps_.replace(ExcludedAppListRules::decode(
        readStrings_(keys::kExcludedApps).value_or(std::vector<std::u16string>{})));
}

// -- word lists --

void AppSettings::storeWords_(runtime::Observable<WordList>& list, std::string_view key, WordList words) {
    list.replace(std::move(words));
    persistStrings_(key, list.value());
}

void AppSettings::clearWords_(runtime::Observable<WordList>& list, std::string_view key) {
    if (list.value().empty()) return;
    list.replace({});
    remove_(key);
}

void AppSettings::addAllowedWord(std::u16string_view word) {
    std::optional<WordList> added = WordListRules::added(allowedWords_.value(), word);
    if (!added) return;
    removeUndoneWord(word);
    storeWords_(allowedWords_, keys::kAllowedWords, std::move(*added));
}

void AppSettings::addUndoneWord(std::u16string_view word) {
    std::optional<WordList> added = WordListRules::added(undoneWords_.value(), word);
    if (!added) return;
    removeAllowedWord(word);
    storeWords_(undoneWords_, keys::kUndoneWords, std::move(*added));
}

void AppSettings::removeAllowedWord(std::u16string_view word) {
    if (auto removed = WordListRules::removed(allowedWords_.value(), word)) {
        storeWords_(allowedWords_, keys::kAllowedWords, std::move(*removed));
    }
}

void AppSettings::removeUndoneWord(std::u16string_view word) {
    if (auto removed = WordListRules::removed(undoneWords_.value(), word)) {
        storeWords_(undoneWords_, keys::kUndoneWords, std::move(*removed));
    }
}

void AppSettings::clearAllowedWords() {
    clearWords_(allowedWords_, keys::kAllowedWords);
}
void AppSettings::clearUndoneWords() {
    clearWords_(undoneWords_, keys::kUndoneWords);
}

void AppSettings::importAllowedWords(const WordList& words) {
    storeWords_(allowedWords_, keys::kAllowedWords, WordListRules::merged(allowedWords_.value(), words));
}

void AppSettings::importUndoneWords(const WordList& words) {
    storeWords_(undoneWords_, keys::kUndoneWords, WordListRules::merged(undoneWords_.value(), words));
}

// -- replacements --

void AppSettings::storeReplacements_(ReplacementList list) {
    replacements_.replace(std::move(list));
    persistStrings_(keys::kReplacements, ReplacementListRules::encode(replacements_.value()));
}

void AppSettings::addReplacement(std::u16string_view abbreviation, std::u16string_view expansion) {
    if (auto list = ReplacementListRules::added(replacements_.value(), abbreviation, expansion)) {
        storeReplacements_(std::move(*list));
    }
}

void AppSettings::updateReplacement(std::u16string_view oldAbbreviation, std::u16string_view newAbbreviation,
                                    std::u16string_view expansion) {
    if (auto list = ReplacementListRules::updated(replacements_.value(), oldAbbreviation, newAbbreviation,
                                                  expansion)) {
        storeReplacements_(std::move(*list));
    }
}

void AppSettings::removeReplacement(std::u16string_view abbreviation) {
    if (auto list = ReplacementListRules::removed(replacements_.value(), abbreviation)) {
        storeReplacements_(std::move(*list));
    }
}

void AppSettings::clearReplacements() {
    if (replacements_.value().empty()) return;
    replacements_.replace({});
    remove_(keys::kReplacements);
}

void AppSettings::importReplacements(const ReplacementList& pairs) {
    storeReplacements_(ReplacementListRules::imported(replacements_.value(), pairs));
}

// -- excluded apps --

void AppSettings::storeExcludedApps_(ExcludedAppList list) {
    excludedApps_.replace(std::move(list));
    persistStrings_(keys::kExcludedApps, ExcludedAppListRules::encode(excludedApps_.value()));
}

void AppSettings::addExcludedApp(std::u16string_view appId, std::u16string_view displayName) {
    if (auto list = ExcludedAppListRules::added(excludedApps_.value(), appId, displayName)) {
        storeExcludedApps_(std::move(*list));
    }
}

void AppSettings::removeExcludedApp(std::u16string_view appId) {
    if (auto list = ExcludedAppListRules::removed(excludedApps_.value(), appId)) {
        storeExcludedApps_(std::move(*list));
    }
}

void AppSettings::clearExcludedApps() {
    if (excludedApps_.value().empty()) return;
    excludedApps_.replace({});
    remove_(keys::kExcludedApps);
}

bool AppSettings::isAppExcluded(std::u16string_view appId) const {
    return ExcludedAppListRules::contains(excludedApps_.value(), appId);
}

}  // namespace vantor
