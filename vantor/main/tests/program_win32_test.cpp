// vantor.exe under Wine as a user runs it: it starts, later starts defer to it and hand it their
// file, the self-test passes alone and against it, a word typed on the wrong layout is corrected
// at Enter and Shift+Enter stays Shift+Enter, and its journal holds none of the words typed.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/utf.h"

namespace vantor {
namespace {

// The folder of the test executable; vantor.exe is expected one level above it.
std::filesystem::path folderOfThisProgram() {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    return std::filesystem::path(self).parent_path();
}

// Binary mode keeps positions in the string equal to bytes in the file, which journal() needs when
// it cuts at a size taken earlier. A file that cannot be opened reads as empty.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A started vantor.exe with its standard output in a pipe.
class Child {
public:
    Child(const std::wstring& arguments, const std::vector<std::wstring>& environment) {
        const auto program = folderOfThisProgram().parent_path() / L"vantor.exe";
        std::wstring line = L"\"" + program.wstring() + L"\" " + arguments;
        // An environment block is a row of zero-terminated NAME=value strings with one more zero
        // at the end. The terminators are added as one-character strings because appending a
        // literal would stop at its zero.
        std::wstring block;
        wchar_t* inherited = GetEnvironmentStringsW();
        for (const wchar_t* entry = inherited; *entry; entry += wcslen(entry) + 1)
            block += entry + std::wstring(1, 0);
        FreeEnvironmentStringsW(inherited);
        for (const auto& entry : environment) block += entry + std::wstring(1, 0);
        block.push_back(0);

        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE write = nullptr;
        CreatePipe(&read_, &write, &inherit, 0);
        // The pipe was created with both ends inheritable, for the sake of the write end; the read
        // end stays with the test.
        SetHandleInformation(read_, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = write;
        startup.hStdError = write;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        started_ = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE,
                                  CREATE_UNICODE_ENVIRONMENT, block.data(), nullptr, &startup, &process_);
        // The test's own copy of the write end has to go, or the pipe would never report its end
        // after the child has exited.
        CloseHandle(write);
    }
    // A child still running is ended with code 9 and given up to 5 s to disappear before the
    // handles are closed, so resetting a Child is how a test stops the program.
    ~Child() {
        if (started_ && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(process_.hProcess, 9);
        if (started_) {
            WaitForSingleObject(process_.hProcess, 5000);
            CloseHandle(process_.hThread);
            CloseHandle(process_.hProcess);
        }
        CloseHandle(read_);
    }
    bool started() const { return started_; }

    // Reads the output until `text` shows up, the output ends or 30 s have passed.
    bool says(const std::string& text) {
        const DWORD until = GetTickCount() + 30000;
        // The search covers all output so far, so a text split between two reads is found, and one
        // that was read earlier matches at once.
        while (output_.find(text) == std::string::npos) {
            DWORD available = 0;
            // Peeking does not block, so the time limit holds even while the child is silent. The
            // call fails once the child's end is closed and the pipe is empty, which ends the wait
            // early.
            if (!PeekNamedPipe(read_, nullptr, 0, nullptr, &available, nullptr)) return false;
            if (available == 0) {
                if (GetTickCount() > until) return false;
                Sleep(20);
                continue;
            }
            char buffer[512];
            DWORD got = 0;
            if (!ReadFile(read_, buffer, sizeof buffer, &got, nullptr) || got == 0) return false;
            output_.append(buffer, got);
        }
        return true;
    }
    const std::string& output() const { return output_; }
    // The exit code, waiting at most `ms`; 259 (still active) when it did not end.
    DWORD exitCode(DWORD ms) {
        // Only waits: a child that outlasts the limit runs on until the destructor ends it.
        WaitForSingleObject(process_.hProcess, ms);
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

private:
    bool started_ = false;
    PROCESS_INFORMATION process_{};
    HANDLE read_ = nullptr;
    std::string output_;
};

// A window with a multi-line edit that has the focus, recording whether Shift was down at each
// Enter it received.
class TypingWindow {
public:
    TypingWindow() {
        // The system's STATIC class serves as the frame, so no window class has to be registered.
        frame_ = CreateWindowExW(0, L"STATIC", L"vantor e2e", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 400,
                                 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        edit_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN, 0, 0,
                                380, 150, frame_, nullptr, GetModuleHandleW(nullptr), nullptr);
        // The pointer has to be stored before the window procedure is replaced, because editProc
        // uses it from its first message on.
        SetWindowLongPtrW(edit_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        original_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TypingWindow::editProc)));
        SetForegroundWindow(frame_);
        SetFocus(edit_);
        pump(100);
    }
    // Destroying the frame also destroys the edit inside it, while the members that editProc uses
    // are still alive.
    ~TypingWindow() { DestroyWindow(frame_); }

    // Returns at most 255 characters. The edit keeps line ends as \r\n, so expected texts must
    // spell them that way.
    std::u16string text() const {
        wchar_t buffer[256] = {};
        const int length = GetWindowTextW(edit_, buffer, 256);
        return std::u16string(buffer, buffer + length);
    }
    const std::vector<bool>& shiftAtEnter() const { return shiftAtEnter_; }

    // The windows of this thread receive keys only while their messages are pumped, so waits
    // during typing go through here instead of a plain Sleep.
    static void pump(int ms) {
        const DWORD until = GetTickCount() + static_cast<DWORD>(ms);
        while (GetTickCount() < until) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            Sleep(5);
        }
    }
    // Looks before each 50 ms step and once more after the last, so 6000 ms makes 120 steps and
    // ends as soon as the text matches.
    bool pumpUntil(const std::u16string& expected, int ms) {
        for (int waited = 0; waited < ms; waited += 50) {
            if (text() == expected) return true;
            pump(50);
        }
        return text() == expected;
    }

private:
    static LRESULT CALLBACK editProc(HWND window, UINT message, WPARAM w, LPARAM l) {
        auto* self = reinterpret_cast<TypingWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // GetKeyState tells how Shift stood when this message was queued, not how it stands now; a
        // negative value is the high bit, meaning down.
        if (message == WM_KEYDOWN && w == VK_RETURN) self->shiftAtEnter_.push_back(GetKeyState(VK_SHIFT) < 0);
        // Each message still goes to the edit's own procedure, so recording does not change what
        // is typed.
        return CallWindowProcW(self->original_, window, message, w, l);
    }

    HWND frame_ = nullptr;
    HWND edit_ = nullptr;
    WNDPROC original_ = nullptr;
    std::vector<bool> shiftAtEnter_;
};

// Another program's typing, as a user's keys reach the hook: injected, without our markers.
void key(WORD vk, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    // Adds the scan code that belongs to the key on the current layout, as a press on a keyboard
    // would carry one.
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
    // Lets the window handle this event before the next one is sent.
    TypingWindow::pump(20);
}
// Virtual-key codes of letters equal their upper-case ASCII codes, so callers must pass capitals:
// 'G' is the G key, while 'a' (0x61) would be a digit on the numeric pad. No Shift is sent, so the
// keys type lower case.
void type(const std::string& letters) {
    for (const char letter : letters) {
        key(static_cast<WORD>(letter), false);
        key(static_cast<WORD>(letter), true);
    }
}

// The program keeps its files where Windows says (Wine sets APPDATA and TEMP itself, so they
// cannot be moved for a test): the report is read fresh, the journal only from where it stood.
class ProgramWin32Test : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        report_ = std::filesystem::path(temp) / L"vantor_selftest.log";
        std::error_code ignored;
        // A report left from an earlier run must not satisfy the checks of this one; a missing
        // file is no error.
        std::filesystem::remove(report_, ignored);
        wchar_t appData[MAX_PATH];
        const DWORD length = GetEnvironmentVariableW(L"APPDATA", appData, MAX_PATH);
        logs_ = std::filesystem::path(std::wstring(appData, length)) / L"Vantor" / L"logs";
        // Records how long each journal file is now, the point from which journal() reads.
        for (const auto& entry : files()) journalStart_[entry] = std::filesystem::file_size(entry, ignored);
    }
    // The sign-in entry the program makes is removed again: a new Wine session would start it.
    void TearDown() override {
        // The program is stopped before the entry is deleted, so it cannot write the entry again
        // afterwards.
        program_.reset();
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, L"Vantor");
    }
    static constexpr const wchar_t* kRunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

    static std::wstring runEntry() {
        wchar_t text[MAX_PATH * 2] = {};
        DWORD bytes = sizeof text;
        if (RegGetValueW(HKEY_CURRENT_USER, kRunKey, L"Vantor", RRF_RT_REG_SZ, nullptr, text, &bytes) !=
            ERROR_SUCCESS)
            return L"<none>";
        return text;
    }

    // A folder that does not exist yet gives an empty list instead of an exception, as happens
    // before a first start has made any logs.
    std::vector<std::filesystem::path> files() const {
        std::vector<std::filesystem::path> found;
        std::error_code error;
        for (std::filesystem::directory_iterator it(logs_, error), end; !error && it != end;
             it.increment(error))
            if (it->is_regular_file()) found.push_back(it->path());
        return found;
    }
    // The tests type through SendInput, and Windows flags such keys as injected when it shows them
    // to a low-level hook.
    std::vector<std::wstring> environment() const { return {L"VANTOR_ACCEPT_INJECTED=1"}; }
    // Returns only after the program has reported that it runs, so that keys and later starts do
    // not come ahead of it.
    void startProgram() {
        program_ = std::make_unique<Child>(L"", environment());
        ASSERT_TRUE(program_->started());
        ASSERT_TRUE(program_->says("vantor: running"));
    }
    // A start that does not end within two minutes yields 259, so a comparison with 0 fails
    // instead of hanging, and the destructor then stops the process.
    DWORD run(const std::wstring& arguments) {
        Child child(arguments, environment());
        return child.exitCode(120000);
    }
    // What the journal gained since the test started.
    std::string journal() const {
        std::string added;
        for (const auto& file : files()) {
            const std::string all = readFile(file);
            const auto known = journalStart_.find(file);
            // A file that was not there at the start counts from 0. One that had 1000 bytes then
            // and has 1300 now adds its last 300.
            const std::size_t from = known == journalStart_.end() ? 0 : known->second;
            if (all.size() > from) added += all.substr(from);
        }
        return added;
    }

    std::filesystem::path report_;
    std::filesystem::path logs_;
    std::map<std::filesystem::path, std::uintmax_t> journalStart_;
    // The program that stays running during a test; reset() ends it.
    std::unique_ptr<Child> program_;
};

// The same self-test runs twice: alone, where the end-to-end scenarios must be skipped, and beside
// the running program, where they must pass. The argument --runs 3 is what makes each passing
// summary read pass=3.
TEST_F(ProgramWin32Test, TheSelfTestPassesAloneAndAgainstTheRunningProgram) {
    EXPECT_EQ(run(L"--selftest --runs 3"), 0u) << readFile(report_);
    std::string report = readFile(report_);
    EXPECT_NE(report.find("main app running (LL-hook in chain): no"), std::string::npos) << report;
    EXPECT_NE(report.find("-- S4-S7 e2e: SKIP (main app not running)"), std::string::npos) << report;
    EXPECT_NE(report.find("summary S3 replace (backspace+typeText): pass=3 fail=0"), std::string::npos)
        << report;

    // Without this, lines left by the first run could satisfy the checks on the second.
    std::filesystem::remove(report_);
    startProgram();
    EXPECT_EQ(run(L"--selftest --runs 3"), 0u) << readFile(report_);
    report = readFile(report_);
    EXPECT_NE(report.find("main app running (LL-hook in chain): yes"), std::string::npos) << report;
    for (const char* line : {"summary S1 typeText: pass=3 fail=0", "summary S2 backspace: pass=3 fail=0",
                             "summary S5 e2e Ctrl+Shift+T translit selection: pass=3 fail=0",
                             "summary S6 e2e Ctrl+Shift+U upper selection: pass=3 fail=0"})
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    // Wine cannot load a Russian layout; on Windows the double-Shift scenario runs.
    EXPECT_TRUE(report.find("-- S4 e2e hotkey: SKIP (RU layout unavailable)") != std::string::npos ||
                report.find("summary S4 e2e hotkey (app pipeline): pass=3 fail=0") != std::string::npos)
        << report;

    // Stopped first, so the journal no longer grows while it is searched.
    program_.reset();
    const std::string words = journal();
    EXPECT_NE(words.find("fixer started"), std::string::npos);
    // Covers words as pressed and as converted: "jnkflrf" is what the keys of "отладка" give on a
    // Latin layout.
    for (const char* typed : {"privet", "PRIVET", "привет", "jnkflrf", "отладка", "moskva", "москва"})
        EXPECT_EQ(words.find(typed), std::string::npos) << "the journal holds a typed word";
}

// The keys G H B D T N carry п р и в е т on the Russian layout, so each round must end as "привет"
// followed by a line break.
TEST_F(ProgramWin32Test, AWordTypedOnTheWrongLayoutIsCorrectedAtEnterAndShiftEnterStays) {
    startProgram();
    TypingWindow window;
    // Each word, a moment's pause (mid-word conversion has nothing left to do), then Enter,
    // which is held while the word is corrected. Wine sends a batch of input one event at a
    // time, so keys typed during a correction could land inside its batches; the next word
    // waits for the correction.
    type("GHBDTN");
    TypingWindow::pump(500);
    key(VK_RETURN, false);
    key(VK_RETURN, true);
    EXPECT_TRUE(window.pumpUntil(u"привет\r\n", 6000))
        << "got \"" << runtime::utf16ToUtf8(window.text()) << "\"";
    // The second round holds Shift around Enter, and the edit must gain the same word and line
    // break after the first.
    type("GHBDTN");
    TypingWindow::pump(500);
    key(VK_SHIFT, false);
    key(VK_RETURN, false);
    key(VK_RETURN, true);
    key(VK_SHIFT, true);
    EXPECT_TRUE(window.pumpUntil(u"привет\r\nпривет\r\n", 6000))
        << "got \"" << runtime::utf16ToUtf8(window.text()) << "\"";
    // Exactly two Enters must have arrived, so one held during a correction is neither lost nor
    // doubled. The assertion also guards the two indexed reads below.
    ASSERT_EQ(window.shiftAtEnter().size(), 2u);
    EXPECT_FALSE(window.shiftAtEnter()[0]);
    EXPECT_TRUE(window.shiftAtEnter()[1]) << "Shift+Enter must reach the window as Shift+Enter";
}

TEST_F(ProgramWin32Test, TheFirstStartRegistersTheSignInStartAndLaterStartsFollowTheEntry) {
    wchar_t appData[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", appData, MAX_PATH);
    std::error_code ignored;
    std::filesystem::remove(
        std::filesystem::path(std::wstring(appData, length)) / L"Vantor" / L"preferences.json",
        ignored);  // a first start
    startProgram();
    const auto program = folderOfThisProgram().parent_path() / L"vantor.exe";
    // The path is quoted so that a space in it does not split the command.
    EXPECT_EQ(runEntry(), L"\"" + program.wstring() + L"\" --autostart");
    program_.reset();

    RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, L"Vantor");  // the user removed it
    // This time preferences.json is left in place, so the start differs from the first one above
    // and the entry must stay gone.
    startProgram();
    program_.reset();
    EXPECT_EQ(runEntry(), L"<none>") << "an entry removed by hand is not put back";
}

TEST_F(ProgramWin32Test, LaterStartsDeferToTheRunningProgramAndHandOverTheirFile) {
    startProgram();
    EXPECT_EQ(run(L"--autostart"), 0u);
    // "notes.txt" is not a dictionary file; the quotes keep the path with a space as one argument,
    // and its upper-case extension is part of the case.
    EXPECT_EQ(run(L"notes.txt \"C:\\Users\\u\\My Words.VTD\" second.vtd"), 0u);
    // The later start may exit before the running program has written about the request, so that
    // program gets half a second before it is stopped.
    TypingWindow::pump(500);
    program_.reset();
    const std::string words = journal();
    EXPECT_NE(words.find("a later start asked for a file"), std::string::npos) << words;
}

// The probe writes to a log of its own in the temporary folder, so the check reads that file and
// uses the journal only to show that no session began.
TEST_F(ProgramWin32Test, TheUiAccessProbeRecordsItselfAndBothChildrenAndStartsNothingElse) {
    wchar_t temp[MAX_PATH];
    const DWORD length = GetTempPathW(MAX_PATH, temp);
    const auto log = std::filesystem::path(std::wstring(temp, length)) / L"vantor_uia_probe.log";
    std::error_code ignored;
    std::filesystem::remove(log, ignored);
    EXPECT_EQ(run(L"--uia-probe"), 0u);
    std::string lines;
    // run() waits for the probe alone, and its children may write later, so the log is read again
    // every 100 ms, for up to 5 s, until the last expected tag appears.
    for (int waited = 0; waited < 5000 && lines.find("child-shell") == std::string::npos; waited += 100) {
        Sleep(100);
        lines = readFile(log);
    }
    for (const char* tag : {"probe pid=", "child-direct pid=", "child-shell pid="})
        EXPECT_NE(lines.find(tag), std::string::npos) << tag << "\n" << lines;
    EXPECT_NE(lines.find("exe=vantor.exe il=0x"), std::string::npos) << lines;
    EXPECT_NE(lines.find("uiAccess=0 enabled="), std::string::npos) << lines;
    EXPECT_EQ(journal().find("session start"), std::string::npos) << "no program was started";
}

TEST(ProgramWin32Resources, TheProgramCarriesItsIconManifestAndVersion) {
    const auto program = folderOfThisProgram().parent_path() / L"vantor.exe";
    // Mapped as data, the program is not run: its resources can be read but none of its code
    // executes.
    HMODULE image =
        LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_IMAGE_RESOURCE | LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(image) << GetLastError();
    for (int size : {16, 32, 48, 256}) {
        HICON icon = static_cast<HICON>(LoadImageW(image, MAKEINTRESOURCEW(101), IMAGE_ICON, size, size, 0));
        EXPECT_TRUE(icon) << "icon 101 at " << size << " px";
        ICONINFO info{};
        if (icon && GetIconInfo(icon, &info)) {
            BITMAP bitmap{};
            GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
            EXPECT_EQ(bitmap.bmWidth, size);
            // GetIconInfo makes new copies of both bitmaps, which the caller has to delete apart
            // from the icon itself.
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
        }
        if (icon) DestroyIcon(icon);
    }
    // Type 24 is RT_MANIFEST, and 1 is the id under which an executable carries its process
    // manifest.
    HRSRC manifest = FindResourceW(image, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_TRUE(manifest);
    // A resource has no terminating zero, so the length comes from SizeofResource. The string is a
    // copy and stays valid after the image is freed.
    const std::string text(static_cast<const char*>(LockResource(LoadResource(image, manifest))),
                           SizeofResource(image, manifest));
    EXPECT_NE(text.find("asInvoker"), std::string::npos);
    EXPECT_NE(text.find("PerMonitorV2"), std::string::npos);
    FreeLibrary(image);

    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> version(size);
    ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, version.data()));
    void* name = nullptr;
    UINT length = 0;
    // The query path names a string table by language and code page: 0409 is US English, 04B0 is
    // Unicode. The result points into the version buffer, so that buffer must outlive its use.
    ASSERT_TRUE(VerQueryValueW(version.data(), L"\\StringFileInfo\\040904B0\\ProductName", &name, &length));
    EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(name)), L"Vantor");
}

}  // namespace
}  // namespace vantor
