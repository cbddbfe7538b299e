#pragma once
// WAV images in memory: telling one apart from other audio, wrapping 16-bit PCM in the plain
// 44-byte header, and finding the format and the samples of one for a player.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vantor {

struct WavPcm {
    int formatTag = 0;  // 1 integer PCM, 3 IEEE float
    int channels = 0;
    std::uint32_t sampleRate = 0;
    int bitsPerSample = 0;
    std::span<const std::uint8_t> data;  // whole frames only
};

// More than a bare header, "RIFF" first and "WAVE" at offset 8.
bool isWavImage(std::span<const std::uint8_t> bytes);

// The 44-byte header ("RIFF", "WAVE", "fmt " of 16 bytes, "data") in front of the samples.
std::vector<std::uint8_t> wrapPcm16(int channels, std::uint32_t sampleRate,
                                    std::span<const std::uint8_t> pcm);

// The format and samples of a WAV image, walking its chunks; nothing when there is no "fmt "
// chunk before a "data" chunk, no sample, or a format a player cannot take as it is.
std::optional<WavPcm> readWavPcm(std::span<const std::uint8_t> bytes);

}  // namespace vantor
