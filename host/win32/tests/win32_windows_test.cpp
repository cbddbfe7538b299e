// Windows and processes against real windows of this process under Wine: the foreground's
// facts, a password edit, the windows of other programs, and the foreground hand-overs.
#include "host/win32/win32_windows.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vantor::win32 {
namespace {

void pump(int ms) {
    const DWORD until = GetTickCount() + static_cast<DWORD>(ms);
    while (GetTickCount() < until) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(5);
    }
}

// The main thread of the program is a single-threaded apartment; so is the tests'.
struct Apartment {
    Apartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~Apartment() { CoUninitialize(); }
};

class Win32WindowsTest : public ::testing::Test {
protected:
    Win32WindowsTest()
        : windows_(nullptr,
                   AdminWindows(L"Software\\VantorTest" + std::to_wstring(GetCurrentProcessId()), L".")) {
        frame_ = CreateWindowExW(0, L"STATIC", L"vantor windows test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10,
                                 10, 300, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetForegroundWindow(frame_);
        pump(50);
    }
    ~Win32WindowsTest() override { DestroyWindow(frame_); }

    HWND edit(DWORD style) {
        HWND field = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 200, 30, frame_,
                                     nullptr, GetModuleHandleW(nullptr), nullptr);
        SetFocus(field);
        pump(20);
        return field;
    }
    DiagFn collect() {
        return [this](const std::string& line) { diags_.push_back(line); };
    }

    Apartment apartment_;  // first in, last out: the client's objects go before COM does
    Win32Windows windows_;
    HWND frame_ = nullptr;
    std::vector<std::string> diags_;
};

TEST_F(Win32WindowsTest, TheForegroundIsDescribedByItsProgramAndClass) {
    ASSERT_EQ(GetForegroundWindow(), frame_);
    const auto facts = windows_.foregroundWindow();
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->className, u"Static");
    EXPECT_EQ(facts->executable, u"host_win32_tests.exe");
    EXPECT_FALSE(facts->terminal);
    EXPECT_FALSE(facts->elevated) << "our own window is never above us";
    EXPECT_EQ(Win32Windows::classOf(nullptr), u"none");
}

TEST_F(Win32WindowsTest, OnlyAFocusedPasswordEditCountsAsAPasswordField) {
    edit(0);
    EXPECT_EQ(windows_.passwordFieldFocused(), std::optional<bool>(false));
    edit(ES_PASSWORD);
    EXPECT_EQ(windows_.passwordFieldFocused(), std::optional<bool>(true));
}

TEST_F(Win32WindowsTest, TheSelectionOfTheFocusedFieldIsReadThroughUiAutomation) {
    HWND field = edit(0);
    SetWindowTextW(field, L"hello world");
    SendMessageW(field, EM_SETSEL, 0, 5);
    pump(20);
    const std::u16string selected = windows_.selectedText();
    if (!UiAutomation().available()) {
        EXPECT_EQ(selected, u"") << "without a client nothing is read";
        GTEST_SKIP() << "the system has no UI Automation client (Wine 8 registers none)";
    }
    EXPECT_EQ(selected, u"hello");
}

TEST_F(Win32WindowsTest, ProgramListsLeaveOutThisProcess) {
    const auto windows = windows_.windowExecutables();
    EXPECT_EQ(std::count(windows.begin(), windows.end(), u"host_win32_tests.exe"), 0);
    EXPECT_TRUE(std::is_sorted(windows.begin(), windows.end()));
    const auto processes = windows_.processExecutables();
    EXPECT_FALSE(processes.empty()) << "Wine's own services run beside us";
    EXPECT_EQ(std::count(processes.begin(), processes.end(), u"host_win32_tests.exe"), 0);
}

TEST_F(Win32WindowsTest, RestoringWithoutARememberedWindowFailsWithADiagLine) {
    windows_.rememberForegroundWindow();  // our own window is never remembered
    EXPECT_FALSE(windows_.restoreForegroundWindow(collect()));
    ASSERT_EQ(diags_.size(), 1u);
    EXPECT_EQ(diags_[0], "restoreForeground: no remembered window");
}

TEST_F(Win32WindowsTest, TheTrayMenuAnchorTakesTheForegroundAndGivesItBack) {
    windows_.foregroundChanged(frame_, false);
    const bool prepared = windows_.prepareTrayMenu(collect());
    ASSERT_EQ(diags_.size(), 1u);
    EXPECT_EQ(diags_[0].rfind("trayMenu prepare ", 0), 0u) << diags_[0];
    EXPECT_NE(diags_[0].find("was=Static return=Static"), std::string::npos) << diags_[0];
    if (!prepared) GTEST_SKIP() << "the desktop refused the foreground: " << diags_[0];
    int returns = 0;
    windows_.onTrayReturn([&] { ++returns; });
    EXPECT_TRUE(windows_.releaseTrayMenu(collect()));
    EXPECT_EQ(returns, 1) << "the window given back is announced as a new app";
    EXPECT_EQ(diags_.back(), "trayMenu release ok target=Static");
    EXPECT_EQ(GetForegroundWindow(), frame_);
    EXPECT_FALSE(windows_.releaseTrayMenu(collect())) << "the anchor no longer has the foreground";
    EXPECT_EQ(diags_.back(), "trayMenu release: foreground moved to Static");
    EXPECT_EQ(returns, 1);
}

}  // namespace
}  // namespace vantor::win32
