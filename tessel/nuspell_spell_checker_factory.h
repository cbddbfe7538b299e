#pragma once
// Spell checking with Nuspell and Hunspell-format dictionaries (the Linux backend).

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "tessel/spell_checker.h"

namespace vantor {

class NuspellSpellCheckerFactory final : public SpellCheckerFactory {
public:
    // Dictionaries are looked up in these folders, in order.
    explicit NuspellSpellCheckerFactory(std::vector<std::filesystem::path> dictionaryDirs);

    bool isSupported(std::u16string_view languageTag) override;
    std::shared_ptr<SpellChecker> createSpellChecker(std::u16string_view languageTag) override;

    // The dictionary name for a language tag: "ru", "ru-RU", "ru_RU" give "ru_RU", "en..." gives
    // "en_US"; another "xx-YY" gives "xx_YY". Empty for a tag that cannot name a dictionary.
    static std::string dictionaryName(std::u16string_view languageTag);

    static std::vector<std::filesystem::path> defaultDictionaryDirs();

private:
    std::filesystem::path affPath_(std::u16string_view languageTag) const;

    std::vector<std::filesystem::path> dirs_;
    std::map<std::filesystem::path, std::shared_ptr<SpellChecker>> checkers_;  // by dictionary file
};

}  // namespace vantor
