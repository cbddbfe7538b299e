#pragma once
// A stand-in for the spell-check plug-in on the host side of a messenger, for tests where the
// timing or the failures of the plug-in matter. It answers like the real one: "check" gives
// {start, end} maps of the misspelt words it was told about, "suggest" the corrections it was
// given; it can be slowed down or made to fail.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/method_channel.h"
#include "runtime/task.h"
#include "runtime/utf.h"

namespace vantor::testing {

class FakeSpellPlugin {
public:
    struct Call {
        std::string method;
        std::string text;  // UTF-8 as sent
        std::int64_t atMs;
    };

    explicit FakeSpellPlugin(runtime::Messenger& host) : channel_(host, "app_spell_kit/spell_check") {
        channel_.setMethodCallHandler(
            [this](runtime::MethodCall call) { return serve(this, std::move(call)); });
    }
    ~FakeSpellPlugin() { channel_.setMethodCallHandler({}); }

    std::set<std::u16string> misspelt;
    std::map<std::u16string, std::vector<std::string>> suggestions;
    std::int64_t delayMs = 0;
    bool failWithPlatformError = false;
    // When set, "check" answers this instead of the spans it finds.
    std::optional<runtime::Value> checkReply;
    std::vector<Call> calls;

    std::size_t callsOf(const std::string& method) const {
        std::size_t n = 0;
        for (const Call& c : calls) n += c.method == method;
        return n;
    }

private:
    static runtime::Task<runtime::Value> serve(FakeSpellPlugin* self, runtime::MethodCall call) {
        runtime::EventLoop& loop = co_await runtime::currentLoop();
        const std::string text = call.arguments.stringEntry("text");
        self->calls.push_back({call.method, text, loop.nowMs()});
        if (self->delayMs > 0) co_await runtime::sleepFor(loop, self->delayMs);
        if (self->failWithPlatformError) throw runtime::PlatformError("spell_failed", "checker crashed");
        const std::u16string utf16 = runtime::utf8ToUtf16Lossy(text);
        if (call.method == "check") {
            if (self->checkReply) co_return *self->checkReply;
            runtime::Value::List spans;
            std::size_t start = 0;
            while (start < utf16.size()) {
                std::size_t end = utf16.find_first_of(u" \t\n\r\u00A0", start);
                if (end == std::u16string::npos) end = utf16.size();
                if (end > start && self->misspelt.count(utf16.substr(start, end - start)))
                    spans.emplace_back(runtime::Value::Map{{"start", static_cast<std::int32_t>(start)},
                                                           {"end", static_cast<std::int32_t>(end)}});
                start = end + 1;
            }
            co_return runtime::Value(std::move(spans));
        }
        if (call.method == "suggest") {
            auto start = static_cast<std::size_t>(call.arguments.int64Entry("start"));
            auto end = static_cast<std::size_t>(call.arguments.int64Entry("end"));
            runtime::Value::List list;
            auto found = self->suggestions.find(utf16.substr(start, end - start));
            if (found != self->suggestions.end())
                for (const std::string& s : found->second) list.emplace_back(s);
            co_return runtime::Value(std::move(list));
        }
        throw runtime::NotImplementedError("app_spell_kit/spell_check", call.method);
    }

    runtime::MethodChannel channel_;
};

}  // namespace vantor::testing
