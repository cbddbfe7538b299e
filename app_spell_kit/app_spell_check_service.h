#pragma once
// The app's spell-check client over the channel "app_spell_kit/spell_check" (answered by the
// plug-in). Checks run one at a time in request order; a repeated request shares the answer of
// the previous identical one; a long text is re-checked only around what changed since the
// last check; suggestions are cached (the 128 most recently used words).

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_spell_kit/shared_result.h"
#include "app_spell_kit/spell_span.h"
#include "runtime/messenger.h"
#include "runtime/task.h"

namespace vantor {

class AppSpellCheckService {
public:
    static constexpr std::string_view kChannelName = "app_spell_kit/spell_check";
    static constexpr std::size_t kCacheSize = 128;
    static constexpr std::size_t kIncrementalMinLength = 256;

    // Nothing means that checking failed.
    using CheckResult = std::optional<std::vector<SpellSpan>>;

    explicit AppSpellCheckService(runtime::Messenger& messenger);
    ~AppSpellCheckService();
    AppSpellCheckService(const AppSpellCheckService&) = delete;
    AppSpellCheckService& operator=(const AppSpellCheckService&) = delete;

    // The misspelt ranges of `text` in the language ("ru", "en"). Await the result.
    SharedResult<CheckResult> fetchSpellCheckSuggestions(const std::string& language, std::u16string text);

    // Corrections for the stretch `range` of `text`; empty on a bad range or any failure.
    runtime::Task<std::vector<std::u16string>> suggestionsFor(std::string language, std::u16string text,
                                                              SpellRange range);

    struct State;  // shared with the checks under way, which may outlive the service

private:
    std::shared_ptr<State> state_;
};

}  // namespace vantor
