#pragma once
// The fixer's narrow view of spell checking: one word, one language, an answer within 400 ms or
// none.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app_spell_kit/app_spell_check_service.h"
#include "runtime/task.h"

namespace vantor {

struct SpellQueryResult {
    bool misspelled = false;
    std::vector<std::u16string> suggestions;

    bool operator==(const SpellQueryResult&) const = default;
};

class SystemSpellBackend {
public:
    static constexpr std::int64_t kTimeoutMs = 400;
    static constexpr std::int64_t kWarmUpTimeoutMs = 10'000;

    explicit SystemSpellBackend(AppSpellCheckService& service) : service_(service) {}

    // Nothing when the spell checker could not answer (in time).
    runtime::Task<std::optional<SpellQueryResult>> query(std::u16string word, std::string language);

    // Checks a sample misspelt word in each language once, so that the system spell checker
    // is loaded before the first real word.
    runtime::Task<void> warmUp(std::vector<std::string> languages);

    // "привте" for "ru", "becuase" for "en", "wrod" for anything else.
    static std::u16string warmUpSample(const std::string& language);

private:
    runtime::Task<std::optional<SpellQueryResult>> innerQuery_(std::u16string word, std::string language);

    AppSpellCheckService& service_;
};

}  // namespace vantor
