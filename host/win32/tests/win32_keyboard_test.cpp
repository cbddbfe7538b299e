// The hook on its own thread against real input: keys sent with SendInput into an edit control
// of this process, under Wine on a private X server.
#include "host/win32/win32_keyboard.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "host/common/hint_backend.h"
#include "host/win32/win32_injector.h"
#include "runtime/message_loop_win32.h"

namespace vantor::win32 {
namespace {

class NoHints final : public HintBackend {
public:
    bool canShowHud() const override { return false; }
    void showHud(const std::u16string&) override {}
    bool canPlaySounds() const override { return false; }
    SoundDecoder& soundDecoder() override { std::abort(); }
    void setSoundSamples(const SoundTable&) override {}
    void playSound(const std::string&) override {}
    void stopSound() override {}
    void keyClick(int) override {}
};

// A window with a multi-line edit control that has the keyboard focus.
class EditWindow {
public:
    EditWindow() {
        frame_ = CreateWindowExW(0, L"STATIC", L"vantor test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300,
                                 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        edit_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN, 0, 0,
                                280, 150, frame_, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetForegroundWindow(frame_);
        SetFocus(edit_);
    }
    ~EditWindow() { DestroyWindow(frame_); }
    std::u16string text() const {
        wchar_t buffer[256] = {};
        GetWindowTextW(edit_, buffer, 256);
        return std::u16string(reinterpret_cast<const char16_t*>(buffer));
    }

private:
    HWND frame_ = nullptr;
    HWND edit_ = nullptr;
};

class Win32KeyboardTest : public ::testing::Test {
protected:
    Win32KeyboardTest()
        : keyboard_([this](const std::string& line) { diags_.push_back(line); }, 200),
          injector_(loop_, typing_),
          hook_(loop_, keyboard_, injector_, hints_, /*acceptInjected=*/true) {
        keyboard_.attachHook(&hook_);
        hook_.startListening([this](const HostEvent& event) {
            if (event.kind == HostEventKind::keyDown) keys_.push_back(event.keycode);
        });
    }
    ~Win32KeyboardTest() override { hook_.stopListening(); }

    // Another program's typing: injected, without our markers.
    static void press(std::vector<std::pair<int, bool>> keys) {
        std::vector<INPUT> inputs;
        for (auto [vk, up] : keys) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = static_cast<WORD>(vk);
            input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(static_cast<UINT>(vk), MAPVK_VK_TO_VSC));
            input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
            inputs.push_back(input);
        }
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    }
    static void type(const std::string& letters) {
        for (char c : letters) press({{c, false}, {c, true}});
    }

    // Serves the loop (and this thread's windows) until `done` holds or the time is up.
    bool pumpUntil(const std::function<bool()>& done, int ms = 3000) {
        const auto until = loop_.nowMs() + ms;
        while (!done() && loop_.nowMs() < until) {
            loop_.startTimer(10, [this] { loop_.quit(); });
            loop_.run();
        }
        return done();
    }

    runtime::MessageLoop loop_;
    std::vector<std::string> diags_;
    Win32Keyboard keyboard_;
    Win32Typing typing_;
    Win32Injector injector_;
    NoHints hints_;
    KeyHook hook_;
    std::vector<int> keys_;
};

TEST_F(Win32KeyboardTest, TypedKeysReachTheHookOnItsThreadAndThenTheWindow) {
    EditWindow window;
    ASSERT_TRUE(keyboard_.hooksRunning());
    type("AB");
    ASSERT_TRUE(pumpUntil([&] { return window.text() == u"ab" && keys_.size() == 2; }))
        << "text size " << window.text().size() << ", keys " << keys_.size();
    EXPECT_EQ(keys_, (std::vector<int>{'A', 'B'}));
}

TEST_F(Win32KeyboardTest, KeysTypedDuringACaptureAreWithheldAndReplayedInOrder) {
    EditWindow window;
    type("A");
    ASSERT_TRUE(pumpUntil([&] { return window.text() == u"a"; }));
    hook_.setTypingCapture(true);
    type("BC");
    pumpUntil([] { return false; }, 150);
    EXPECT_EQ(window.text(), u"a");  // withheld while app rewrites
    hook_.setTypingCapture(false);
    ASSERT_TRUE(pumpUntil([&] { return window.text() == u"abc"; })) << window.text().size();
    EXPECT_EQ(keys_, (std::vector<int>{'A', 'B', 'C'}));  // each reported once, when replayed
}

TEST_F(Win32KeyboardTest, AHeldEnterIsWithheldThenDeliveredByItsTimer) {
    EditWindow window;
    hook_.setHoldWordEnd(true);
    type("A");
    press({{VK_RETURN, false}, {VK_RETURN, true}});
    pumpUntil([] { return false; }, 50);
    EXPECT_EQ(window.text(), u"a");  // held
    ASSERT_TRUE(pumpUntil([&] { return window.text() == u"a\r\n"; })) << window.text().size();
    EXPECT_EQ(hook_.currentHoldId(), 0u);
}

TEST_F(Win32KeyboardTest, AHookTheSystemTookOutIsPutBackWithAJournalLine) {
    EditWindow window;
    keyboard_.dropKeyboardHookForTest();
    type("A");  // unseen: the hook is gone
    ASSERT_TRUE(pumpUntil([&] { return keyboard_.reinstalls() == 1; }));
    ASSERT_EQ(diags_.size(), 1u);
    EXPECT_EQ(diags_[0], Win32Keyboard::kHookPutBack);
    type("B");
    ASSERT_TRUE(pumpUntil([&] { return !keys_.empty() && keys_.back() == 'B'; }));
    EXPECT_EQ(keyboard_.reinstalls(), 1);  // seen again: no further put-back
}

}  // namespace
}  // namespace vantor::win32
