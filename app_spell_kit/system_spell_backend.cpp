#include "app_spell_kit/system_spell_backend.h"

#include "runtime/debug_print.h"

namespace vantor {

using runtime::Task;

std::u16string SystemSpellBackend::warmUpSample(const std::string& language) {
    if (language == "ru") return u"привте";
    if (language == "en") return u"becuase";
    return u"wrod";
}

Task<std::optional<SpellQueryResult>> SystemSpellBackend::innerQuery_(std::u16string word,
                                                                      std::string language) {
    AppSpellCheckService::CheckResult spans = co_await service_.fetchSpellCheckSuggestions(language, word);
    if (!spans) co_return std::nullopt;
    if (spans->empty()) co_return SpellQueryResult{false, {}};
    SpellRange whole{0, static_cast<std::int64_t>(word.size())};
    std::vector<std::u16string> suggestions = co_await service_.suggestionsFor(language, word, whole);
    co_return SpellQueryResult{true, std::move(suggestions)};
}

Task<std::optional<SpellQueryResult>> SystemSpellBackend::query(std::u16string word, std::string language) {
    if (word.empty()) co_return std::nullopt;
    try {
        co_return co_await runtime::withTimeout(innerQuery_(std::move(word), language), kTimeoutMs);
    } catch (const runtime::TimeoutError&) {
        runtime::debugPrint("[Spell] timeout " + std::to_string(kTimeoutMs) + " ms (" + language + ")");
    } catch (const std::exception& e) {
        runtime::debugPrint(std::string("[Spell] query failed: ") + e.what());
    }
    co_return std::nullopt;
}

Task<void> SystemSpellBackend::warmUp(std::vector<std::string> languages) {
    runtime::EventLoop& loop = co_await runtime::currentLoop();
    for (const std::string& language : languages) {
        const std::int64_t started = loop.nowMs();
        bool available = false;
        try {
            auto answer = co_await runtime::withTimeout(innerQuery_(warmUpSample(language), language),
                                                        kWarmUpTimeoutMs);
            available = answer.has_value();
        } catch (const std::exception& e) {
            runtime::debugPrint("[Spell] warm-up " + language + " failed: " + e.what());
        }
        runtime::debugPrint("[Spell] warm-up " + language + ": " + (available ? "ok" : "unavailable") + " " +
                            std::to_string(loop.nowMs() - started) + " ms");
    }
}

}  // namespace vantor
