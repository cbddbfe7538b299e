/*
 * Decodes a compressed file in memory by feeding it whole to a libmpg123 handle, then reading
 * samples until the time limit, the end or an error. The first format report sets the rate, the
 * channel count and the byte limit that the copying relies on. The collected samples leave through
 * wrapPcm16, so callers get a WAV image.
 */
#include "host/linux/mpg123_decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "host/common/wav_image.h"

namespace vantor::linux_host {

namespace {

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};
using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

// Asks for 16-bit signed output at every rate the library knows, so it never picks another.
Handle openFeed() {
    // The library's global setup runs once per process, even when several threads decode their
    // first file together.
    static std::once_flag initialised;
    std::call_once(initialised, [] { mpg123_init(); });
    int error = MPG123_OK;
    Handle handle(mpg123_new(nullptr, &error));
    if (!handle) return nullptr;
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // A new handle accepts many output formats; clearing them first leaves just those added in the
    // loop below.
    mpg123_format_none(handle.get());
    const long* rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    for (std::size_t i = 0; i < count; ++i)
        mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(handle.get()) != MPG123_OK) return nullptr;
    return handle;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> Mpg123Decoder::decode(std::span<const std::uint8_t> file) {
    if (file.empty()) return std::nullopt;
    Handle handle = openFeed();
    // The whole file goes in at once, so a later request for more data means the end of the input.
    if (!handle || mpg123_feed(handle.get(), file.data(), file.size()) != MPG123_OK) return std::nullopt;

    long rate = 0;
    int channels = 0;
    std::size_t limit = 0;
    std::size_t block = 0;
    std::vector<std::uint8_t> pcm;
    std::vector<std::uint8_t> buffer(16384);
    for (;;) {
        std::size_t done = 0;
        const int result = mpg123_read(handle.get(), buffer.data(), buffer.size(), &done);
        if (result == MPG123_NEW_FORMAT) {
            int encoding = 0;
            if (!pcm.empty()) break;  // a second format in one file: keep the first part
            if (mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK) return std::nullopt;
            if (rate <= 0 || channels <= 0 || encoding != MPG123_ENC_SIGNED_16) return std::nullopt;
            block = static_cast<std::size_t>(channels) * 2;
            // At 44100 Hz in stereo the block is 4 bytes and the limit 44100 * 3 * 4 = 529200
            // bytes.
            limit = static_cast<std::size_t>(rate) * kLimitSeconds * block;
            continue;
        }
        if (done > 0 && limit > 0) {
            // The loop ends as soon as pcm reaches the limit, so this subtraction cannot wrap.
            // Bytes read along with an error or the end are still kept, because the result is
            // checked after the copy.
            const std::size_t take = std::min(done, limit - pcm.size());
            pcm.insert(pcm.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(take));
            if (pcm.size() >= limit) break;
        }
        // The end of the fed bytes, the end of the stream, or an error: keep what was read.
        if (result != MPG123_OK) break;
    }
    if (pcm.empty() || block == 0) return std::nullopt;
    // Drops a partial last frame, which would leave the data length out of step with the block
    // size in the header.
    pcm.resize(pcm.size() - pcm.size() % block);
    if (pcm.empty()) return std::nullopt;
    return wrapPcm16(channels, static_cast<std::uint32_t>(rate), pcm);
}

}  // namespace vantor::linux_host
