// One program per session: the named lock, and the hand-over of a file from another process to
// the main window by copy-data, under Wine.
#include "host/win32/win32_single_instance.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/win32/win32_main_window.h"

namespace vantor::win32 {
namespace {

std::wstring uniqueName(const wchar_t* what) {
    return std::wstring(L"Local\\vantor_test_") + what + std::to_wstring(GetCurrentProcessId());
}

TEST(Win32SingleInstance, TheFirstHoldsTheLockForItsLifeAndLaterOnesDefer) {
    const std::wstring name = uniqueName(L"lock");
    EXPECT_FALSE(Win32SingleInstance::running(name));
    Win32SingleInstance first(name);
    ASSERT_TRUE(first.tryLock());
    EXPECT_TRUE(first.tryLock()) << "taking it again is a no-op";
    EXPECT_TRUE(Win32SingleInstance::running(name));
    Win32SingleInstance second(name);
    EXPECT_FALSE(second.tryLock());
    EXPECT_FALSE(second.tryLock()) << "a refused attempt leaves no handle that would keep it";
    Win32SingleInstance other(uniqueName(L"other"));
    EXPECT_TRUE(other.tryLock());
}

TEST(Win32SingleInstance, ACopyDataPathEndsAtItsFirstZeroOrTheEndOfTheData) {
    auto message = [](unsigned long id, std::u16string data) { return std::make_pair(id, std::move(data)); };
    struct Case {
        std::pair<unsigned long, std::u16string> message;
        std::optional<std::u16string> path;
    };
    const Case cases[] = {
        {message(Win32SingleInstance::kCopyDataId, std::u16string(u"C:\\a b.vtd\0", 11)), u"C:\\a b.vtd"},
        {message(Win32SingleInstance::kCopyDataId, u"C:\\no-zero.vtd"), u"C:\\no-zero.vtd"},
        {message(Win32SingleInstance::kCopyDataId, std::u16string(u"a\0b", 3)), u"a"},
        {message(Win32SingleInstance::kCopyDataId, std::u16string(u"\0", 1)), u""},
        {message(0x12345, u"C:\\a.vtd"), std::nullopt},
        {message(Win32SingleInstance::kCopyDataId, u""), std::nullopt},
    };
    for (const auto& c : cases) {
        std::u16string data = c.message.second;
        COPYDATASTRUCT copy{};
        copy.dwData = c.message.first;
        copy.cbData = static_cast<DWORD>(data.size() * sizeof(char16_t));
        copy.lpData = data.empty() ? nullptr : data.data();
        EXPECT_EQ(Win32SingleInstance::pathOf(&copy), c.path);
    }
    EXPECT_EQ(Win32SingleInstance::pathOf(nullptr), std::nullopt);
}

class HandOverTest : public ::testing::Test {
protected:
    HandOverTest() : windowClass_(L"VantorHandOverTest" + std::to_wstring(GetCurrentProcessId())) {
        Win32MainWindow::Handlers handlers;
        handlers.fileHandedOver = [this](const std::u16string& path) { paths_.push_back(path); };
        window_ = std::make_unique<Win32MainWindow>(windowClass_.c_str(), std::move(handlers));
    }

    // Runs the stand-in for a later start and serves this thread's windows until it ends.
    DWORD handOver(const std::wstring& path, const std::wstring& id = {}) {
        wchar_t self[MAX_PATH];
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        const auto sender = std::filesystem::path(self).parent_path() / "send_copy_data.exe";
        std::wstring line = L"\"" + sender.wstring() + L"\" " + windowClass_ + L" \"" + path + L"\" " + id;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(sender.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &process))
            return 100;
        while (MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, 10000, QS_ALLINPUT) ==
               WAIT_OBJECT_0 + 1) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        }
        DWORD code = 101;
        GetExitCodeProcess(process.hProcess, &code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return code;
    }

    std::wstring windowClass_;
    std::unique_ptr<Win32MainWindow> window_;
    std::vector<std::u16string> paths_;
};

TEST_F(HandOverTest, AnotherProcessHandsItsFileToTheMainWindow) {
    ASSERT_TRUE(window_->ok());
    EXPECT_EQ(handOver(L"C:\\Users\\u\\Мои слова.VTD"), 0u);
    ASSERT_EQ(paths_.size(), 1u);
    EXPECT_EQ(paths_[0], u"C:\\Users\\u\\Мои слова.VTD");
}

TEST_F(HandOverTest, OtherCopyDataAndEmptyPathsAreNotFiles) {
    ASSERT_TRUE(window_->ok());
    EXPECT_EQ(handOver(L"C:\\a.vtd", L"1234"), 1u) << "another identifier is left to the window's default";
    EXPECT_EQ(handOver(L""), 0u) << "an empty path is accepted and dropped";
    EXPECT_TRUE(paths_.empty());
}

TEST_F(HandOverTest, ActivatingFindsOnlyOurProgramsWindow) {
    // This test program is not vantor.exe, so its window of the right class is not the program's.
    EXPECT_FALSE(Win32SingleInstance::activateRunning(u"C:\\a.vtd", windowClass_.c_str()));
    EXPECT_TRUE(paths_.empty());
}

}  // namespace
}  // namespace vantor::win32
