#pragma once
// The spell-check plug-in: answers "check" and "suggest" on the channel
// "app_spell_kit/spell_check". It never answers with an error: every failure inside it gives an
// empty list; an unknown method gets the not-implemented reply.

#include <string_view>

#include "runtime/messenger.h"
#include "runtime/method_channel.h"
#include "runtime/standard_codec.h"
#include "tessel/spell_check_engine.h"

namespace vantor {

class Tessel {
public:
    static constexpr std::string_view kChannelName = "app_spell_kit/spell_check";

    // Serves the channel on `messenger` until destroyed.
    explicit Tessel(runtime::Messenger& messenger,
                    SpellCheckEngine::FactoryMaker makeFactory = createSystemSpellCheckerFactory);
    ~Tessel();
    Tessel(const Tessel&) = delete;
    Tessel& operator=(const Tessel&) = delete;

    // The reply to one call; throws runtime::NotImplementedError for an unknown method.
    runtime::Value handle(const runtime::MethodCall& call);

private:
    SpellCheckEngine engine_;
    runtime::MethodChannel channel_;
};

}  // namespace vantor
