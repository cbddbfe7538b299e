// Stands in for another build of the program in tests: writes the command line it was started
// with to the file named by VANTOR_TEST_RECORD, so a test can see what it was handed.
#include <windows.h>

#include <cstdio>

int main() {
    wchar_t path[MAX_PATH] = {};
    if (!GetEnvironmentVariableW(L"VANTOR_TEST_RECORD", path, MAX_PATH)) return 1;
    FILE* file = _wfopen(path, L"wb");
    if (!file) return 1;
    const wchar_t* line = GetCommandLineW();
    std::fwrite(line, sizeof(wchar_t), wcslen(line), file);
    std::fclose(file);
    return 0;
}
