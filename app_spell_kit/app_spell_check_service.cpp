#include "app_spell_kit/app_spell_check_service.h"

#include <deque>

#include "app_spell_kit/spell_text_window.h"
#include "runtime/debug_print.h"
#include "runtime/method_channel.h"
#include "runtime/spawn.h"
#include "runtime/utf.h"

namespace vantor {

using CheckResult = AppSpellCheckService::CheckResult;
using runtime::Task;

struct AppSpellCheckService::State {
    explicit State(runtime::Messenger& m) : messenger(m), channel(m, std::string(kChannelName)) {}

    struct Job {
        std::string language;
        std::u16string text;
        SharedResult<CheckResult> result;
    };
    struct Base {
        std::string language;
        std::vector<SpellSpan> spans;
        std::u16string text;
    };
    using CacheList = std::list<std::pair<std::u16string, std::vector<std::u16string>>>;

    runtime::Messenger& messenger;
    runtime::MethodChannel channel;
    std::optional<std::u16string> lastKey;
    std::optional<SharedResult<CheckResult>> lastResult;
    CacheList cache;  // least recently used first
    std::map<std::u16string, CacheList::iterator> cacheIndex;
    std::optional<Base> base;
    std::deque<Job> queue;
    bool checking = false;
};

namespace {

using State = AppSpellCheckService::State;

std::u16string keyOf(const std::string& language, std::u16string_view text) {
    std::u16string key = runtime::utf8ToUtf16Lossy(language);
    key += u'\0';
    key += text;
    return key;
}

std::optional<std::int64_t> numberOf(const runtime::Value* value) {
    if (!value) return std::nullopt;
    if (auto integer = value->asInteger()) return integer;
    if (auto real = value->asDouble(); real && *real > -9e18 && *real < 9e18)
        return static_cast<std::int64_t>(*real);
    return std::nullopt;
}

Task<CheckResult> checkViaChannel(std::shared_ptr<State> state, std::string language, std::u16string chunk) {
    runtime::Value::Map arguments;
    arguments["text"] = runtime::Value(runtime::utf16ToUtf8(chunk));
    arguments["language"] = runtime::Value(language);
    runtime::Value request(std::move(arguments));
    runtime::Value reply;
    try {
        reply = co_await state->channel.invoke("check", std::move(request));
    } catch (const runtime::PlatformError& e) {
        runtime::debugPrint("[AppSpellCheck] native PlatformException: " + e.code() + " " + e.message());
        co_return std::nullopt;
    } catch (const std::exception& e) {
        runtime::debugPrint(std::string("[AppSpellCheck] native channel error: ") + e.what());
        co_return std::nullopt;
    }
    std::vector<SpellSpan> spans;
    if (const runtime::Value::List* list = reply.asList()) {
        const auto length = static_cast<std::int64_t>(chunk.size());
        for (const runtime::Value& element : *list) {
            if (!element.asMap()) continue;
            auto start = numberOf(element.find("start"));
            auto end = numberOf(element.find("end"));
            // A span must lie inside the text; a negative start would point before it.
            if (!start || !end || *start < 0 || *start >= *end || *end > length) continue;
            spans.push_back({*start, *end, {}});
        }
    }
    co_return spans;
}

Task<CheckResult> checkRange(std::shared_ptr<State> state, std::string language, std::u16string text,
                             std::size_t from, std::size_t to) {
    std::vector<SpellSpan> spans;
    for (TextChunk chunk : SpellTextWindow::chunks(text, from, to)) {
        std::u16string piece = text.substr(chunk.start, chunk.end - chunk.start);
        CheckResult found = co_await checkViaChannel(state, language, std::move(piece));
        if (!found) co_return std::nullopt;
        for (SpellSpan& span : *found) {
            span.start += static_cast<std::int64_t>(chunk.start);
            span.end += static_cast<std::int64_t>(chunk.start);
            spans.push_back(std::move(span));
        }
    }
    co_return spans;
}

Task<CheckResult> checkAgainstBase(std::shared_ptr<State> state, std::string language, std::u16string text) {
    CheckResult result;
    if (!state->base || state->base->language != language ||
        text.size() < AppSpellCheckService::kIncrementalMinLength) {
        result = co_await checkRange(state, language, text, 0, text.size());
    } else {
        const State::Base base = *state->base;
        const ChangedWindow window = SpellTextWindow::changedWindow(base.text, text);
        CheckResult fresh = co_await checkRange(state, language, text, window.start, window.newEnd);
        if (fresh) {
            const auto start = static_cast<std::int64_t>(window.start);
            const auto oldEnd = static_cast<std::int64_t>(window.oldEnd);
            const auto shift = static_cast<std::int64_t>(window.newEnd) - oldEnd;
            std::vector<SpellSpan> merged;
            for (const SpellSpan& span : base.spans)
                if (span.end <= start) merged.push_back(span);
            for (SpellSpan& span : *fresh) merged.push_back(std::move(span));
            for (const SpellSpan& span : base.spans)
                if (span.start >= oldEnd)
                    merged.push_back({span.start + shift, span.end + shift, span.suggestions});
            result = std::move(merged);
        }
    }
    if (result) state->base = State::Base{language, *result, text};
    co_return result;
}

void startNextCheck(const std::shared_ptr<State>& state);

Task<void> runCheck(std::shared_ptr<State> state, State::Job job) {
    CheckResult result;
    try {
        result = co_await checkAgainstBase(state, job.language, job.text);
    } catch (const std::exception&) {
        result = std::nullopt;  // the queue goes on whatever happened to this check
    }
    job.result.set(std::move(result));
    state->checking = false;
    startNextCheck(state);
}

void startNextCheck(const std::shared_ptr<State>& state) {
    if (state->checking || state->queue.empty()) return;
    state->checking = true;
    State::Job job = std::move(state->queue.front());
    state->queue.pop_front();
    runtime::spawn(state->messenger.loop(), runCheck(state, std::move(job)));
}

Task<std::vector<std::u16string>> suggest(std::shared_ptr<State> state, std::string language,
                                          std::u16string text, SpellRange range) {
    const auto length = static_cast<std::int64_t>(text.size());
    if (range.start < 0 || range.end < 0 || range.start == range.end || range.end > length ||
        range.start > length)
        co_return std::vector<std::u16string>{};
    if (range.start > range.end) co_return std::vector<std::u16string>{};
    const std::u16string key =
        keyOf(language, std::u16string_view(text).substr(static_cast<std::size_t>(range.start),
                                                         static_cast<std::size_t>(range.end - range.start)));
    if (auto hit = state->cacheIndex.find(key); hit != state->cacheIndex.end()) {
        state->cache.splice(state->cache.end(), state->cache, hit->second);  // now the most recent
        co_return hit->second->second;
    }

    runtime::Value::Map arguments;
    arguments["text"] = runtime::Value(runtime::utf16ToUtf8(text));
    arguments["start"] = runtime::Value(range.start);
    arguments["end"] = runtime::Value(range.end);
    arguments["language"] = runtime::Value(language);
    runtime::Value request(std::move(arguments));
    runtime::Value reply;
    try {
        reply = co_await state->channel.invoke("suggest", std::move(request));
    } catch (const std::exception& e) {
        runtime::debugPrint(std::string("[AppSpellCheck] native suggest error: ") + e.what());
        co_return std::vector<std::u16string>{};
    }
    std::vector<std::u16string> suggestions;
    if (const runtime::Value::List* list = reply.asList()) {
        for (const runtime::Value& element : *list) {
            const std::string* s = element.asString();
            if (s && !s->empty()) suggestions.push_back(runtime::utf8ToUtf16Lossy(*s));
        }
    }
    // Another request for the same word may have finished meanwhile.
    if (auto again = state->cacheIndex.find(key); again != state->cacheIndex.end()) {
        state->cache.erase(again->second);
        state->cacheIndex.erase(again);
    }
    state->cache.emplace_back(key, suggestions);
    state->cacheIndex[key] = std::prev(state->cache.end());
    if (state->cache.size() > AppSpellCheckService::kCacheSize) {
        state->cacheIndex.erase(state->cache.front().first);
        state->cache.pop_front();
    }
    co_return suggestions;
}

}  // namespace

AppSpellCheckService::AppSpellCheckService(runtime::Messenger& messenger)
    : state_(std::make_shared<State>(messenger)) {}

AppSpellCheckService::~AppSpellCheckService() = default;

SharedResult<CheckResult> AppSpellCheckService::fetchSpellCheckSuggestions(const std::string& language,
                                                                           std::u16string text) {
    runtime::EventLoop& loop = state_->messenger.loop();
    if (text.empty()) return SharedResult<CheckResult>::ready(loop, std::vector<SpellSpan>{});
    std::u16string key = keyOf(language, text);
    if (state_->lastKey == key && state_->lastResult) return *state_->lastResult;
    SharedResult<CheckResult> result(loop);
    state_->lastKey = std::move(key);
    state_->lastResult = result;
    state_->queue.push_back({language, std::move(text), result});
    startNextCheck(state_);
    return result;
}

Task<std::vector<std::u16string>> AppSpellCheckService::suggestionsFor(std::string language,
                                                                       std::u16string text,
                                                                       SpellRange range) {
    return suggest(state_, std::move(language), std::move(text), range);
}

}  // namespace vantor
