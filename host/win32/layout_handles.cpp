#include "host/win32/layout_handles.h"

#include <windows.h>

#include <cstdio>

namespace vantor::win32 {

std::string layoutIdOf(const void* layout) {
    char id[16];
    std::snprintf(id, sizeof id, "%08X",
                  static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(layout) & 0xFFFFFFFFu));
    return id;
}

std::vector<void*> installedLayoutHandles() {
    const int count = GetKeyboardLayoutList(0, nullptr);
    if (count <= 0) return {};
    std::vector<HKL> layouts(static_cast<std::size_t>(count));
    const int got = GetKeyboardLayoutList(count, layouts.data());
    std::vector<void*> handles;
    for (int i = 0; i < got; ++i) handles.push_back(layouts[static_cast<std::size_t>(i)]);
    return handles;
}

void* installedLayoutOf(const std::string& id) {
    for (void* layout : installedLayoutHandles())
        if (layoutIdOf(layout) == id) return layout;
    return nullptr;
}

void* foregroundLayout() {
    HWND window = GetForegroundWindow();
    if (!window) return nullptr;
    return GetKeyboardLayout(GetWindowThreadProcessId(window, nullptr));
}

}  // namespace vantor::win32
