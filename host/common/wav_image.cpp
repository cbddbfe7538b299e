/*
 * Builds and takes apart WAV images held in memory. Writing puts a fixed header in front of raw
 * samples through the little-endian put helpers; reading walks the chunks with read16 and read32
 * and returns a view into the caller's bytes. Nothing is copied on reading, so the image has to
 * outlive the returned data. The read helpers check no bounds, so a caller has to prove the length
 * first.
 */
#include "host/common/wav_image.h"

#include <algorithm>
#include <cstring>

namespace vantor {

namespace {

constexpr std::size_t kHeaderSize = 44;

bool tagAt(std::span<const std::uint8_t> bytes, std::size_t at, const char (&tag)[5]) {
    return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// The casts come before the shifts: a byte of 0x80 or more, shifted by 24 as an int, would reach
// the sign bit.
std::uint32_t read32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

int read16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8;
}

void put(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Each depth accepted here is a multiple of 8 and channels is at least 1, so the frame size
// readWavPcm divides by cannot be zero.
bool playable(const WavPcm& f) {
    if (f.channels < 1 || f.channels > 32 || f.sampleRate == 0 || f.sampleRate > 384000) return false;
    if (f.formatTag == 1)
        return f.bitsPerSample == 8 || f.bitsPerSample == 16 || f.bitsPerSample == 24 ||
               f.bitsPerSample == 32;
    return f.formatTag == 3 && f.bitsPerSample == 32;
}

}  // namespace

// The size test is strict, so what wrapPcm16 makes of empty samples, exactly 44 bytes, is not
// taken for a WAV image.
bool isWavImage(std::span<const std::uint8_t> bytes) {
    return bytes.size() > kHeaderSize && tagAt(bytes, 0, "RIFF") && tagAt(bytes, 8, "WAVE");
}

std::vector<std::uint8_t> wrapPcm16(int channels, std::uint32_t sampleRate,
                                    std::span<const std::uint8_t> pcm) {
    const auto block = static_cast<std::uint32_t>(channels) * 2;
    const auto length = static_cast<std::uint32_t>(pcm.size());
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderSize + pcm.size());
    put(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, so 100 bytes of samples give
    // 136.
    put32(out, length + 36);
    put(out, "WAVE");
    put(out, "fmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, static_cast<std::uint32_t>(channels));
    put32(out, sampleRate);
    // Bytes per second: stereo at 44100 has a block of 4 and gives 176400.
    put32(out, block * sampleRate);
    put16(out, block);
    put16(out, 16);
    put(out, "data");
    put32(out, length);
    out.insert(out.end(), pcm.begin(), pcm.end());
    return out;
}

std::optional<WavPcm> readWavPcm(std::span<const std::uint8_t> bytes) {
    if (!isWavImage(bytes)) return std::nullopt;
    std::optional<WavPcm> format;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = read32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The declared size may run past the end, so it is cut to what is there. The loop
        // condition keeps body within the image, so the subtraction cannot wrap.
        const std::size_t available = std::min<std::size_t>(size, bytes.size() - body);
        if (tagAt(bytes, at, "fmt ") && available >= 16) {
            WavPcm f;
            f.formatTag = read16(bytes, body);
            f.channels = read16(bytes, body + 2);
            f.sampleRate = read32(bytes, body + 4);
            f.bitsPerSample = read16(bytes, body + 14);
            // The extensible form names its real format in the first two bytes of its sub-format.
            if (f.formatTag == 0xFFFE && available >= 26) f.formatTag = read16(bytes, body + 24);
            format = f;
        } else if (tagAt(bytes, at, "data")) {
            if (!format || !playable(*format)) return std::nullopt;
            // A truncated file plays what it has, in whole frames.
            const std::size_t frame =
                static_cast<std::size_t>(format->channels) * (format->bitsPerSample / 8);
            // With 16-bit stereo a frame is 4 bytes, so 10 available bytes give 8 usable ones.
            const std::size_t usable = available - available % frame;
            if (usable == 0) return std::nullopt;
            format->data = bytes.subspan(body, usable);
            return format;
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1);
        // Where std::size_t has 32 bits a huge chunk size can wrap; stepping backwards would walk
        // the same chunks again.
        if (at < body) break;
    }
    return std::nullopt;
}

}  // namespace vantor
