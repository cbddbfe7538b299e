// Stands in for a later start: hands a path to the window of the given class by copy-data, as
// "send_copy_data.exe <class> <path> [<identifier>]"; exits 0 when the window accepted it.
#include <windows.h>

#include <cwchar>
#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) return 2;
    HWND window = FindWindowW(argv[1], nullptr);
    if (!window) return 3;
    std::wstring path = argv[2];
    path.push_back(L'\0');
    COPYDATASTRUCT copy{};
    copy.dwData = argc > 3 ? std::wcstoul(argv[3], nullptr, 16) : 0x565444;
    copy.cbData = static_cast<DWORD>(path.size() * sizeof(wchar_t));
    copy.lpData = path.data();
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy), SMTO_NORMAL, 5000,
                             &answer))
        return 4;
    return answer == 1 ? 0 : 1;
}
