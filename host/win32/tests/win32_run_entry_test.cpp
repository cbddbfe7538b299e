// The sign-in entry in a Run key of the test's own below HKEY_CURRENT_USER (Wine's registry).
#include "host/win32/win32_run_entry.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <string>
#include <vector>

namespace vantor::win32 {
namespace {

class Win32RunEntryTest : public ::testing::Test {
protected:
    Win32RunEntryTest() : base_(L"Software\\VantorRunTest" + std::to_wstring(GetCurrentProcessId())) {}
    ~Win32RunEntryTest() override { RegDeleteTreeW(HKEY_CURRENT_USER, base_.c_str()); }

    Win32RunEntry entry(const std::wstring& name = L"Vantor",
                        const std::filesystem::path& program = L"C:\\Program Files\\Vantor\\vantor.exe") {
        return Win32RunEntry(runKey(), approvedKey(), name, program,
                             [this](const std::string& line) { diags_.push_back(line); });
    }
    std::wstring runKey() const { return base_ + L"\\Run"; }
    std::wstring approvedKey() const { return base_ + L"\\Approved"; }
    std::wstring value(const std::wstring& name) const {
        wchar_t text[512] = {};
        DWORD bytes = sizeof text;
        if (RegGetValueW(HKEY_CURRENT_USER, runKey().c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, text,
                         &bytes) != ERROR_SUCCESS)
            return L"<none>";
        return text;
    }
    void put(const std::wstring& name, const std::wstring& text) {
        RegSetKeyValueW(HKEY_CURRENT_USER, runKey().c_str(), name.c_str(), REG_SZ, text.c_str(),
                        static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
    void approve(const std::wstring& name, BYTE first) {
        std::array<BYTE, 12> mark{first};
        RegSetKeyValueW(HKEY_CURRENT_USER, approvedKey().c_str(), name.c_str(), REG_BINARY, mark.data(),
                        static_cast<DWORD>(mark.size()));
    }

    std::wstring base_;
    std::vector<std::string> diags_;
};

TEST_F(Win32RunEntryTest, SwitchingOnWritesTheQuotedProgramWithAutostartAndOffRemovesIt) {
    Win32RunEntry run = entry();
    EXPECT_FALSE(run.isEnabled());
    EXPECT_TRUE(run.setEnabled(false)) << "removing what is not there is no failure";
    ASSERT_TRUE(run.setEnabled(true));
    EXPECT_EQ(value(L"Vantor"), L"\"C:\\Program Files\\Vantor\\vantor.exe\" --autostart");
    EXPECT_TRUE(run.isEnabled());
    ASSERT_TRUE(run.setEnabled(false));
    EXPECT_EQ(value(L"Vantor"), L"<none>");
    EXPECT_FALSE(run.isEnabled());
    EXPECT_TRUE(diags_.empty());
}

TEST_F(Win32RunEntryTest, AStartSwitchedOffInTaskManagerReadsOffUntilSwitchedOnHere) {
    Win32RunEntry run = entry();
    run.setEnabled(true);
    approve(L"Vantor", 0x03);
    EXPECT_FALSE(run.isEnabled());
    approve(L"Vantor", 0x02);
    EXPECT_TRUE(run.isEnabled());
    approve(L"Vantor", 0x07);
    EXPECT_FALSE(run.isEnabled());
    run.setEnabled(true);
    EXPECT_TRUE(run.isEnabled()) << "the user's choice here overrides the earlier one";
}

TEST_F(Win32RunEntryTest, AnEntryOfAMovedProgramIsRewrittenAndItsApprovalKept) {
    put(L"Vantor", L"\"D:\\old place\\vantor.exe\" --autostart");
    approve(L"Vantor", 0x03);
    Win32RunEntry run = entry();
    run.repairStale();
    EXPECT_EQ(value(L"Vantor"), run.command());
    EXPECT_FALSE(run.isEnabled()) << "Task Manager's off stays off";

    Win32RunEntry absent = entry(L"Other");
    absent.repairStale();
    EXPECT_EQ(value(L"Other"), L"<none>") << "no entry: nothing to repair";
}

TEST_F(Win32RunEntryTest, TheFormerNamesEntryForThisProgramMovesToTheCurrentName) {
    Win32RunEntry run = entry();
    put(L"orlent", L"\"C:\\Elsewhere\\orlent.exe\" --autostart");
    run.migrateFrom(L"orlent");
    EXPECT_EQ(value(L"orlent"), L"\"C:\\Elsewhere\\orlent.exe\" --autostart")
        << "another program's entry stays";
    EXPECT_FALSE(run.isEnabled());

    put(L"orlent", L"\"c:\\program files\\vantor\\VANTOR.EXE\" --autostart");
    run.migrateFrom(L"Orlent");  // value names are compared without regard to case
    EXPECT_EQ(value(L"orlent"), L"<none>");
    EXPECT_TRUE(run.isEnabled());
}

TEST(Win32RunEntryPaths, TheUiAccessProgramStandsForThePlainOne) {
    EXPECT_EQ(Win32RunEntry::mainExecutable(L"C:\\V\\Vantor_UIA.exe"),
              std::filesystem::path(L"C:\\V\\vantor.exe"));
    EXPECT_EQ(Win32RunEntry::mainExecutable(L"C:\\V\\vantor.exe"),
              std::filesystem::path(L"C:\\V\\vantor.exe"));
}

}  // namespace
}  // namespace vantor::win32
