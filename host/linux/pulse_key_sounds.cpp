/*
 * Looks up samples by name for the player and turns changes of its state into diagnostic lines.
 * The player reports a change on its own thread, so the callback only posts to the loop, where
 * noteServer compares the state with the last one noted.
 */
#include "host/linux/pulse_key_sounds.h"

namespace vantor::linux_host {

PulseKeySounds::PulseKeySounds(runtime::EventLoop& loop, CurrentLayout currentLayout, Diag diag,
                               std::string server)
    : loop_(loop),
      currentLayout_(std::move(currentLayout)),
      diag_(std::move(diag)),
      player_(std::move(server), [this] {
          loop_.post([this, alive = std::weak_ptr<bool>(alive_)] {
              if (alive.lock()) noteServer();
          });
      }) {}

// A missing server may have gone unreported while the table was empty, so it is looked at again
// here.
void PulseKeySounds::setSamples(const SoundTable& samples) {
    samples_ = samples;
    noteServer();
}

void PulseKeySounds::play(const std::string& name) {
    noteServer();
    const auto it = samples_.find(name);
    if (it == samples_.end() || !it->second || it->second->empty()) return;
    player_.play(it->second);
}

void PulseKeySounds::keyClick() {
    // Without a server there is nothing to hear: skip even the layout query.
    if (!canPlay() || samples_.empty()) return noteServer();
    if (const auto layout = currentLayout_()) play(*layout);
}

// A first successful connection is noted silently; kServerBack follows only a reported kNoServer.
// The early return for an empty table leaves said_ alone, so the report can still come later.
void PulseKeySounds::noteServer() {
    const PulsePlayer::State now = player_.state();
    if (now == PulsePlayer::State::connecting || now == said_) return;
    if (now == PulsePlayer::State::noServer) {
        // Nobody is missing sounds that were never asked for.
        if (samples_.empty()) return;
        if (diag_) diag_(kNoServer);
    } else if (said_ == PulsePlayer::State::noServer && diag_) {
        diag_(kServerBack);
    }
    said_ = now;
}

}  // namespace vantor::linux_host
