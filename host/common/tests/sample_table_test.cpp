// The host's sample table: what each kind of bytes app sends becomes, and what stays.

#include "host/common/sample_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/common/wav_image.h"

namespace vantor {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Decodes only the bytes "MP3!" (into a fixed image) and counts what it was asked.
class ScriptedDecoder final : public SoundDecoder {
public:
    std::optional<Bytes> decode(std::span<const std::uint8_t> file) override {
        ++calls;
        if (Bytes(file.begin(), file.end()) == Bytes{'M', 'P', '3', '!'}) return image;
        return std::nullopt;
    }
    Bytes image = wrapPcm16(1, 8000, Bytes(8, 7));
    int calls = 0;
};

Bytes riffWave(std::size_t size) {
    Bytes bytes(size, 0);
    const std::string riff = "RIFF";
    const std::string wave = "WAVE";
    std::copy(riff.begin(), riff.end(), bytes.begin());
    if (size >= 12) std::copy(wave.begin(), wave.end(), bytes.begin() + 8);
    return bytes;
}

TEST(SampleTable, EachEntryIsKeptDecodedOrRemoved) {
    const Bytes wav = wrapPcm16(2, 44100, Bytes(40, 1));
    struct Case {
        const char* what;
        Bytes bytes;
        SampleOutcome outcome;
        int decodes;
        std::optional<Bytes> stored;  // nothing: the name is gone
    };
    ScriptedDecoder decoder;
    const Case cases[] = {
        {"a WAV image is stored as it is", wav, SampleOutcome::storedWav, 0, wav},
        {"45 bytes of RIFF/WAVE are a WAV image", riffWave(45), SampleOutcome::storedWav, 0, riffWave(45)},
        {"44 bytes of RIFF/WAVE are not: decoded, failed", riffWave(44), SampleOutcome::undecodable, 1, {}},
        {"WAVE not at offset 8: decoded, failed", Bytes(100, 'W'), SampleOutcome::undecodable, 1, {}},
        {"compressed audio is stored decoded", Bytes{'M', 'P', '3', '!'}, SampleOutcome::decoded, 1,
         decoder.image},
        {"empty bytes remove the name", {}, SampleOutcome::removed, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SampleTable table;
        ScriptedDecoder counting;
        table.update({{"name", wav}, {"other", wav}}, counting);
        const auto changes = table.update({{"name", c.bytes}}, counting);
        EXPECT_EQ(changes, (std::vector<SampleChange>{{"name", c.outcome}}));
        EXPECT_EQ(counting.calls, c.decodes);
        if (c.stored) {
            ASSERT_TRUE(table.find("name"));
            EXPECT_EQ(*table.find("name"), *c.stored);
        } else {
            EXPECT_FALSE(table.find("name"));
        }
        ASSERT_TRUE(table.find("other")) << "a name not mentioned keeps its sample";
        EXPECT_EQ(*table.find("other"), wav);
    }
}

TEST(SampleTable, AppliesEntriesInNameOrderAndLeavesAPlayingImageIntact) {
    ScriptedDecoder decoder;
    SampleTable table;
    const Bytes first = wrapPcm16(1, 8000, Bytes(4, 1));
    table.update({{"B", first}}, decoder);
    const SoundImage playing = table.find("B");
    const auto changes =
        table.update({{"C", {}}, {"A", Bytes{1}}, {"B", wrapPcm16(1, 8000, Bytes(4, 2))}}, decoder);
    EXPECT_EQ(changes, (std::vector<SampleChange>{{"A", SampleOutcome::undecodable},
                                                  {"B", SampleOutcome::storedWav},
                                                  {"C", SampleOutcome::removed}}));
    EXPECT_EQ(*playing, first) << "a player holding the old image still reads it whole";
    EXPECT_NE(*table.find("B"), first);
    EXPECT_EQ(table.images().size(), 1u);
}

TEST(WavImage, WrapsPcmInThePlainHeaderAndReadsItBack) {
    const Bytes pcm{1, 2, 3, 4, 5, 6, 7, 8};
    const Bytes image = wrapPcm16(2, 44100, pcm);
    const Bytes header{'R', 'I', 'F', 'F', 44, 0, 0,   0,   'W', 'A',  'V',  'E', 'f', 'm',  't',
                       ' ', 16,  0,   0,   0,  1, 0,   2,   0,   0x44, 0xAC, 0,   0,   0x10, 0xB1,
                       2,   0,   4,   0,   16, 0, 'd', 'a', 't', 'a',  8,    0,   0,   0};
    ASSERT_EQ(image.size(), 52u);
    EXPECT_EQ(Bytes(image.begin(), image.begin() + 44), header);
    const auto read = readWavPcm(image);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->channels, 2);
    EXPECT_EQ(read->sampleRate, 44100u);
    EXPECT_EQ(read->bitsPerSample, 16);
    EXPECT_EQ(Bytes(read->data.begin(), read->data.end()), pcm);
}

TEST(WavImage, ReadsPastOtherChunksAndRefusesWhatAPlayerCannotTake) {
    // A "LIST" chunk of odd size (padded) between "fmt " and "data", and a truncated data chunk.
    Bytes image = wrapPcm16(1, 22050, {});
    image.resize(36);
    const Bytes list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    image.insert(image.end(), list.begin(), list.end());
    const Bytes data{'d', 'a', 't', 'a', 100, 0, 0, 0, 9, 9, 9, 9, 9};
    image.insert(image.end(), data.begin(), data.end());
    const auto read = readWavPcm(image);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->data.size(), 4u) << "whole frames of what is there";

    Bytes adpcm = wrapPcm16(1, 8000, Bytes(8, 0));
    adpcm[20] = 2;  // a compressed format tag
    EXPECT_FALSE(readWavPcm(adpcm));
    Bytes noRate = wrapPcm16(1, 0, Bytes(8, 0));
    EXPECT_FALSE(readWavPcm(noRate));
    EXPECT_FALSE(readWavPcm(riffWave(60)));
}

}  // namespace
}  // namespace vantor
