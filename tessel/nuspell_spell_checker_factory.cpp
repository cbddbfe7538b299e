/*
 * Finds a Hunspell dictionary for a language tag and checks text against it with Nuspell.
 * createSpellChecker turns the tag into a dictionary name, the name into an .aff path, and the
 * path into a checker. Checkers are cached per factory and loaded dictionaries per process, both
 * by that path, and both caches keep failures as null. Text is UTF-16 outside and UTF-8 towards
 * Nuspell, while reported ranges stay in UTF-16 units.
 */
#include "tessel/nuspell_spell_checker_factory.h"

#include <map>
#include <mutex>
#include <nuspell/dictionary.hxx>
#include <system_error>

#include "runtime/utf.h"
#include "tessel/word_segments.h"

namespace vantor {
namespace {

using DictionaryPtr = std::shared_ptr<const nuspell::Dictionary>;

// Loading a dictionary takes a noticeable time, so each file is loaded at most once per process
// and kept; a failed load is remembered too and not retried.
DictionaryPtr loadDictionaryOnce(const std::filesystem::path& affPath) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, DictionaryPtr> loaded;
    // Held during the load as well, so two threads asking for the same file cannot both load it; a
    // request for another file waits too.
    std::lock_guard lock(mutex);
    auto found = loaded.find(affPath);
    if (found != loaded.end()) return found->second;
    DictionaryPtr dictionary;
    try {
        auto fresh = std::make_shared<nuspell::Dictionary>();
        fresh->load_aff_dic(affPath);
        dictionary = std::move(fresh);
    } catch (const std::exception&) {
        // A dictionary that cannot be loaded becomes null rather than an exception for the caller.
        dictionary = nullptr;
    }
    loaded.emplace(affPath, dictionary);
    return dictionary;
}

class NuspellSpellChecker final : public SpellChecker {
public:
    // The dictionary must not be null, since check() and suggest() dereference it untested;
    // createSpellChecker builds a checker only after a successful load.
    explicit NuspellSpellChecker(DictionaryPtr dictionary) : dictionary_(std::move(dictionary)) {}

    std::vector<SpellingError> check(std::u16string_view text) override {
        std::vector<SpellingError> errors;
        for (WordSegment word : wordSegments(text)) {
            // Only the word's slice is converted, so word.start and word.length still refer to the
            // original text and go into the error unchanged. Corrections are not looked up here;
            // suggest() does that for one word.
            if (dictionary_->spell(runtime::utf16ToUtf8(text.substr(word.start, word.length)))) continue;
            errors.push_back({word.start, word.length, CorrectiveAction::getSuggestions, {}});
        }
        return errors;
    }

    std::vector<std::u16string> suggest(std::u16string_view word) override {
        std::vector<std::string> found;
        dictionary_->suggest(runtime::utf16ToUtf8(word), found);
        std::vector<std::u16string> suggestions;
        suggestions.reserve(found.size());
        // Lossy conversion keeps a suggestion with ill-formed bytes, with U+FFFD in their place,
        // instead of failing the whole list.
        for (const std::string& s : found) suggestions.push_back(runtime::utf8ToUtf16Lossy(s));
        return suggestions;
    }

private:
    DictionaryPtr dictionary_;
};

bool isAsciiAlpha(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

char asciiLower(char16_t c) {
    return static_cast<char>(c >= u'A' && c <= u'Z' ? c + 32 : c);
}
char asciiUpper(char16_t c) {
    return static_cast<char>(c >= u'a' && c <= u'z' ? c - 32 : c);
}

}  // namespace

NuspellSpellCheckerFactory::NuspellSpellCheckerFactory(std::vector<std::filesystem::path> dictionaryDirs)
    : dirs_(std::move(dictionaryDirs)) {}

std::vector<std::filesystem::path> NuspellSpellCheckerFactory::defaultDictionaryDirs() {
    return {"/usr/share/hunspell"};
}

std::string NuspellSpellCheckerFactory::dictionaryName(std::u16string_view tag) {
    // Only plain "ll" or "ll-RR" / "ll_RR" tags of ASCII letters can name a file: anything else
    // (dots, slashes) is refused so a tag never steers the lookup outside the folders.
    if (tag.size() < 2 || !isAsciiAlpha(tag[0]) || !isAsciiAlpha(tag[1])) return {};
    std::string language{asciiLower(tag[0]), asciiLower(tag[1])};
    // Refuses three-letter languages: "rus" has a letter where the separator must be.
    if (tag.size() > 2 && tag[2] != u'-' && tag[2] != u'_') return {};
    // Russian and English return before the region is looked at, so "en-GB" also gives "en_US".
    if (language == "ru") return "ru_RU";
    if (language == "en") return "en_US";
    // Other languages need a two-letter region: "de" alone gives nothing, while "de-at" gives
    // "de_AT".
    if (tag.size() != 5 || !isAsciiAlpha(tag[3]) || !isAsciiAlpha(tag[4])) return {};
    return language + "_" + std::string{asciiUpper(tag[3]), asciiUpper(tag[4])};
}

std::filesystem::path NuspellSpellCheckerFactory::affPath_(std::u16string_view tag) const {
    std::string name = dictionaryName(tag);
    if (name.empty()) return {};
    for (const auto& dir : dirs_) {
        // With an error code, a missing or unreadable folder counts as having no dictionary and
        // the search moves on, where the other overload would throw.
        std::error_code ec;
        auto aff = dir / (name + ".aff");
        auto dic = dir / (name + ".dic");
        // Both files must be in the same folder; the first folder that has the pair wins.
        if (std::filesystem::is_regular_file(aff, ec) && std::filesystem::is_regular_file(dic, ec))
            return aff;
    }
    return {};
}

bool NuspellSpellCheckerFactory::isSupported(std::u16string_view tag) {
    // Looks only for the files and loads nothing, so createSpellChecker can still return null for
    // a supported tag if the dictionary fails to load.
    return !affPath_(tag).empty();
}

std::shared_ptr<SpellChecker> NuspellSpellCheckerFactory::createSpellChecker(std::u16string_view tag) {
    auto aff = affPath_(tag);
    // A missing dictionary is not cached, so one installed later is found by the next call.
    if (aff.empty()) return nullptr;
    // Tags naming the same dictionary ("ru", "ru-RU") share one checker.
    if (auto found = checkers_.find(aff); found != checkers_.end()) return found->second;
    DictionaryPtr dictionary = loadDictionaryOnce(aff);
    std::shared_ptr<SpellChecker> checker;
    if (dictionary) checker = std::make_shared<NuspellSpellChecker>(std::move(dictionary));
    // Stores a null checker after a failed load too, so later calls for this path return null from
    // the cache.
    checkers_.emplace(aff, checker);
    return checker;
}

}  // namespace vantor
