#include "host/win32/win32_self_test_hands.h"

#include <windows.h>

#include <chrono>
#include <cwchar>
#include <thread>

#include "host/win32/layout_handles.h"
#include "host/win32/win32_single_instance.h"
#include "runtime/utf.h"

namespace vantor::win32 {

namespace {

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void key(UINT vk, UINT scan, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(vk);
    input.ki.wScan = static_cast<WORD>(scan);
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &input, sizeof input);
}

void pressVk(UINT vk, HKL layout = nullptr) {
    const UINT scan = MapVirtualKeyExW(vk, MAPVK_VK_TO_VSC, layout ? layout : GetKeyboardLayout(0));
    key(vk, scan, true);
    sleepMs(15);
    key(vk, scan, false);
    sleepMs(15);
}

HKL handleOf(const std::string& id) {
    return static_cast<HKL>(installedLayoutOf(id));
}

}  // namespace

Win32SelfTestHands::Win32SelfTestHands(void* field) : field_(field), injector_(loop_, typing_) {}

bool Win32SelfTestHands::programRunning() {
    return Win32SingleInstance::running();
}

std::string Win32SelfTestHands::layoutOfLanguage(std::int32_t primaryLanguage) {
    wchar_t name[KL_NAMELENGTH];
    std::swprintf(name, KL_NAMELENGTH, L"%08X",
                  static_cast<unsigned>(primaryLanguage == 0x19 ? 0x419 : 0x409));
    HKL layout = LoadKeyboardLayoutW(name, KLF_NOTELLSHELL);
    if (!layout ||
        (reinterpret_cast<std::uintptr_t>(layout) & 0x3FF) != static_cast<std::uintptr_t>(primaryLanguage))
        return {};
    return layoutIdOf(layout);
}

bool Win32SelfTestHands::switchTo(const std::string& layoutId) {
    HKL layout = handleOf(layoutId);
    if (!layout) return false;
    PostMessageW(static_cast<HWND>(field_), WM_INPUTLANGCHANGEREQUEST, 0, reinterpret_cast<LPARAM>(layout));
    sleepMs(100);
    return GetKeyboardLayout(GetWindowThreadProcessId(static_cast<HWND>(field_), nullptr)) == layout;
}

bool Win32SelfTestHands::inject(const InjectionJob& job) {
    return injector_.runJobNow(job).ok();
}

void Win32SelfTestHands::press(Key which) {
    pressVk(which == Key::end ? VK_END : which == Key::backspace ? VK_BACK : VK_LSHIFT);
}

void Win32SelfTestHands::chordCtrlShift(char letter) {
    const HKL layout = GetKeyboardLayout(0);
    key(VK_LCONTROL, MapVirtualKeyExW(VK_LCONTROL, MAPVK_VK_TO_VSC, layout), true);
    sleepMs(15);
    key(VK_LSHIFT, MapVirtualKeyExW(VK_LSHIFT, MAPVK_VK_TO_VSC, layout), true);
    sleepMs(30);
    pressVk(static_cast<UINT>(letter), layout);
    sleepMs(150);
    key(VK_LSHIFT, MapVirtualKeyExW(VK_LSHIFT, MAPVK_VK_TO_VSC, layout), false);
    sleepMs(15);
    key(VK_LCONTROL, MapVirtualKeyExW(VK_LCONTROL, MAPVK_VK_TO_VSC, layout), false);
}

bool Win32SelfTestHands::typeKeyByKey(std::u16string_view text, const std::string& layoutId) {
    HKL layout = handleOf(layoutId);
    if (!layout) return false;
    for (const auto cp : runtime::CodePoints(text)) {
        if (cp.value > 0xFFFF) return false;
        const SHORT found = VkKeyScanExW(static_cast<WCHAR>(cp.value), layout);
        if (found == -1 || (found & 0xFF00) != 0) return false;
        const UINT vk = static_cast<UINT>(found & 0xFF);
        const UINT scan = MapVirtualKeyExW(vk, MAPVK_VK_TO_VSC, layout);
        key(vk, scan, true);
        sleepMs(20);
        key(vk, scan, false);
        sleepMs(20);
    }
    return true;
}

}  // namespace vantor::win32
