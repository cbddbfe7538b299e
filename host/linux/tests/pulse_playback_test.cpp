// Key sounds played for real: the host's channels over the simulated desktop's keyboard and
// layouts, with the Linux sound backend playing into a private PulseAudio daemon whose null
// sink's monitor is recorded to hear what came out.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/common/host_channels.h"
#include "host/common/wav_image.h"
#include "host/linux/pulse_key_sounds.h"
#include "host/linux/tests/monitor_recorder.h"
#include "host/linux/tests/pulse_server.h"
#include "host/sim/sim_desktop.h"
#include "keyboard_layout_kit/key_codes.h"
#include "runtime/event_channel.h"
#include "runtime/manual_loop.h"
#include "runtime/messenger.h"
#include "runtime/method_channel.h"
#include "runtime/spawn.h"

namespace vantor::linux_host::testing {
namespace {

using runtime::Value;
using Bytes = std::vector<std::uint8_t>;

constexpr int kHeard = MonitorRecorder::kHeard;

// A file that cannot be opened gives no bytes, not an error.
Bytes fixture(const std::string& name) {
    std::ifstream in(std::string(SOUND_FIXTURES_DIR) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A mono 16-bit tone of `ms` milliseconds.
Bytes tone(int ms, int hz, int amplitude) {
    Bytes pcm;
    // 150 ms gives 6615 frames, which is 13230 bytes of PCM; each sample goes in low byte first,
    // as WAV stores it.
    const int frames = 44100 * ms / 1000;
    for (int i = 0; i < frames; ++i) {
        const auto sample =
            static_cast<std::int16_t>(amplitude * std::sin(2.0 * 3.14159265358979 * hz * i / 44100.0));
        pcm.push_back(static_cast<std::uint8_t>(sample & 0xFF));
        pcm.push_back(static_cast<std::uint8_t>((sample >> 8) & 0xFF));
    }
    return wrapPcm16(1, 44100, pcm);
}

// Polls every 10 ms of real time, because the player works on its own thread. It does not run the
// manual loop, so work posted there stays queued meanwhile. The last check after the time is up
// catches a change during the final sleep.
bool waitFor(const std::function<bool()>& done, int ms) {
    for (int waited = 0; waited < ms; waited += 10) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

// The desktop's sound calls go to the Linux backend, everything else to the simulation.
class PulseHints final : public HintBackend {
public:
    // Both lambdas hold references, so `layouts` must outlive this object. The active layout is
    // asked for when a sound needs it, not fixed here.
    PulseHints(runtime::EventLoop& loop, LayoutBackend& layouts, const std::string& server)
        : sounds_(
              loop, [&layouts] { return layouts.activeLayout(); },
              [this](const std::string& line) { lines.push_back(line); }, server) {}

    bool canShowHud() const override { return false; }
    void showHud(const std::u16string&) override {}
    bool canPlaySounds() const override { return sounds_.canPlay(); }
    SoundDecoder& soundDecoder() override { return sounds_.decoder(); }
    void setSoundSamples(const SoundTable& samples) override { sounds_.setSamples(samples); }
    void playSound(const std::string& name) override { sounds_.play(name); }
    void stopSound() override { sounds_.stop(); }
    void keyClick(int) override { sounds_.keyClick(); }

    int started() const { return sounds_.player().started(); }

    // Declared before sounds_, so it exists before and after the object whose callback appends to
    // it.
    std::vector<std::string> lines;

private:
    PulseKeySounds sounds_;
};

// Wires a whole host for one test: the simulated desktop serves five of the backends, and the
// hints play through PulseAudio. The member order matters, since each member is built from those
// declared above it: the loop first, then the link and the desktop, then the hints, then the host
// that uses them all.
class SoundHost {
public:
    explicit SoundHost(const std::string& server)
        : hints(loop, desktop, server),
          host(link.host(), HostBackend{desktop, desktop, desktop, desktop, desktop, hints}) {
        // Attached before the window opens, because the desktop reports a focus change only to a
        // hook it already has.
        desktop.attachHook(&host.hook());
        desktop.openWindow(SimWindow{});
        subscription = keyEvents.listen(runtime::EventCallbacks{});
        loop.runUntilIdle();
    }
    // The desktop is declared before the host and so outlives it; without this it would be left
    // with a pointer to a destroyed hook.
    ~SoundHost() { desktop.attachHook(nullptr); }

    // Calls the host as the app would and steps simulated time by 1 ms, at most 1000 times, until
    // the answer is back. A failed assertion here leaves only this helper; the test that called it
    // goes on.
    void call(std::string method, Value::Map arguments) {
        bool done = false;
        runtime::spawn(loop, invoke(std::move(method), Value(std::move(arguments)), done));
        for (int t = 0; !done && t < 1000; ++t) loop.advance(1);
        ASSERT_TRUE(done);
    }
    std::string layoutId() { return desktop.activeLayout().value_or(""); }

    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link{loop};
    SimDesktop desktop{loop, SimDesktop::defaultLayouts()};
    PulseHints hints;
    HostChannels host;
    runtime::MethodChannel automation{link.app(), "vantor/automation"};
    runtime::EventChannel keyEvents{link.app(), "vantor/key_events"};
    std::unique_ptr<runtime::EventSubscription> subscription;

private:
    // The method name and arguments are taken by value, so they live in the coroutine's frame
    // while it is suspended.
    runtime::Task<void> invoke(std::string method, Value arguments, bool& done) {
        co_await automation.invoke(std::move(method), std::move(arguments));
        done = true;
    }
};

// The tests share one daemon, since starting it is slow compared with a test. SetUp() calls
// start() again, which returns at once while the daemon runs and brings it back if a test ended
// with it stopped.
class PulsePlayback : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // server_ stays null here, and SetUp() then skips each test before it looks at the
        // pointer.
        if (PulseServer::binary().empty()) return;
        server_ = new PulseServer();
        ASSERT_TRUE(server_->start()) << "the pulseaudio daemon did not start";
    }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        if (PulseServer::binary().empty()) GTEST_SKIP() << "pulseaudio is not installed";
        ASSERT_TRUE(server_ && server_->start());
    }

    static PulseServer* server_;
};

PulseServer* PulsePlayback::server_ = nullptr;

TEST_F(PulsePlayback, ATypedKeyClicksInTheCurrentLayoutsSampleButNotWithCtrlHeld) {
    SoundHost sim(server_->address());
    ASSERT_TRUE(waitFor([&] { return sim.hints.canPlaySounds(); }, 5000));
    // Samples are keyed by the id the desktop reports, which is the layout's handle as text
    // ("04090409"), not the short name passed to selectLayout(). The test visits both layouts to
    // learn their ids and ends in English.
    const std::string english = sim.layoutId();
    sim.desktop.selectLayout("ru");
    const std::string russian = sim.layoutId();
    sim.desktop.selectLayout("en");
    ASSERT_NE(english, russian);
    // The Russian entry has no bytes, which stands for a removed sample; the last part of the test
    // relies on it.
    sim.call("setKeySounds", {{"enabled", Value(true)},
                              {"samples", Value(Value::Map{{english, Value(tone(150, 1000, 12000))},
                                                           {russian, Value(Value::Bytes{})}})}});
    MonitorRecorder monitor(server_->address());
    ASSERT_TRUE(monitor.ok());

    sim.desktop.keyDown(vk::controlLeft);
    sim.desktop.pressKey('A');
    sim.desktop.keyUp(vk::controlLeft);
    sim.loop.runUntilIdle();
    // Two checks belong together: the monitor shows that nothing was heard, and the counter that
    // no sound was even started.
    EXPECT_LT(monitor.peakOver(400), kHeard) << "Ctrl+A is a shortcut, not typing";
    EXPECT_EQ(sim.hints.started(), 0);

    sim.desktop.pressKey('A');
    sim.loop.runUntilIdle();
    // The player's thread starts the sound a moment after the key, so the counter is awaited
    // rather than read once.
    EXPECT_TRUE(waitFor([&] { return sim.hints.started() == 1; }, 2000));
    // The window is far longer than the 150 ms click, which leaves room for the delay before it
    // reaches the sink.
    EXPECT_GT(monitor.peakOver(1000), kHeard);

    // A layout whose sample was removed is silent.
    sim.desktop.selectLayout("ru");
    sim.desktop.pressKey('A');
    sim.loop.runUntilIdle();
    EXPECT_LT(monitor.peakOver(400), kHeard);
    EXPECT_EQ(sim.hints.started(), 1);
}

TEST_F(PulsePlayback, AnMp3SampleIsDecodedAndANewSoundOrTheSwitchCutsOffThePlayingOne) {
    SoundHost sim(server_->address());
    ASSERT_TRUE(waitFor([&] { return sim.hints.canPlaySounds(); }, 5000));
    sim.call("setKeySounds",
             {{"enabled", Value(true)},
              {"samples", Value(Value::Map{{"long", Value(fixture("tone_10s_stereo_44k.mp3"))},
                                           {"click", Value(tone(50, 2000, 12000))}})}});
    MonitorRecorder monitor(server_->address());
    ASSERT_TRUE(monitor.ok());

    sim.call("playKeySound", {{"name", Value("long")}});
    EXPECT_GT(monitor.peakOver(700), kHeard) << "three seconds of tone begin";
    sim.call("playKeySound", {{"name", Value("click")}});
    // The count covers the tone and the click. Without it, the silence below could also come from
    // a click that never started.
    EXPECT_TRUE(waitFor([&] { return sim.hints.started() == 2; }, 2000));
    // The result is dropped on purpose: this window also takes in what was left of the tone in the
    // buffers when the click replaced it.
    monitor.peakOver(300);  // the click
    EXPECT_LT(monitor.peakOver(600), kHeard) << "the tone had two seconds left but was cut off";

    sim.call("playKeySound", {{"name", Value("long")}});
    EXPECT_GT(monitor.peakOver(700), kHeard);
    sim.call("setKeySounds", {{"enabled", Value(false)}});
    // Lets audio that was already buffered run out before silence is demanded.
    monitor.peakOver(300);
    EXPECT_LT(monitor.peakOver(600), kHeard) << "switching the sounds off stops the playing one";
}

TEST_F(PulsePlayback, PlaysAgainAfterTheServerWentAwayAndCameBack) {
    SoundHost sim(server_->address());
    ASSERT_TRUE(waitFor([&] { return sim.hints.canPlaySounds(); }, 5000));
    sim.call("setKeySounds", {{"enabled", Value(true)},
                              {"samples", Value(Value::Map{{"click", Value(tone(200, 800, 12000))}})}});

    server_->stop();
    ASSERT_TRUE(waitFor([&] { return !sim.hints.canPlaySounds(); }, 5000));
    // Two attempts while the server is away must give a single line, so the list is compared
    // whole.
    sim.call("playKeySound", {{"name", Value("click")}});
    sim.call("playKeySound", {{"name", Value("click")}});
    EXPECT_EQ(sim.hints.lines, std::vector<std::string>{PulseKeySounds::kNoServer}) << "said once";

    ASSERT_TRUE(server_->start());
    // The player retries on its own schedule, so the wait allows three retry gaps and two seconds
    // more: 3 x 2000 + 2000 = 8000 ms.
    ASSERT_TRUE(waitFor([&] { return sim.hints.canPlaySounds(); }, 3 * PulsePlayer::kRetryMs + 2000));
    // Made only now, because a recorder is tied to the daemon it connected to and the earlier one
    // is gone.
    MonitorRecorder monitor(server_->address());
    ASSERT_TRUE(monitor.ok());
    sim.call("playKeySound", {{"name", Value("click")}});
    EXPECT_GT(monitor.peakOver(800), kHeard);
    EXPECT_EQ(sim.hints.lines,
              (std::vector<std::string>{PulseKeySounds::kNoServer, PulseKeySounds::kServerBack}));
}

// A plain test without the fixture, so it also runs where PulseAudio is not installed.
TEST(PulseKeySounds, WithoutAServerEverythingIsQuietAndSaidOnce) {
    std::vector<std::string> lines;
    runtime::ManualLoop loop;
    PulseKeySounds sounds(
        loop, [] { return std::optional<std::string>("us"); },
        [&](const std::string& line) { lines.push_back(line); }, "unix:/nonexistent/vantor/native");
    // The player begins in the connecting state; the calls below are meant for the time after the
    // first attempt has failed.
    ASSERT_TRUE(waitFor([&] { return sounds.player().state() == PulsePlayer::State::noServer; }, 5000));
    EXPECT_FALSE(sounds.canPlay());
    sounds.setSamples({{"us", std::make_shared<const Bytes>(tone(20, 1000, 5000))}});
    // Three rounds of a click and a named sound make six refused sounds, yet one line is expected.
    for (int i = 0; i < 3; ++i) {
        sounds.keyClick();
        sounds.play("us");
    }
    sounds.stop();
    // Runs anything still posted to the loop, so that a late second line would be counted too.
    loop.runUntilIdle();
    EXPECT_EQ(sounds.player().started(), 0);
    EXPECT_EQ(lines, std::vector<std::string>{PulseKeySounds::kNoServer});
}

}  // namespace
}  // namespace vantor::linux_host::testing
