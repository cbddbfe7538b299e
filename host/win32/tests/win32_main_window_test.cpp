// The tray menu of the hidden main window, opened as the shell opens it (the icon's callback
// message with a right-button release) and driven through the menu window Windows makes.
#include "host/win32/win32_main_window.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace vantor::win32 {
namespace {

// What a timer found in the open menu, then did to it.
struct MenuVisit {
    std::vector<UINT> states;  // per item: MF_SEPARATOR, MF_GRAYED, ...
    bool choose = false;       // pick the first item, else close the menu without a choice
};
MenuVisit* visit = nullptr;

void CALLBACK onMenuOpen(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    HWND menuWindow = FindWindowW(L"#32768", nullptr);
    if (HMENU menu =
            menuWindow ? reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0)) : nullptr)
        for (int i = 0; i < GetMenuItemCount(menu); ++i)
            visit->states.push_back(GetMenuState(menu, i, MF_BYPOSITION));
    if (visit->choose && menuWindow) {
        PostMessageW(menuWindow, WM_KEYDOWN, VK_DOWN, 0);
        PostMessageW(menuWindow, WM_KEYDOWN, VK_RETURN, 0);
    } else {
        EndMenu();
    }
}

class TrayMenuTest : public ::testing::Test {
protected:
    TrayMenuTest() : windowClass_(L"VantorTrayMenuTest" + std::to_wstring(GetCurrentProcessId())) {
        Win32MainWindow::Handlers handlers;
        handlers.trayMenu = [this] {
            return std::vector<Win32MainWindow::MenuEntry>{{u"Fix layout", [this] { ran_.push_back("fix"); }},
                                                           {},
                                                           {u"Settings…", nullptr},
                                                           {u"Quit", [this] { ran_.push_back("quit"); }}};
        };
        handlers.trayMenuDismissed = [this] { ran_.push_back("dismissed"); };
        window_ = std::make_unique<Win32MainWindow>(windowClass_.c_str(), std::move(handlers));
    }

    // Opens the menu as a right click on the icon does; returns when it has closed.
    void open(MenuVisit& seen) {
        visit = &seen;
        SetTimer(nullptr, 0, 300, onMenuOpen);
        SendMessageW(static_cast<HWND>(window_->handle()), Win32MainWindow::kTrayMessage, 1, WM_RBUTTONUP);
        visit = nullptr;
    }

    std::wstring windowClass_;
    std::unique_ptr<Win32MainWindow> window_;
    std::vector<std::string> ran_;
};

TEST_F(TrayMenuTest, TheMenuHasItsSeparatorAndGreyedEntriesAndAChoiceRunsItsAction) {
    ASSERT_TRUE(window_->ok());
    MenuVisit seen{{}, true};
    open(seen);
    ASSERT_EQ(seen.states.size(), 4u);
    EXPECT_TRUE(seen.states[1] & MF_SEPARATOR);
    EXPECT_TRUE(seen.states[2] & MF_GRAYED) << "an entry without an action";
    EXPECT_FALSE(seen.states[0] & (MF_GRAYED | MF_SEPARATOR));
    EXPECT_EQ(ran_, std::vector<std::string>{"fix"});
}

TEST_F(TrayMenuTest, AMenuClosedWithoutAChoiceGivesTheForegroundBack) {
    MenuVisit seen{{}, false};
    open(seen);
    EXPECT_EQ(ran_, std::vector<std::string>{"dismissed"});
}

}  // namespace
}  // namespace vantor::win32
