// Key sounds: the one-time decode of an MP3 sample (10 s stereo 44.1 kHz, of which 3 s are
// kept), and the cost of a key press's click for the thread that hands it to the player (the
// player's own thread does the sound server's work; the default server, or none, is used).

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "host/common/sample_table.h"
#include "host/common/wav_image.h"
#include "host/linux/mpg123_decoder.h"
#include "host/linux/pulse_key_sounds.h"
#include "runtime/manual_loop.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes fixture() {
    std::ifstream in(std::string(SOUND_FIXTURES_DIR) + "/tone_10s_stereo_44k.mp3", std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BM_DecodeMp3Sample(benchmark::State& state) {
    const Bytes mp3 = fixture();
    vantor::linux_host::Mpg123Decoder decoder;
    for (auto _ : state) benchmark::DoNotOptimize(decoder.decode(mp3));
}
BENCHMARK(BM_DecodeMp3Sample)->Unit(benchmark::kMillisecond);

// Eight layouts' samples, six built-in-sized WAV clicks and two MP3s, as one "setKeySounds".
void BM_SampleTableUpdate(benchmark::State& state) {
    vantor::SoundSamples incoming;
    for (int i = 0; i < 6; ++i)
        incoming["wav" + std::to_string(i)] = vantor::wrapPcm16(1, 44100, Bytes(6000, 1));
    incoming["mp3a"] = fixture();
    incoming["mp3b"] = fixture();
    vantor::linux_host::Mpg123Decoder decoder;
    for (auto _ : state) {
        vantor::SampleTable table;
        benchmark::DoNotOptimize(table.update(incoming, decoder));
    }
}
BENCHMARK(BM_SampleTableUpdate)->Unit(benchmark::kMillisecond);

// What the hook's thread pays per click: the lookup and the note to the player's thread.
void BM_KeyClickHandOff(benchmark::State& state) {
    runtime::ManualLoop loop;
    vantor::linux_host::PulseKeySounds sounds(loop, [] { return std::optional<std::string>("us"); }, {});
    sounds.setSamples({{"us", std::make_shared<const Bytes>(vantor::wrapPcm16(1, 44100, Bytes(4000, 1)))}});
    for (auto _ : state) sounds.play("us");
}
BENCHMARK(BM_KeyClickHandOff);

}  // namespace
