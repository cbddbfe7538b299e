#include "host/win32/win32_windows.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// windows.h first: the headers below need its types.
#include <dwmapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>
#include <thread>

#include "runtime/utf.h"

namespace vantor::win32 {

namespace {

constexpr std::array<std::u16string_view, 5> kTrayClasses{
    u"Shell_TrayWnd", u"Shell_SecondaryTrayWnd", u"NotifyIconOverflowWindow",
    u"TopLevelWindowForOverflowXamlIsland", u"Windows.UI.Core.CoreWindow"};
constexpr std::array<std::u16string_view, 8> kRememberSkipClasses{u"Shell_TrayWnd",
                                                                  u"Shell_SecondaryTrayWnd",
                                                                  u"NotifyIconOverflowWindow",
                                                                  u"TopLevelWindowForOverflowXamlIsland",
                                                                  u"XamlExplorerHostIslandWindow",
                                                                  u"Windows.UI.Core.CoreWindow",
                                                                  u"Progman",
                                                                  u"WorkerW"};
constexpr std::array<std::u16string_view, 4> kLeftOut{u"explorer.exe", u"applicationframehost.exe",
                                                      u"textinputhost.exe", u"shellexperiencehost.exe"};
constexpr std::array<std::u16string_view, 2> kTerminalClasses{u"ConsoleWindowClass",
                                                              u"CASCADIA_HOSTING_WINDOW_CLASS"};
constexpr const wchar_t* kAnchorClass = L"VantorTrayAnchor";

std::u16string fromWide(std::wstring_view text) {
    return std::u16string(text.begin(), text.end());
}

std::u16string lowered(std::u16string text) {
    for (auto& unit : text)
        if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit + 32);
    return text;
}

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Checks every 10 ms, for at most `ms`, whether `done` holds.
template <class F>
bool waitFor(int ms, F done) {
    for (int waited = 0;; waited += 10) {
        if (done()) return true;
        if (waited >= ms) return false;
        sleepMs(10);
    }
}

struct TokenFacts {
    std::int32_t integrity = -1;
    bool uiAccess = false;
    bool denied = false;
};

TokenFacts tokenFacts(HANDLE process) {
    TokenFacts facts;
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) {
        facts.denied = GetLastError() == ERROR_ACCESS_DENIED;
        return facts;
    }
    alignas(TOKEN_MANDATORY_LABEL) unsigned char buffer[128];
    DWORD size = 0;
    if (GetTokenInformation(token, TokenIntegrityLevel, buffer, sizeof buffer, &size)) {
        const auto* label = reinterpret_cast<TOKEN_MANDATORY_LABEL*>(buffer);
        const DWORD count = *GetSidSubAuthorityCount(label->Label.Sid);
        if (count > 0)
            facts.integrity = static_cast<std::int32_t>(*GetSidSubAuthority(label->Label.Sid, count - 1));
    }
    DWORD uiAccess = 0;
    if (GetTokenInformation(token, TokenUIAccess, &uiAccess, sizeof uiAccess, &size))
        facts.uiAccess = uiAccess != 0;
    CloseHandle(token);
    return facts;
}

LRESULT CALLBACK anchorProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    return DefWindowProcW(window, message, w, l);
}

bool cloaked(HWND window) {
    DWORD value = 0;
    return SUCCEEDED(DwmGetWindowAttribute(window, DWMWA_CLOAKED, &value, sizeof value)) && value != 0;
}

}  // namespace

Win32Windows::Win32Windows(void* mainWindow, AdminWindows admin)
    : mainWindow_(mainWindow), admin_(std::move(admin)) {}

Win32Windows::~Win32Windows() {
    if (anchor_) DestroyWindow(static_cast<HWND>(anchor_));
}

std::u16string Win32Windows::executableOf(void* window) {
    DWORD pid = 0;
    GetWindowThreadProcessId(static_cast<HWND>(window), &pid);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process) return {};
    wchar_t path[MAX_PATH];
    DWORD length = MAX_PATH;
    const bool ok = QueryFullProcessImageNameW(process, 0, path, &length);
    CloseHandle(process);
    if (!ok) return {};
    std::wstring_view full(path, length);
    const auto cut = full.find_last_of(L"\\/");
    return fromWide(cut == std::wstring_view::npos ? full : full.substr(cut + 1));
}

std::u16string Win32Windows::classOf(void* window) {
    if (!window) return u"none";
    wchar_t name[256];
    const int length = GetClassNameW(static_cast<HWND>(window), name, 256);
    return fromWide(std::wstring_view(name, static_cast<std::size_t>(length > 0 ? length : 0)));
}

std::optional<ForegroundFacts> Win32Windows::foregroundWindow() {
    HWND window = GetForegroundWindow();
    if (!window) return std::nullopt;
    if (!ownTokenRead_) {
        ownTokenRead_ = true;
        const TokenFacts own = tokenFacts(GetCurrentProcess());
        ownIntegrity_ = own.integrity;
        ownUiAccess_ = own.uiAccess;
    }
    ForegroundFacts facts;
    facts.executable = executableOf(window);
    facts.className = classOf(window);
    facts.ownIntegrity = ownIntegrity_;
    facts.uiAccess = ownUiAccess_;
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    bool denied = false;
    if (HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid)) {
        const TokenFacts theirs = tokenFacts(process);
        facts.integrity = theirs.integrity;
        denied = theirs.denied;
        CloseHandle(process);
    } else {
        denied = GetLastError() == ERROR_ACCESS_DENIED;
    }
    const bool lower = facts.integrity >= 0 && ownIntegrity_ >= 0 && ownIntegrity_ < facts.integrity;
    facts.elevated = (denied || lower) && !ownUiAccess_;
    facts.terminal = std::find(kTerminalClasses.begin(), kTerminalClasses.end(), facts.className) !=
                     kTerminalClasses.end();
    return facts;
}

std::vector<std::u16string> Win32Windows::windowExecutables() {
    struct Walk {
        DWORD self = GetCurrentProcessId();
        std::vector<std::u16string> names;
    } walk;
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& walk = *reinterpret_cast<Walk*>(data);
            DWORD pid = 0;
            GetWindowThreadProcessId(window, &pid);
            if (pid == walk.self || !IsWindowVisible(window) || GetWindow(window, GW_OWNER) ||
                GetWindowTextLengthW(window) == 0 || cloaked(window))
                return TRUE;
            std::u16string name = executableOf(window);
            const std::u16string lower = lowered(name);
            if (name.empty() || std::find(kLeftOut.begin(), kLeftOut.end(), lower) != kLeftOut.end())
                return TRUE;
            for (const auto& known : walk.names)
                if (lowered(known) == lower) return TRUE;
            walk.names.push_back(std::move(name));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&walk));
    std::sort(walk.names.begin(), walk.names.end());
    return walk.names;
}

std::vector<std::u16string> Win32Windows::processExecutables() {
    std::vector<std::u16string> names;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return names;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    const DWORD self = GetCurrentProcessId();
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
        if (entry.th32ProcessID != self) names.push_back(fromWide(entry.szExeFile));
    CloseHandle(snapshot);
    return names;
}

std::optional<bool> Win32Windows::passwordFieldFocused() {
    if (uia_.focusedIsPassword()) return true;
    HWND foreground = GetForegroundWindow();
    if (!foreground) return false;
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(foreground, nullptr), &info)) return std::nullopt;
    if (!info.hwndFocus) return false;
    if (lowered(classOf(info.hwndFocus)) != u"edit") return false;
    return (GetWindowLongW(info.hwndFocus, GWL_STYLE) & ES_PASSWORD) != 0;
}

void Win32Windows::remember(void* window) {
    if (!window || window == mainWindow_ || window == anchor_) return;
    const std::u16string name = classOf(window);
    if (std::find(kRememberSkipClasses.begin(), kRememberSkipClasses.end(), name) !=
        kRememberSkipClasses.end())
        return;
    DWORD pid = 0;
    GetWindowThreadProcessId(static_cast<HWND>(window), &pid);
    if (pid == GetCurrentProcessId()) return;
    remembered_ = window;
}

bool Win32Windows::isTrayClass(void* window) const {
    const std::u16string name = classOf(window);
    return std::find(kTrayClasses.begin(), kTrayClasses.end(), name) != kTrayClasses.end() ||
           name.starts_with(u"XamlExplorerHostIslandWindow");
}

void Win32Windows::rememberForegroundWindow() {
    remember(GetForegroundWindow());
}

void Win32Windows::foregroundChanged(void* window, bool rememberIt) {
    if (!window) return;
    void* taken = window;
    if (HWND current = GetForegroundWindow(); current && current != anchor_ && !isTrayClass(current))
        taken = current;
    if (taken != anchor_ && !isTrayClass(taken)) lastOther_ = taken;
    if (rememberIt) remember(window);
}

bool Win32Windows::restoreForegroundWindow(const DiagFn& diag) {
    HWND target = static_cast<HWND>(remembered_);
    if (!target || !IsWindow(target)) {
        if (diag) diag("restoreForeground: no remembered window");
        return false;
    }
    if (IsIconic(target)) ShowWindow(target, SW_RESTORE);
    bool done = GetForegroundWindow() == target;
    if (!done) {
        SetForegroundWindow(target);
        done = waitFor(400, [&] { return GetForegroundWindow() == target; });
    }
    if (!done) {
        HWND foreground = GetForegroundWindow();
        const DWORD ours = GetCurrentThreadId();
        const DWORD theirs = foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0;
        const bool attached = theirs && theirs != ours && AttachThreadInput(ours, theirs, TRUE);
        BringWindowToTop(target);
        SetForegroundWindow(target);
        if (attached) AttachThreadInput(ours, theirs, FALSE);
        done = waitFor(400, [&] { return GetForegroundWindow() == target; });
    }
    if (done) {
        waitFor(300, [&] {
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            return GetGUIThreadInfo(GetWindowThreadProcessId(target, nullptr), &info) && info.hwndFocus;
        });
    }
    if (diag)
        diag("restoreForeground " + std::string(done ? "ok" : "FAILED") +
             " target=" + runtime::utf16ToUtf8(classOf(target)) +
             " now=" + runtime::utf16ToUtf8(classOf(GetForegroundWindow())));
    return done;
}

bool Win32Windows::prepareTrayMenu(const DiagFn& diag) {
    if (!anchor_) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = anchorProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kAnchorClass;
        RegisterClassW(&windowClass);  // a second registration fails harmlessly
        anchor_ = CreateWindowExW(WS_EX_TOOLWINDOW, kAnchorClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        if (!anchor_) {
            if (diag) diag("trayMenu: anchor not created, error " + std::to_string(GetLastError()));
            return false;
        }
    }
    HWND foreground = GetForegroundWindow();
    returnTarget_ =
        (!foreground || foreground == anchor_ || isTrayClass(foreground)) ? lastOther_ : foreground;
    HWND anchor = static_cast<HWND>(anchor_);
    bool done = SetForegroundWindow(anchor) && GetForegroundWindow() == anchor;
    if (!done && foreground) {
        const DWORD ours = GetCurrentThreadId();
        const DWORD theirs = GetWindowThreadProcessId(foreground, nullptr);
        if (theirs != ours && AttachThreadInput(ours, theirs, TRUE)) {
            done = SetForegroundWindow(anchor) && GetForegroundWindow() == anchor;
            AttachThreadInput(ours, theirs, FALSE);
        }
    }
    if (diag)
        diag("trayMenu prepare " + std::string(done ? "ok" : "FAILED") +
             " was=" + runtime::utf16ToUtf8(classOf(foreground)) +
             " return=" + runtime::utf16ToUtf8(classOf(returnTarget_)));
    return done;
}

bool Win32Windows::releaseTrayMenu(const DiagFn& diag) {
    HWND foreground = GetForegroundWindow();
    if (!anchor_ || foreground != anchor_) {
        if (diag) diag("trayMenu release: foreground moved to " + runtime::utf16ToUtf8(classOf(foreground)));
        return false;
    }
    HWND target = static_cast<HWND>(returnTarget_);
    if (target && IsWindow(target) && IsWindowVisible(target) && !IsIconic(target)) {
        const bool done = SetForegroundWindow(target);
        if (diag)
            diag("trayMenu release " + std::string(done ? "ok" : "FAILED") +
                 " target=" + runtime::utf16ToUtf8(classOf(target)));
        if (done && trayReturned_) trayReturned_();
        return done;
    }
    if (diag) diag("trayMenu release: nothing to return to");
    return false;
}

}  // namespace vantor::win32
