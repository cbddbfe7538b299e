// Key clicks on the X11 desktop (Xvfb) played into a private PulseAudio daemon that the
// program finds the way it finds the user's: through $PULSE_SERVER.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "host/common/wav_image.h"
#include "host/linux/tests/monitor_recorder.h"
#include "host/linux/tests/pulse_server.h"
#include "host/x11/tests/x11_harness.h"

namespace vantor::x11::testing {
namespace {

using linux_host::testing::MonitorRecorder;
using linux_host::testing::PulseServer;
using runtime::Value;

// 150 ms of a loud mono tone.
Value::Bytes click() {
    std::vector<std::uint8_t> pcm;
    for (int i = 0; i < 44100 * 150 / 1000; ++i) {
        const auto sample = static_cast<std::int16_t>(12000 * std::sin(2 * 3.14159265 * 1000 * i / 44100.0));
        pcm.push_back(static_cast<std::uint8_t>(sample & 0xFF));
        pcm.push_back(static_cast<std::uint8_t>((sample >> 8) & 0xFF));
    }
    return wrapPcm16(1, 44100, pcm);
}

class X11KeySoundTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (PulseServer::binary().empty()) return;
        server_ = new PulseServer();
        if (server_->start()) ::setenv("PULSE_SERVER", server_->address().c_str(), 1);
    }
    static void TearDownTestSuite() {
        ::unsetenv("PULSE_SERVER");
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        if (PulseServer::binary().empty()) GTEST_SKIP() << "pulseaudio is not installed";
        ASSERT_TRUE(server_->running()) << "the pulseaudio daemon did not start";
        harness_ = std::make_unique<X11Harness>();
        if (!harness_->problem().empty()) GTEST_SKIP() << harness_->problem();
    }
    void TearDown() override { harness_.reset(); }

    X11Harness& h() { return *harness_; }
    bool canPlay() {
        bool can = false;
        h().onLoop([&] { can = h().desktop->hints().canPlaySounds(); });
        return can;
    }

    static PulseServer* server_;
    std::unique_ptr<X11Harness> harness_;
};

PulseServer* X11KeySoundTest::server_ = nullptr;

// Keys typed through XTest are synthetic, and only the user's own keys click: the hook's part
// (which keys click) is tested on the simulated desktop; here the desktop's click is asked for
// directly, as the hook does, and must sound in the current group's sample.
TEST_F(X11KeySoundTest, AClickSoundsInTheSampleOfTheCurrentLayoutAndSyntheticKeysMakeNone) {
    ASSERT_TRUE(X11Harness::waitUntil([&] { return canPlay(); }, 5000));
    const Value::Map samples{{"us", Value(click())}, {"ru", Value(Value::Bytes{})}};
    ASSERT_EQ(h().call("setKeySounds", {{"enabled", Value(true)}, {"samples", Value(samples)}}).error, "");
    MonitorRecorder monitor(server_->address());
    ASSERT_TRUE(monitor.ok());

    ASSERT_EQ(h().call("selectKeyboardLayout", {{"id", Value("us")}}).value, Value(true));
    h().user->press(h().user->strokeOf(U'a').keycode);
    EXPECT_LT(monitor.peakOver(500), MonitorRecorder::kHeard) << "a synthetic key";

    h().onLoop([&] { h().desktop->hints().keyClick('A'); });
    EXPECT_GT(monitor.peakOver(1000), MonitorRecorder::kHeard) << "\"us\" has a click";

    ASSERT_EQ(h().call("selectKeyboardLayout", {{"id", Value("ru")}}).value, Value(true));
    h().onLoop([&] { h().desktop->hints().keyClick('A'); });
    EXPECT_LT(monitor.peakOver(600), MonitorRecorder::kHeard) << "\"ru\" has none";
}

}  // namespace
}  // namespace vantor::x11::testing
