#pragma once
// Turns a compressed sound file (MPEG audio) into a WAV image the player takes as it is.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vantor {

class SoundDecoder {
public:
    SoundDecoder() = default;
    virtual ~SoundDecoder() = default;
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // The WAV image of the first seconds of `file`, or nothing when it cannot be decoded.
    virtual std::optional<std::vector<std::uint8_t>> decode(std::span<const std::uint8_t> file) = 0;
};

}  // namespace vantor
