#pragma once
// Keeps the host supplied with the click of every keyboard layout, so that it can play one on
// each typed character in the sound of the active layout, and previews a layout's click. Every
// push and preview waits in one chain for the one before it, so a preview after a change of
// choice always plays the new sample. Host failures are logged and swallowed; the next change
// tries again. Runs on the app's loop.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/event_loop.h"
#include "runtime/observable.h"
#include "runtime/task.h"
#include "vantor/services/automation/automation.h"
#include "vantor/services/key_sounds/sound_assets.h"
#include "vantor/settings/app_settings.h"

namespace vantor {

class KeySounds {
public:
    static constexpr std::size_t kMaxFileBytes = 1048576;

    KeySounds(runtime::EventLoop& loop, Automation& automation, const AppSettings& settings,
              const SoundAssets& assets);
    ~KeySounds();
    KeySounds(const KeySounds&) = delete;
    KeySounds& operator=(const KeySounds&) = delete;

    // Follows the sounds switch and the choices from now on; sends at once when sounds are on.
    void start();
    // Asks the host for its layouts; a different list counts as a change of choices.
    void refreshLayouts();
    // Plays the layout's click, sending current samples first when the host lacks them.
    void preview(std::string layoutId);

    // Installed layouts in the host's order (the name is the id when the host gives none).
    const runtime::Observable<std::vector<AppEntry>>& layouts() const { return layouts_; }
    // Whether the chain has nothing left to do; for tests.
    bool idle() const { return !chainRunning_; }

    // 45 bytes to 1 MiB that begin like a WAV file, an ID3 tag or an MPEG frame.
    static bool looksLikeAudio(std::span<const std::uint8_t> bytes);

private:
    using Operation = std::function<runtime::Task<void>()>;

    void sync();
    void choicesChanged();
    void append(Operation operation);
    runtime::Task<void> runChain();
    runtime::Task<void> push(bool forceSamples);
    runtime::Task<void> play(std::string layoutId);
    runtime::Task<void> refreshNow(bool asChoiceChange);
    runtime::Task<Automation::Samples> loadSamples();
    std::optional<std::vector<std::uint8_t>> readSoundFile(const std::string& path) const;

    runtime::EventLoop& loop_;
    Automation& automation_;
    const AppSettings& settings_;
    const SoundAssets& assets_;
    runtime::Observable<std::vector<AppEntry>> layouts_;
    bool samplesSent_ = false;
    std::optional<bool> lastSentEnabled_;
    std::deque<Operation> chain_;
    bool chainRunning_ = false;
    bool started_ = false;
    runtime::Observable<bool>::SubscriptionId enabledSubscription_ = 0;
    runtime::Observable<SoundChoiceMap>::SubscriptionId choicesSubscription_ = 0;
};

}  // namespace vantor
