#include "keyboard_layout_kit/key_codes.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace vantor {
namespace {

struct NamedKey {
    LogicalKey key;
    std::string_view label;
};

using K = LogicalKey;

// Sorted by virtual-key code (the enumerator value); binary-searched below.
constexpr NamedKey kNamedKeys[] = {
    {K::cancel, "Cancel"},
    {K::backspace, "Backspace"},
    {K::tab, "Tab"},
    {K::clear, "Clear"},
    {K::enter, "Enter"},
    {K::shift, "Shift"},
    {K::control, "Control"},
    {K::alt, "Alt"},
    {K::pause, "Pause"},
    {K::capsLock, "Caps Lock"},
    {K::kanaMode, "Kana Mode"},
    {K::imeOn, "IME On"},
    {K::junjaMode, "Junja Mode"},
    {K::finalMode, "Final Mode"},
    {K::kanjiMode, "Kanji Mode"},
    {K::imeOff, "IME Off"},
    {K::escape, "Escape"},
    {K::convert, "Convert"},
    {K::nonConvert, "Non Convert"},
    {K::accept, "Accept"},
    {K::modeChange, "Mode Change"},
    {K::space, "Space"},
    {K::pageUp, "Page Up"},
    {K::pageDown, "Page Down"},
    {K::end, "End"},
    {K::home, "Home"},
    {K::arrowLeft, "Arrow Left"},
    {K::arrowUp, "Arrow Up"},
    {K::arrowRight, "Arrow Right"},
    {K::arrowDown, "Arrow Down"},
    {K::select, "Select"},
    {K::print, "Print"},
    {K::execute, "Execute"},
    {K::printScreen, "Print Screen"},
    {K::insert, "Insert"},
    {K::del, "Delete"},
    {K::help, "Help"},
    {K::digit0, "Digit 0"},
    {K::digit1, "Digit 1"},
    {K::digit2, "Digit 2"},
    {K::digit3, "Digit 3"},
    {K::digit4, "Digit 4"},
    {K::digit5, "Digit 5"},
    {K::digit6, "Digit 6"},
    {K::digit7, "Digit 7"},
    {K::digit8, "Digit 8"},
    {K::digit9, "Digit 9"},
    {K::keyA, "A"},
    {K::keyB, "B"},
    {K::keyC, "C"},
    {K::keyD, "D"},
    {K::keyE, "E"},
    {K::keyF, "F"},
    {K::keyG, "G"},
    {K::keyH, "H"},
    {K::keyI, "I"},
    {K::keyJ, "J"},
    {K::keyK, "K"},
    {K::keyL, "L"},
    {K::keyM, "M"},
    {K::keyN, "N"},
    {K::keyO, "O"},
    {K::keyP, "P"},
    {K::keyQ, "Q"},
    {K::keyR, "R"},
    {K::keyS, "S"},
    {K::keyT, "T"},
    {K::keyU, "U"},
    {K::keyV, "V"},
    {K::keyW, "W"},
    {K::keyX, "X"},
    {K::keyY, "Y"},
    {K::keyZ, "Z"},
    {K::metaLeft, "Meta Left"},
    {K::metaRight, "Meta Right"},
    {K::contextMenu, "Context Menu"},
    {K::sleep, "Sleep"},
    {K::numpad0, "Numpad 0"},
    {K::numpad1, "Numpad 1"},
    {K::numpad2, "Numpad 2"},
    {K::numpad3, "Numpad 3"},
    {K::numpad4, "Numpad 4"},
    {K::numpad5, "Numpad 5"},
    {K::numpad6, "Numpad 6"},
    {K::numpad7, "Numpad 7"},
    {K::numpad8, "Numpad 8"},
    {K::numpad9, "Numpad 9"},
    {K::numpadMultiply, "Numpad Multiply"},
    {K::numpadAdd, "Numpad Add"},
    {K::numpadSeparator, "Numpad Separator"},
    {K::numpadSubtract, "Numpad Subtract"},
    {K::numpadDecimal, "Numpad Decimal"},
    {K::numpadDivide, "Numpad Divide"},
    {K::f1, "F1"},
    {K::f2, "F2"},
    {K::f3, "F3"},
    {K::f4, "F4"},
    {K::f5, "F5"},
    {K::f6, "F6"},
    {K::f7, "F7"},
    {K::f8, "F8"},
    {K::f9, "F9"},
    {K::f10, "F10"},
    {K::f11, "F11"},
    {K::f12, "F12"},
    {K::f13, "F13"},
    {K::f14, "F14"},
    {K::f15, "F15"},
    {K::f16, "F16"},
    {K::f17, "F17"},
    {K::f18, "F18"},
    {K::f19, "F19"},
    {K::f20, "F20"},
    {K::f21, "F21"},
    {K::f22, "F22"},
    {K::f23, "F23"},
    {K::f24, "F24"},
    {K::numLock, "Num Lock"},
    {K::scrollLock, "Scroll Lock"},
    {K::shiftLeft, "Shift Left"},
    {K::shiftRight, "Shift Right"},
    {K::controlLeft, "Control Left"},
    {K::controlRight, "Control Right"},
    {K::altLeft, "Alt Left"},
    {K::altRight, "Alt Right"},
    {K::browserBack, "Browser Back"},
    {K::browserForward, "Browser Forward"},
    {K::browserRefresh, "Browser Refresh"},
    {K::browserStop, "Browser Stop"},
    {K::browserSearch, "Browser Search"},
    {K::browserFavorites, "Browser Favorites"},
    {K::browserHome, "Browser Home"},
    {K::audioVolumeMute, "Audio Volume Mute"},
    {K::audioVolumeDown, "Audio Volume Down"},
    {K::audioVolumeUp, "Audio Volume Up"},
    {K::mediaTrackNext, "Media Track Next"},
    {K::mediaTrackPrevious, "Media Track Previous"},
    {K::mediaStop, "Media Stop"},
    {K::mediaPlayPause, "Media Play Pause"},
    {K::launchMail, "Launch Mail"},
    {K::mediaSelect, "Media Select"},
    {K::launchApp1, "Launch App 1"},
    {K::launchApp2, "Launch App 2"},
    {K::semicolon, "Semicolon"},
    {K::equal, "Equal"},
    {K::comma, "Comma"},
    {K::minus, "Minus"},
    {K::period, "Period"},
    {K::slash, "Slash"},
    {K::backquote, "Backquote"},
    {K::bracketLeft, "Bracket Left"},
    {K::backslash, "Backslash"},
    {K::bracketRight, "Bracket Right"},
    {K::quote, "Quote"},
    {K::oem8, "OEM 8"},
    {K::intlBackslash, "Intl Backslash"},
    {K::process, "Process"},
    {K::attn, "Attn"},
    {K::crSel, "CrSel"},
    {K::exSel, "ExSel"},
    {K::eraseEof, "Erase EOF"},
    {K::play, "Play"},
    {K::zoomToggle, "Zoom Toggle"},
    {K::pa1, "PA1"},
    {K::oemClear, "OEM Clear"},
};

constexpr bool sortedByCode() {
    for (std::size_t i = 1; i < std::size(kNamedKeys); ++i)
        if (kNamedKeys[i - 1].key >= kNamedKeys[i].key) return false;
    return true;
}
static_assert(sortedByCode(), "kNamedKeys must be sorted by code without duplicates");

const NamedKey* findNamed(LogicalKey key) {
    const auto* it = std::lower_bound(std::begin(kNamedKeys), std::end(kNamedKeys), key,
                                      [](const NamedKey& e, LogicalKey k) { return e.key < k; });
    return it != std::end(kNamedKeys) && it->key == key ? it : nullptr;
}

struct ScanEntry {
    std::uint16_t scan;
    PhysicalKey usage;
};

constexpr PhysicalKey kb(std::uint16_t usage) {
    return keyboardUsage(usage);
}
constexpr PhysicalKey consumer(std::uint16_t usage) {
    return (0x000CU << 16) | usage;
}

// Scan-code set 1 as Windows reports it, sorted by code. Windows flags Num Lock as extended and
// Pause as plain 0x45, so those two follow Windows rather than the bare set-1 bytes.
constexpr ScanEntry kScanCodes[] = {
    {0x0001, kb(0x29)},         // Escape
    {0x0002, kb(0x1E)},         // 1
    {0x0003, kb(0x1F)},         // 2
    {0x0004, kb(0x20)},         // 3
    {0x0005, kb(0x21)},         // 4
    {0x0006, kb(0x22)},         // 5
    {0x0007, kb(0x23)},         // 6
    {0x0008, kb(0x24)},         // 7
    {0x0009, kb(0x25)},         // 8
    {0x000A, kb(0x26)},         // 9
    {0x000B, kb(0x27)},         // 0
    {0x000C, kb(0x2D)},         // Minus
    {0x000D, kb(0x2E)},         // Equal
    {0x000E, kb(0x2A)},         // Backspace
    {0x000F, kb(0x2B)},         // Tab
    {0x0010, kb(0x14)},         // Q
    {0x0011, kb(0x1A)},         // W
    {0x0012, kb(0x08)},         // E
    {0x0013, kb(0x15)},         // R
    {0x0014, kb(0x17)},         // T
    {0x0015, kb(0x1C)},         // Y
    {0x0016, kb(0x18)},         // U
    {0x0017, kb(0x0C)},         // I
    {0x0018, kb(0x12)},         // O
    {0x0019, kb(0x13)},         // P
    {0x001A, kb(0x2F)},         // Bracket Left
    {0x001B, kb(0x30)},         // Bracket Right
    {0x001C, kb(0x28)},         // Enter
    {0x001D, kb(0xE0)},         // Control Left
    {0x001E, kb(0x04)},         // A
    {0x001F, kb(0x16)},         // S
    {0x0020, kb(0x07)},         // D
    {0x0021, kb(0x09)},         // F
    {0x0022, kb(0x0A)},         // G
    {0x0023, kb(0x0B)},         // H
    {0x0024, kb(0x0D)},         // J
    {0x0025, kb(0x0E)},         // K
    {0x0026, kb(0x0F)},         // L
    {0x0027, kb(0x33)},         // Semicolon
    {0x0028, kb(0x34)},         // Quote
    {0x0029, kb(0x35)},         // Backquote
    {0x002A, kb(0xE1)},         // Shift Left
    {0x002B, kb(0x31)},         // Backslash
    {0x002C, kb(0x1D)},         // Z
    {0x002D, kb(0x1B)},         // X
    {0x002E, kb(0x06)},         // C
    {0x002F, kb(0x19)},         // V
    {0x0030, kb(0x05)},         // B
    {0x0031, kb(0x11)},         // N
    {0x0032, kb(0x10)},         // M
    {0x0033, kb(0x36)},         // Comma
    {0x0034, kb(0x37)},         // Period
    {0x0035, kb(0x38)},         // Slash
    {0x0036, kb(0xE5)},         // Shift Right
    {0x0037, kb(0x55)},         // Numpad Multiply
    {0x0038, kb(0xE2)},         // Alt Left
    {0x0039, kb(0x2C)},         // Space
    {0x003A, kb(0x39)},         // Caps Lock
    {0x003B, kb(0x3A)},         // F1
    {0x003C, kb(0x3B)},         // F2
    {0x003D, kb(0x3C)},         // F3
    {0x003E, kb(0x3D)},         // F4
    {0x003F, kb(0x3E)},         // F5
    {0x0040, kb(0x3F)},         // F6
    {0x0041, kb(0x40)},         // F7
    {0x0042, kb(0x41)},         // F8
    {0x0043, kb(0x42)},         // F9
    {0x0044, kb(0x43)},         // F10
    {0x0045, kb(0x48)},         // Pause
    {0x0046, kb(0x47)},         // Scroll Lock
    {0x0047, kb(0x5F)},         // Numpad 7
    {0x0048, kb(0x60)},         // Numpad 8
    {0x0049, kb(0x61)},         // Numpad 9
    {0x004A, kb(0x56)},         // Numpad Subtract
    {0x004B, kb(0x5C)},         // Numpad 4
    {0x004C, kb(0x5D)},         // Numpad 5
    {0x004D, kb(0x5E)},         // Numpad 6
    {0x004E, kb(0x57)},         // Numpad Add
    {0x004F, kb(0x59)},         // Numpad 1
    {0x0050, kb(0x5A)},         // Numpad 2
    {0x0051, kb(0x5B)},         // Numpad 3
    {0x0052, kb(0x62)},         // Numpad 0
    {0x0053, kb(0x63)},         // Numpad Decimal
    {0x0054, kb(0x46)},         // Alt+SysRq: Print Screen
    {0x0056, kb(0x64)},         // Intl Backslash
    {0x0057, kb(0x44)},         // F11
    {0x0058, kb(0x45)},         // F12
    {0x0059, kb(0x67)},         // Numpad Equal
    {0x0064, kb(0x68)},         // F13
    {0x0065, kb(0x69)},         // F14
    {0x0066, kb(0x6A)},         // F15
    {0x0067, kb(0x6B)},         // F16
    {0x0068, kb(0x6C)},         // F17
    {0x0069, kb(0x6D)},         // F18
    {0x006A, kb(0x6E)},         // F19
    {0x006B, kb(0x6F)},         // F20
    {0x006C, kb(0x70)},         // F21
    {0x006D, kb(0x71)},         // F22
    {0x006E, kb(0x72)},         // F23
    {0x0070, kb(0x88)},         // Kana Mode
    {0x0071, kb(0x91)},         // Lang 2
    {0x0072, kb(0x90)},         // Lang 1
    {0x0073, kb(0x87)},         // Intl Ro
    {0x0076, kb(0x73)},         // F24
    {0x0079, kb(0x8A)},         // Convert
    {0x007B, kb(0x8B)},         // Non Convert
    {0x007D, kb(0x89)},         // Intl Yen
    {0x007E, kb(0x85)},         // Numpad Comma
    {0xE010, consumer(0xB6)},   // Media Track Previous
    {0xE019, consumer(0xB5)},   // Media Track Next
    {0xE01C, kb(0x58)},         // Numpad Enter
    {0xE01D, kb(0xE4)},         // Control Right
    {0xE020, kb(0x7F)},         // Audio Volume Mute
    {0xE021, consumer(0x192)},  // Launch App 2 (calculator)
    {0xE022, consumer(0xCD)},   // Media Play Pause
    {0xE024, consumer(0xB7)},   // Media Stop
    {0xE02E, kb(0x81)},         // Audio Volume Down
    {0xE030, kb(0x80)},         // Audio Volume Up
    {0xE032, consumer(0x223)},  // Browser Home
    {0xE035, kb(0x54)},         // Numpad Divide
    {0xE037, kb(0x46)},         // Print Screen
    {0xE038, kb(0xE6)},         // Alt Right
    {0xE045, kb(0x53)},         // Num Lock
    {0xE046, kb(0x48)},         // Ctrl+Break: Pause
    {0xE047, kb(0x4A)},         // Home
    {0xE048, kb(0x52)},         // Arrow Up
    {0xE049, kb(0x4B)},         // Page Up
    {0xE04B, kb(0x50)},         // Arrow Left
    {0xE04D, kb(0x4F)},         // Arrow Right
    {0xE04F, kb(0x4D)},         // End
    {0xE050, kb(0x51)},         // Arrow Down
    {0xE051, kb(0x4E)},         // Page Down
    {0xE052, kb(0x49)},         // Insert
    {0xE053, kb(0x4C)},         // Delete
    {0xE05B, kb(0xE3)},         // Meta Left
    {0xE05C, kb(0xE7)},         // Meta Right
    {0xE05D, kb(0x65)},         // Context Menu
    {0xE05E, kb(0x66)},         // Power
    {0xE065, consumer(0x221)},  // Browser Search
    {0xE066, consumer(0x22A)},  // Browser Favorites
    {0xE067, consumer(0x227)},  // Browser Refresh
    {0xE068, consumer(0x226)},  // Browser Stop
    {0xE069, consumer(0x225)},  // Browser Forward
    {0xE06A, consumer(0x224)},  // Browser Back
    {0xE06B, consumer(0x194)},  // Launch App 1 (file browser)
    {0xE06C, consumer(0x18A)},  // Launch Mail
    {0xE06D, consumer(0x183)},  // Media Select
};

constexpr bool scanSorted() {
    for (std::size_t i = 1; i < std::size(kScanCodes); ++i)
        if (kScanCodes[i - 1].scan >= kScanCodes[i].scan) return false;
    return true;
}
static_assert(scanSorted(), "kScanCodes must be sorted by code without duplicates");

}  // namespace

std::optional<LogicalKey> logicalKeyOfVirtualKey(std::int64_t virtualKey) {
    if (virtualKey == 0x10) return LogicalKey::shiftLeft;
    if (virtualKey == 0x11) return LogicalKey::controlLeft;
    if (virtualKey == 0x12 || virtualKey <= 0 || virtualKey > 0xFF) return std::nullopt;
    const auto key = static_cast<LogicalKey>(virtualKey);
    if (!findNamed(key)) return std::nullopt;
    return key;
}

std::string_view logicalKeyLabel(LogicalKey key) {
    const NamedKey* named = findNamed(key);
    return named ? named->label : std::string_view("Unknown");
}

std::optional<PhysicalKey> physicalKeyOfScanCode(std::int64_t scan) {
    if (scan <= 0 || scan > 0xFFFF) return std::nullopt;
    const auto code = static_cast<std::uint16_t>(scan);
    const auto* it = std::lower_bound(std::begin(kScanCodes), std::end(kScanCodes), code,
                                      [](const ScanEntry& e, std::uint16_t c) { return e.scan < c; });
    if (it == std::end(kScanCodes) || it->scan != code) return std::nullopt;
    return it->usage;
}

}  // namespace vantor
