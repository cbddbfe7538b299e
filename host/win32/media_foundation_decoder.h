#pragma once
// MPEG audio to a WAV image with Media Foundation's source reader: the first three seconds as
// 16-bit PCM, decoded once when a sample arrives so that key presses only play.

#include "host/common/sound_decoder.h"

namespace vantor::win32 {

class MediaFoundationDecoder final : public SoundDecoder {
public:
    static constexpr int kSeconds = 3;

    MediaFoundationDecoder() = default;
    ~MediaFoundationDecoder() override;

    std::optional<std::vector<std::uint8_t>> decode(std::span<const std::uint8_t> file) override;

private:
    bool started_ = false;
};

}  // namespace vantor::win32
