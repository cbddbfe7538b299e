#pragma once
// Key sounds on a Linux desktop: the host's sample table played through PulseAudio, MP3
// samples decoded with libmpg123, and a key click in the sample named by the layout that is
// current when the key goes down. The desktop's hint backend hands its sound calls here; all
// of them run on the host's loop and return at once.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/common/hint_backend.h"
#include "host/linux/mpg123_decoder.h"
#include "host/linux/pulse_player.h"
#include "runtime/event_loop.h"

namespace vantor::linux_host {

class PulseKeySounds {
public:
    using CurrentLayout = std::function<std::optional<std::string>()>;
    using Diag = std::function<void(const std::string& line)>;

    static constexpr const char* kNoServer = "sound: no sound server, key sounds are silent";
    static constexpr const char* kServerBack = "sound: sound server reached, key sounds play";

    // `currentLayout` names the layout whose sample a click plays; `diag` gets a line on `loop`
    // when the sound server is found missing while there are samples to play, and when it is
    // back (not for every key).
    PulseKeySounds(runtime::EventLoop& loop, CurrentLayout currentLayout, Diag diag, std::string server = {});

    bool canPlay() const { return player_.state() == PulsePlayer::State::ready; }
    SoundDecoder& decoder() { return decoder_; }
    void setSamples(const SoundTable& samples);
    void play(const std::string& name);
    void stop() { player_.stop(); }
    void keyClick();

    const PulsePlayer& player() const { return player_; }

private:
    void noteServer();

    runtime::EventLoop& loop_;
    CurrentLayout currentLayout_;
    Diag diag_;
    Mpg123Decoder decoder_;
    SoundTable samples_;
    PulsePlayer::State said_ = PulsePlayer::State::connecting;
    // Notes the player's thread posts check it, so none runs after this object has gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Last, so its thread stops first.
    PulsePlayer player_;
};

}  // namespace vantor::linux_host
