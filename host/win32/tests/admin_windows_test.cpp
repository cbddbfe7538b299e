#include "host/win32/admin_windows.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>

#include "host/win32/program_arguments.h"

namespace vantor::win32 {
namespace {

TEST(ProgramArguments, OnlyWhatFollowsTheProgramsOwnPath) {
    const std::pair<std::wstring_view, std::wstring_view> cases[] = {
        {LR"("C:\Program Files\Vantor\vantor.exe" --autostart)", L"--autostart"},
        {LR"("C:\Program Files\Vantor\vantor.exe")", L""},
        {LR"(C:\Vantor\vantor.exe  --relaunch "a b")", LR"(--relaunch "a b")"},
        {L"vantor.exe\t--x", L"--x"},
        {LR"("C:\unclosed quote)", L""},
        {L"", L""},
    };
    for (const auto& [line, arguments] : cases) EXPECT_EQ(argumentsOf(line), arguments);
}

class AdminWindowsTest : public ::testing::Test {
protected:
    AdminWindowsTest() {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        folder_ = std::filesystem::path(temp) / ("vantor-admin-" + std::to_string(GetCurrentProcessId()));
        std::filesystem::create_directories(folder_);
        key_ = L"Software\\VantorTest" + std::to_wstring(GetCurrentProcessId());
    }
    ~AdminWindowsTest() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, key_.c_str());
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    void store(const wchar_t* name, DWORD value) {
        RegSetKeyValueW(HKEY_CURRENT_USER, key_.c_str(), name, REG_DWORD, &value, sizeof value);
    }
    // The stand-in program, as `name` in the folder.
    void installStandIn(const wchar_t* name) {
        wchar_t self[MAX_PATH];
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        std::filesystem::copy_file(std::filesystem::path(self).parent_path() / "record_command_line.exe",
                                   folder_ / name);
    }
    std::wstring recorded(const std::filesystem::path& file) {
        for (int i = 0; i < 300 && !std::filesystem::exists(file); ++i) Sleep(20);
        Sleep(50);
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
    }

    std::filesystem::path folder_;
    std::wstring key_;
};

TEST_F(AdminWindowsTest, WithoutTheUiAccessBuildThePlainProgramRunsAndTheReasonIsKept) {
    AdminWindows admin(key_, folder_);
    store(L"AdminWindows", 1);
    EXPECT_FALSE(admin.handOver(LR"("C:\x\vantor.exe" --autostart)", L"vantor.exe"));
    EXPECT_EQ(admin.status(), (AdminWindowsState{false, false, true, AdminWindows::kFileNotFound}));
    admin.setEnabled(false);
    EXPECT_EQ(admin.status(), (AdminWindowsState{false, false, false, 0}));
    store(L"AdminWindows", 2);  // anything but 1 is off
    EXPECT_FALSE(admin.status().enabled);
}

TEST_F(AdminWindowsTest, TheHandOverPassesOnlyTheArgumentsAndTheUiAccessBuildNeverHandsOver) {
    installStandIn(L"vantor_uia.exe");
    AdminWindows admin(key_, folder_);
    store(L"AdminWindows", 1);
    EXPECT_FALSE(admin.handOver(LR"("C:\x\vantor_uia.exe" --autostart)", L"VANTOR_UIA.EXE"));

    const auto record = folder_ / "handed.txt";
    SetEnvironmentVariableW(L"VANTOR_TEST_RECORD", record.c_str());
    ASSERT_TRUE(admin.handOver(LR"("C:\Program Files\Vantor\vantor.exe" --autostart)", L"vantor.exe"));
    const std::wstring line = recorded(record);
    EXPECT_NE(line.find(L"--autostart"), std::wstring::npos);
    EXPECT_EQ(line.find(L"Program Files"), std::wstring::npos)
        << "our own path was handed over as an argument";
    EXPECT_EQ(admin.status().error, 0);
}

TEST_F(AdminWindowsTest, RelaunchStartsThePlainProgramOrAnswersFileNotFound) {
    AdminWindows admin(key_, folder_);
    EXPECT_EQ(admin.relaunch(), AdminWindows::kFileNotFound);
    installStandIn(L"vantor.exe");
    const auto record = folder_ / "relaunched.txt";
    SetEnvironmentVariableW(L"VANTOR_TEST_RECORD", record.c_str());
    EXPECT_EQ(admin.relaunch(), 0);
    EXPECT_NE(recorded(record).find(L"--relaunch"), std::wstring::npos);
}

}  // namespace
}  // namespace vantor::win32
