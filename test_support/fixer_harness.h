#pragma once
// Everything the layout fixer runs against, in one process and on one virtual clock: the
// simulated desktop served by the real host channels (with latency and per-method faults),
// app's automation client and key-event stream, settings over a preferences file in a
// temporary folder, the spell service over a scripted plug-in (or the real one, with Nuspell),
// and recording stand-ins for the
// HUD, the update check, the typo introduction and the elevated-window notice. Harnesses share
// nothing, so several can live side by side.

#include <memory>
#include <ostream>

#include "app_spell_kit/app_spell_check_service.h"
#include "app_spell_kit/system_spell_backend.h"
#include "host/common/host_channels.h"
#include "host/sim/sim_desktop.h"
#include "host/sim/sim_faults.h"
#include "keyboard_layout_kit/keyboard_input_source.h"
#include "runtime/manual_loop.h"
#include "runtime/messenger.h"
#include "tessel/tessel.h"
#include "test_support/fake_spell_plugin.h"
#include "test_support/recording_fixer_services.h"
#include "test_support/temp_folder.h"
#include "vantor/core/key_events/key_event_stream.h"
#include "vantor/fixer/layout_fixer.h"
#include "vantor/services/automation/automation.h"
#include "vantor/services/automation/automation_input_source.h"
#include "vantor/settings/app_settings.h"

namespace vantor {

// Readable failures: "backspace 7", "typeText <text>".
inline void PrintTo(const SimEdit& edit, std::ostream* os) {
    static constexpr const char* kNames[] = {"typeText", "backspace", "copy", "paste"};
    *os << kNames[static_cast<int>(edit.kind)];
    if (edit.kind == SimEdit::Kind::backspace) *os << " " << edit.count;
    if (edit.kind == SimEdit::Kind::typeText) *os << " \"" << runtime::utf16ToUtf8(edit.text) << "\"";
}

}  // namespace vantor

namespace vantor::testing {

class FixerHarness {
public:
    struct Options {
        HostConfig host;
        std::int64_t latencyMs = 0;  // between host and app, each way
        std::vector<SimLayout> layouts = SimDesktop::defaultLayouts();
        // The real spell-check plug-in (Nuspell with the system's dictionaries) answers instead
        // of the scripted one.
        bool realSpellChecker = false;
    };

    FixerHarness() : FixerHarness(Options{}) {}
    explicit FixerHarness(Options options)
        : desktop(loop, options.layouts), host(link.host(), desktop.backend(), options.host) {
        link.setLatencyMs(options.latencyMs);
        desktop.attachHook(&host.hook());
        host.setCallFilter(faults.filter());
        settings.load(folder / "preferences.json");
        desktop.openWindow(SimWindow{});
        if (options.realSpellChecker) tessel = std::make_unique<Tessel>(link.host());
    }

    FixerHarness(const FixerHarness&) = delete;
    FixerHarness& operator=(const FixerHarness&) = delete;

    // Everything a LayoutFixer stands on, all of it this harness's.
    LayoutFixer::Collaborators fixerCollaborators() {
        return {loop, automation, keyEvents, inputSource, settings, spellBackend, services.services(), {}};
    }

    TempFolder folder;
    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link{loop};
    SimDesktop desktop;
    HostChannels host;
    SimFaults faults{loop};
    Automation automation{link.app()};
    KeyEventStream keyEvents{link.app()};
    AutomationInputSource inputSourcePort{automation};
    std::vector<std::string> traces;
    KeyboardInputSource inputSource{inputSourcePort,
                                    [this](std::string_view line) { traces.emplace_back(line); }};
    AppSettings settings;
    FakeSpellPlugin spellPlugin{link.host()};
    // Declared after the scripted plug-in, so it takes the channel over and lets go of it first.
    std::unique_ptr<Tessel> tessel;
    AppSpellCheckService spell{link.app()};
    SystemSpellBackend spellBackend{spell};
    RecordingFixerServices services;
};

}  // namespace vantor::testing
