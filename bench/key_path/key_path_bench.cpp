// The cost of the key path between host and app: reading one event map, one typed key from
// the host's hook to app's handler, and one edit answered by the host.

#include <benchmark/benchmark.h>

#include "host/common/host_channels.h"
#include "host/sim/sim_desktop.h"
#include "runtime/manual_loop.h"
#include "runtime/messenger.h"
#include "runtime/spawn.h"
#include "vantor/core/key_events/key_event_stream.h"
#include "vantor/services/automation/automation.h"

namespace {

using runtime::Value;

void BM_NativeKeyEventFromMap(benchmark::State& state) {
    const Value::Map map{{"type", Value("keyDown")},
                         {"keycode", Value(std::int32_t{71})},
                         {"scan", Value(std::int32_t{0x22})},
                         {"chars", Value("п")},
                         {"repeat", Value(false)},
                         {"capsLock", Value(false)},
                         {"shift", Value(false)},
                         {"control", Value(false)},
                         {"alt", Value(false)},
                         {"meta", Value(false)}};
    for (auto _ : state) benchmark::DoNotOptimize(vantor::NativeKeyEvent::fromMap(map));
}
BENCHMARK(BM_NativeKeyEventFromMap);

struct Desktop {
    Desktop() : host(link.host(), desktop.backend()) {
        desktop.attachHook(&host.hook());
        desktop.openWindow(vantor::SimWindow{});
        desktop.setJobDurationMs(0);
        stream.start([this](const vantor::NativeKeyEvent&) { ++received; }, {});
        loop.runUntilIdle();
    }

    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link{loop};
    vantor::SimDesktop desktop{loop, vantor::SimDesktop::defaultLayouts()};
    vantor::HostChannels host;
    vantor::KeyEventStream stream{link.app()};
    vantor::Automation automation{link.app()};
    long received = 0;
};

// One key pressed and released by the user, reported by the host and read by app.
void BM_TypedKeyReachesApp(benchmark::State& state) {
    Desktop d;
    for (auto _ : state) {
        d.desktop.pressKey('A');
        if (d.desktop.field().text().size() > 1000) d.desktop.field().setText({});
    }
    if (d.received != static_cast<long>(state.iterations())) state.SkipWithError("lost key events");
}
BENCHMARK(BM_TypedKeyReachesApp);

runtime::Task<void> retype(vantor::Automation& automation) {
    runtime::Task<void> erase = automation.backspace(1);
    co_await std::move(erase);
    runtime::Task<void> type = automation.typeText(u"я");
    co_await std::move(type);
}

// One correction as the fixer makes it: erase a character and type another, both answered.
void BM_EditAnsweredByHost(benchmark::State& state) {
    Desktop d;
    d.desktop.field().setText(u"x");
    for (auto _ : state) {
        runtime::spawn(d.loop, retype(d.automation));
        d.loop.runUntilIdle();
    }
    if (d.desktop.fieldText() != u"я") state.SkipWithError("edit not carried out");
}
BENCHMARK(BM_EditAnsweredByHost);

}  // namespace
