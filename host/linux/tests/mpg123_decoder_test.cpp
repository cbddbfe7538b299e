// The MP3 decoder against a real file: a 10 s stereo 44.1 kHz tone (440 Hz left, 660 Hz right,
// encoded with lame at 32 kbit/s) and bytes that are no MPEG audio.

#include "host/linux/mpg123_decoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/common/wav_image.h"

namespace vantor::linux_host {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes readFixture(const std::string& name) {
    std::ifstream in(std::string(SOUND_FIXTURES_DIR) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Mpg123Decoder, KeepsThreeSecondsOfSixteenBitPcmBehindThePlainHeader) {
    const Bytes mp3 = readFixture("tone_10s_stereo_44k.mp3");
    ASSERT_GT(mp3.size(), 10000u);
    Mpg123Decoder decoder;
    const auto image = decoder.decode(mp3);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->size(), 44u + 529200u);  // 44100 frames/s x 3 s x 2 channels x 2 bytes
    const Bytes pcm(image->begin() + 44, image->end());
    EXPECT_EQ(*image, wrapPcm16(2, 44100, pcm)) << "the header is exactly the plain 44-byte one";
    // Real sound, not silence: the tone's amplitude is 8000 of 32767.
    int peak = 0;
    for (std::size_t i = 0; i + 1 < pcm.size(); i += 2)
        peak =
            std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(pcm[i] | pcm[i + 1] << 8))));
    EXPECT_GT(peak, 6000);
    EXPECT_LT(peak, 10000);
}

TEST(Mpg123Decoder, CutsATruncatedFileToWholeFramesAndRefusesNonAudio) {
    const Bytes mp3 = readFixture("tone_10s_stereo_44k.mp3");
    Mpg123Decoder decoder;
    const auto part = decoder.decode(std::span(mp3).first(4000));
    ASSERT_TRUE(part);
    EXPECT_GT(part->size(), 44u);
    EXPECT_LT(part->size(), 44u + 529200u);
    EXPECT_EQ((part->size() - 44) % 4, 0u) << "whole stereo frames";

    Bytes riff44(44, 0);
    const std::string tags("RIFF\x24\0\0\0WAVE", 12);
    std::copy(tags.begin(), tags.end(), riff44.begin());
    const Bytes text{'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'};
    for (const Bytes& bytes : {riff44, text, Bytes(5000, 0), Bytes{}})
        EXPECT_FALSE(decoder.decode(bytes)) << bytes.size() << " bytes";
}

}  // namespace
}  // namespace vantor::linux_host
