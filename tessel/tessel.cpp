/*
 * Turns method calls on the spell-check channel into engine queries and packs the results into
 * value lists. A call passes from the channel's handler through the coroutine answer to handle,
 * which converts strings between UTF-8 and UTF-16 around the engine. The handler holds a bare
 * pointer to the plug-in, so the destructor removes it before the members go.
 */
#include "tessel/tessel.h"

#include "runtime/utf.h"

namespace vantor {
namespace {

// Missing or ill-typed integers read as -1.
std::int64_t integerEntry(const runtime::Value& arguments, std::string_view key) {
    // The -1 makes suggest answer an empty list: a missing start is negative, and a missing end is
    // below any valid start.
    const runtime::Value* value = arguments.find(key);
    if (!value) return -1;
    return value->asInteger().value_or(-1);
}

// The call is taken by value so that the coroutine frame owns it; the plug-in is merely pointed
// to.
runtime::Task<runtime::Value> answer(Tessel* tessel, runtime::MethodCall call) {
    co_return tessel->handle(call);
}

}  // namespace

Tessel::Tessel(runtime::Messenger& messenger, SpellCheckEngine::FactoryMaker makeFactory)
    : engine_(std::move(makeFactory)), channel_(messenger, std::string(kChannelName)) {
    // Installed in the body, when engine_ and channel_ both exist.
    channel_.setMethodCallHandler([this](runtime::MethodCall call) { return answer(this, std::move(call)); });
}

Tessel::~Tessel() {
    channel_.setMethodCallHandler({});
}

runtime::Value Tessel::handle(const runtime::MethodCall& call) {
    const runtime::Value& arguments = call.arguments;
    if (call.method == "check") {
        const std::u16string text = runtime::utf8ToUtf16Lossy(arguments.stringEntry("text"));
        const std::u16string language = runtime::utf8ToUtf16Lossy(arguments.stringEntry("language"));
        runtime::Value::List reply;
        for (MisspeltRange range : engine_.check(text, language)) {
            runtime::Value::Map span;
            // Offsets count UTF-16 units of the converted text, not UTF-8 bytes; end is exclusive.
            span["start"] = runtime::Value(range.start);
            span["end"] = runtime::Value(range.end);
            reply.emplace_back(std::move(span));
        }
        return runtime::Value(std::move(reply));
    }
    if (call.method == "suggest") {
        const std::u16string text = runtime::utf8ToUtf16Lossy(arguments.stringEntry("text"));
        const std::u16string language = runtime::utf8ToUtf16Lossy(arguments.stringEntry("language"));
        runtime::Value::List reply;
        for (const std::u16string& suggestion : engine_.suggest(text, integerEntry(arguments, "start"),
                                                                integerEntry(arguments, "end"), language))
            reply.emplace_back(runtime::utf16ToUtf8(suggestion));
        return runtime::Value(std::move(reply));
    }
    throw runtime::NotImplementedError(std::string(kChannelName), call.method);
}

}  // namespace vantor
