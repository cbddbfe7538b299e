// The HUD as a real layered window under Wine: where it goes, that it never takes the
// foreground, that a second text restarts its time, and that it fades away.
#include "host/win32/win32_hints.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

#include "runtime/message_loop_win32.h"

namespace vantor::win32 {
namespace {

class Win32HintsTest : public ::testing::Test {
protected:
    Win32HintsTest() : hints_(loop_) {
        frame_ = CreateWindowExW(0, L"STATIC", L"vantor hud test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                                 400, 300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetForegroundWindow(frame_);
        pumpFor(50);
    }
    ~Win32HintsTest() override { DestroyWindow(frame_); }

    void pumpFor(int ms) {
        loop_.startTimer(ms, [this] { loop_.quit(); });
        loop_.run();
    }
    bool pumpUntil(const std::function<bool()>& done, int ms) {
        for (int waited = 0; waited < ms && !done(); waited += 20) pumpFor(20);
        return done();
    }

    runtime::MessageLoop loop_;
    Win32Hints hints_;
    HWND frame_ = nullptr;
};

TEST_F(Win32HintsTest, AnEmptyTextCreatesNothing) {
    hints_.showHud(u"");
    EXPECT_EQ(hints_.hudWindow(), nullptr);
}

TEST_F(Win32HintsTest, TheHudShowsNearTheForegroundWithoutTakingItAndFadesAway) {
    hints_.showHud(u"ghbdtn → привет");
    ASSERT_NE(hints_.hudWindow(), nullptr);
    HWND hud = static_cast<HWND>(hints_.hudWindow());
    EXPECT_TRUE(hints_.hudVisible());
    EXPECT_EQ(hints_.opacity(), Win32Hints::kOpacity);
    EXPECT_EQ(GetForegroundWindow(), frame_);
    const LONG_PTR styles = GetWindowLongPtrW(hud, GWL_EXSTYLE);
    EXPECT_TRUE(styles & WS_EX_TRANSPARENT) << "clicks go through to the window below";
    EXPECT_TRUE(styles & WS_EX_NOACTIVATE);
    // A static control shows no caret: the HUD sits low in the foreground window.
    EXPECT_EQ(hints_.placement().reason, "window");
    RECT frame;
    RECT box;
    GetWindowRect(frame_, &frame);
    GetWindowRect(hud, &box);
    EXPECT_EQ((box.left + box.right) / 2, (frame.left + frame.right) / 2) << "centred on the window";
    EXPECT_LT(box.bottom, frame.bottom);

    EXPECT_TRUE(pumpUntil([&] { return !hints_.hudVisible(); }, 6000))
        << "hidden after its time and the fade";
    EXPECT_EQ(hints_.opacity(), 0);
}

TEST_F(Win32HintsTest, ALongTextWrapsIntoATallerHudAndASecondTextRestartsTheTime) {
    hints_.showHud(u"short");
    RECT one;
    GetWindowRect(static_cast<HWND>(hints_.hudWindow()), &one);
    pumpFor(1500);
    hints_.showHud(std::u16string(30, u'x') + u" " + std::u16string(30, u'y') + u" " +
                   std::u16string(30, u'z'));
    RECT two;
    GetWindowRect(static_cast<HWND>(hints_.hudWindow()), &two);
    EXPECT_GT(two.bottom - two.top, one.bottom - one.top);
    pumpFor(1500);
    EXPECT_TRUE(hints_.hudVisible()) << "2.5 s count from the second text";
    EXPECT_EQ(hints_.opacity(), Win32Hints::kOpacity);
}

TEST(MediaFoundationDecoder, BytesThatAreNoAudioDecodeToNothing) {
    MediaFoundationDecoder decoder;
    const std::vector<std::uint8_t> junk(4096, 0x5A);
    EXPECT_EQ(decoder.decode(junk), std::nullopt);
    EXPECT_EQ(decoder.decode({}), std::nullopt);
}

}  // namespace
}  // namespace vantor::win32
