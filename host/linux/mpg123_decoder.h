#pragma once
// MPEG audio (MP3) to a WAV image with libmpg123: signed 16-bit samples at the file's own rate
// and channel count, at most the first three seconds, whole frames only.

#include "host/common/sound_decoder.h"

namespace vantor::linux_host {

class Mpg123Decoder final : public SoundDecoder {
public:
    static constexpr int kLimitSeconds = 3;

    std::optional<std::vector<std::uint8_t>> decode(std::span<const std::uint8_t> file) override;
};

}  // namespace vantor::linux_host
