#pragma once
// A simulated desktop served by the shared host channels, with app's end of both channels:
// every event on "vantor/key_events" is collected, automation calls are made and answered on
// the same virtual clock.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/common/host_channels.h"
#include "host/sim/sim_desktop.h"
#include "host/sim/sim_faults.h"
#include "runtime/event_channel.h"
#include "runtime/manual_loop.h"
#include "runtime/messenger.h"
#include "runtime/method_channel.h"
#include "runtime/spawn.h"

namespace vantor::testing {

struct CallResult {
    bool done = false;
    runtime::Value value;
    std::string error;  // "not_implemented" or the error's code
};

class SimHarness {
public:
    explicit SimHarness(HostConfig config = {}, std::vector<SimLayout> layouts = SimDesktop::defaultLayouts())
        : desktop(loop, std::move(layouts)), host(link.host(), desktop.backend(), config) {
        desktop.attachHook(&host.hook());
        host.setCallFilter(faults.filter());
        desktop.openWindow(SimWindow{});
        listen();
    }

    void listen() {
        runtime::EventCallbacks callbacks;
        callbacks.onEvent = [this](const runtime::Value& event) { events.push_back(event); };
        subscription = keyEvents.listen(std::move(callbacks));
        loop.runUntilIdle();
    }

    std::shared_ptr<CallResult> call(std::string method, runtime::Value args = {}) {
        auto result = std::make_shared<CallResult>();
        runtime::spawn(loop, invoke(automation, std::move(method), std::move(args), result));
        return result;
    }

    // Calls and runs the loop until the answer is there (at most `limitMs` of virtual time).
    runtime::Value callNow(std::string method, runtime::Value args = {}, std::int64_t limitMs = 5000) {
        auto result = call(std::move(method), std::move(args));
        for (std::int64_t t = 0; !result->done && t < limitMs; ++t) loop.advance(1);
        loop.runUntilIdle();
        return result->value;
    }

    // The "type" entries of the events so far, then forgets them.
    std::vector<std::string> takeTypes() {
        std::vector<std::string> types;
        for (const auto& e : events) types.push_back(e.stringEntry("type"));
        events.clear();
        return types;
    }

    std::vector<runtime::Value> keyDowns() const {
        std::vector<runtime::Value> downs;
        for (const auto& e : events)
            if (e.stringEntry("type") == "keyDown") downs.push_back(e);
        return downs;
    }

    // The characters of the reported key-downs, joined.
    std::string reportedChars() const {
        std::string chars;
        for (const auto& e : keyDowns()) chars += e.stringEntry("chars");
        return chars;
    }

    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link{loop};
    SimDesktop desktop;
    HostChannels host;
    SimFaults faults{loop};
    runtime::MethodChannel automation{link.app(), "vantor/automation"};
    runtime::EventChannel keyEvents{link.app(), "vantor/key_events"};
    std::vector<runtime::Value> events;
    std::unique_ptr<runtime::EventSubscription> subscription;

private:
    static runtime::Task<void> invoke(runtime::MethodChannel& channel, std::string method,
                                      runtime::Value args, std::shared_ptr<CallResult> result) {
        try {
            runtime::Task<runtime::Value> reply = channel.invoke(std::move(method), std::move(args));
            result->value = co_await std::move(reply);
        } catch (const runtime::PlatformError& error) {
            result->error = error.code();
        } catch (const runtime::NotImplementedError&) {
            result->error = "not_implemented";
        }
        result->done = true;
    }
};

inline runtime::Value args(runtime::Value::Map map) {
    return runtime::Value(std::move(map));
}

}  // namespace vantor::testing
