#include "host/win32/win32_layouts.h"

#include <windows.h>
// windows.h first: the headers below need its types.
#include <shlwapi.h>

#include <cwchar>
#include <optional>

#include "host/win32/layout_handles.h"
#include "host/win32/layout_names.h"
#include "keyboard_layout_kit/dead_key_reader.h"
#include "runtime/utf.h"

namespace vantor::win32 {

namespace {

// The keys of a character table, by scan code: the row of digits with its neighbours, the
// three letter rows and the keys beside them.
std::vector<unsigned> tableScanCodes() {
    std::vector<unsigned> codes{0x29};
    for (unsigned c = 0x02; c <= 0x0D; ++c) codes.push_back(c);
    for (unsigned c = 0x10; c <= 0x1B; ++c) codes.push_back(c);
    codes.push_back(0x2B);
    for (unsigned c = 0x1E; c <= 0x28; ++c) codes.push_back(c);
    for (unsigned c = 0x2C; c <= 0x35; ++c) codes.push_back(c);
    return codes;
}

// Ends whatever a dead key left pending in the thread's key translation: a space takes it.
void clearDeadKeyState(HKL layout) {
    BYTE state[256] = {};
    wchar_t out[8];
    const UINT scan = MapVirtualKeyExW(VK_SPACE, MAPVK_VK_TO_VSC, layout);
    for (int tries = 0; tries < 4 && ToUnicodeEx(VK_SPACE, scan, state, out, 8, 0, layout) < 0; ++tries) {
    }
}

// What the system makes of a dead key and the key after it, asked as typing goes: the dead
// key leaves its mark in the translation state (flags 0, unlike the table's own reading), and
// the next key takes it.
std::optional<char16_t> composeOnLayout(HKL layout, const std::vector<unsigned>& codes, KeyPlace dead,
                                        KeyPlace base) {
    auto translate = [&](KeyPlace key, wchar_t(&out)[8]) {
        BYTE state[256] = {};
        if (key.shift) state[VK_SHIFT] = 0x80;
        const unsigned scan = codes[key.position];
        const UINT vk = MapVirtualKeyExW(scan, MAPVK_VSC_TO_VK, layout);
        return vk == 0 ? 0 : ToUnicodeEx(vk, scan, state, out, 8, 0, layout);
    };
    wchar_t out[8];
    if (translate(dead, out) >= 0) return std::nullopt;
    const int got = translate(base, out);
    if (got < 0) clearDeadKeyState(layout);
    if (got != 1) return std::nullopt;
    return static_cast<char16_t>(out[0]);
}

std::u16string fromWide(const std::wstring& text) {
    return std::u16string(text.begin(), text.end());
}

std::optional<std::wstring> stringValue(HKEY key, const wchar_t* name) {
    wchar_t buffer[512];
    DWORD bytes = sizeof buffer - sizeof(wchar_t);
    DWORD type = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &bytes) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    buffer[bytes / sizeof(wchar_t)] = 0;
    std::wstring value(buffer);
    if (value.empty()) return std::nullopt;
    return value;
}

// The subkey that names a layout: its high word when that is a plain layout identifier, else
// the subkey whose "Layout Id" matches the low 12 bits (the system's own variants).
std::optional<std::wstring> layoutKey(std::uint64_t handle, HKEY layouts) {
    const unsigned high = static_cast<unsigned>((handle >> 16) & 0xFFFF);
    wchar_t name[16];
    if (high < 0xF000) {
        std::swprintf(name, 16, L"%08X", high);
        return std::wstring(name);
    }
    wchar_t wanted[8];
    std::swprintf(wanted, 8, L"%04X", high & 0x0FFF);
    for (DWORD index = 0;; ++index) {
        DWORD length = 16;
        if (RegEnumKeyExW(layouts, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            return std::nullopt;
        HKEY sub = nullptr;
        if (RegOpenKeyExW(layouts, name, 0, KEY_READ, &sub) != ERROR_SUCCESS) continue;
        const auto id = stringValue(sub, L"Layout Id");
        RegCloseKey(sub);
        if (id && CompareStringOrdinal(id->c_str(), -1, wanted, -1, TRUE) == CSTR_EQUAL)
            return std::wstring(name);
    }
}

std::u16string registryName(std::uint64_t handle, HKEY layouts) {
    if (!layouts) return {};
    const auto keyName = layoutKey(handle, layouts);
    if (!keyName) return {};
    HKEY key = nullptr;
    if (RegOpenKeyExW(layouts, keyName->c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
    std::u16string name;
    if (const auto display = stringValue(key, L"Layout Display Name")) {
        wchar_t resolved[256];
        if (SHLoadIndirectString(display->c_str(), resolved, 256, nullptr) == S_OK && resolved[0])
            name = fromWide(resolved);
    }
    if (name.empty())
        if (const auto text = stringValue(key, L"Layout Text")) name = fromWide(*text);
    RegCloseKey(key);
    return name;
}

HWND focusOfForeground() {
    HWND foreground = GetForegroundWindow();
    if (!foreground) return nullptr;
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(foreground, nullptr), &info) && info.hwndFocus)
        return info.hwndFocus;
    return foreground;
}

}  // namespace

Win32Layouts::Registry Win32Layouts::systemRegistry() {
    return {HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\Keyboard Layouts"};
}

Win32Layouts::Win32Layouts(Registry registry) : registry_(std::move(registry)) {}

std::u16string Win32Layouts::languageName(std::uint16_t langId) {
    wchar_t locale[LOCALE_NAME_MAX_LENGTH];
    wchar_t name[128];
    if (LCIDToLocaleName(MAKELCID(langId, SORT_DEFAULT), locale, LOCALE_NAME_MAX_LENGTH, 0) > 0 &&
        GetLocaleInfoEx(locale, LOCALE_SLOCALIZEDLANGUAGENAME, name, 128) > 1)
        return fromWide(name);
    wchar_t hex[8];
    std::swprintf(hex, 8, L"%04X", langId);
    return fromWide(hex);
}

std::vector<InstalledLayoutInfo> Win32Layouts::describe(const std::vector<std::uint64_t>& handles,
                                                        const Registry& registry) {
    HKEY layouts = nullptr;
    if (RegOpenKeyExW(static_cast<HKEY>(registry.root), registry.path.c_str(), 0, KEY_READ, &layouts) !=
        ERROR_SUCCESS)
        layouts = nullptr;
    std::vector<NamedLayout> named;
    std::vector<InstalledLayoutInfo> list;
    for (const std::uint64_t handle : handles) {
        const auto langId = static_cast<std::uint16_t>(handle & 0xFFFF);
        std::u16string name = registryName(handle, layouts);
        const std::u16string language = languageName(langId);
        if (name.empty()) name = language;
        named.push_back({name, language});
        list.push_back(
            {layoutIdOf(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(handle))), {}, langId});
    }
    if (layouts) RegCloseKey(layouts);
    const auto names = distinctLayoutNames(named);
    for (std::size_t i = 0; i < list.size(); ++i) list[i].name = names[i];
    return list;
}

std::vector<InstalledLayoutInfo> Win32Layouts::installedLayouts() {
    std::vector<std::uint64_t> handles;
    for (void* layout : installedLayoutHandles()) handles.push_back(reinterpret_cast<std::uintptr_t>(layout));
    return describe(handles, registry_);
}

LayoutCharTable Win32Layouts::tableOf(void* handle) {
    static const std::vector<unsigned> codes = tableScanCodes();
    const HKL layout = static_cast<HKL>(handle);
    LayoutCharTable table;
    table.langId = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(layout) & 0xFFFF);
    std::vector<KeyPlace> deadPlaces;
    for (const bool shift : {false, true}) {
        BYTE state[256] = {};
        if (shift) state[VK_SHIFT] = 0x80;
        std::u16string& row = shift ? table.shiftChars : table.chars;
        for (const unsigned scan : codes) {
            const UINT vk = MapVirtualKeyExW(scan, MAPVK_VSC_TO_VK, layout);
            char16_t unit = 0;
            if (vk != 0) {
                wchar_t out[8];
                // 4: leave the system's keyboard state (dead keys) as it was.
                const int got = ToUnicodeEx(vk, scan, state, out, 8, 4, layout);
                if (got > 0) unit = static_cast<char16_t>(out[got - 1]);
                // A dead key gives nothing of its own: it waits for the next key.
                if (got < 0) deadPlaces.push_back({row.size(), shift});
            }
            row.push_back(unit);
        }
    }
    table.deadKeys = readDeadKeys(
        table.chars, table.shiftChars, deadPlaces,
        [&](KeyPlace dead, KeyPlace base) { return composeOnLayout(layout, codes, dead, base); });
    return table;
}

std::optional<std::size_t> Win32Layouts::positionOfScan(unsigned scan) {
    static const std::vector<unsigned> codes = tableScanCodes();
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == scan) return i;
    return std::nullopt;
}

std::vector<LayoutCharTable> Win32Layouts::layoutTables() {
    std::vector<void*> layouts = installedLayoutHandles();
    if (void* active = foregroundLayout()) {
        for (std::size_t i = 0; i < layouts.size(); ++i) {
            if (layouts[i] != active) continue;
            layouts.erase(layouts.begin() + static_cast<std::ptrdiff_t>(i));
            layouts.insert(layouts.begin(), active);
            break;
        }
    }
    std::vector<LayoutCharTable> tables;
    for (void* handle : layouts) tables.push_back(tableOf(handle));
    return tables;
}

std::optional<std::string> Win32Layouts::activeLayout() {
    if (!GetForegroundWindow()) return std::nullopt;
    return layoutIdOf(foregroundLayout());
}

void Win32Layouts::requestLayout(const std::string& id) {
    void* layout = installedLayoutOf(id);
    if (!layout) return;
    if (HWND target = focusOfForeground())
        PostMessageW(target, WM_INPUTLANGCHANGEREQUEST, 0, reinterpret_cast<LPARAM>(layout));
}

}  // namespace vantor::win32
