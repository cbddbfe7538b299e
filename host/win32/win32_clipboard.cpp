#include "host/win32/win32_clipboard.h"

#include <windows.h>

#include <array>
#include <cstring>
#include <thread>
#include <utility>

#include "runtime/utf.h"

namespace vantor::win32 {

namespace {

// The standard formats that are memory blocks, by the names the SDK gives them.
constexpr std::array<std::pair<unsigned, const char*>, 10> kStandardFormats{{
    {CF_TEXT, "CF_TEXT"},
    {CF_SYLK, "CF_SYLK"},
    {CF_DIF, "CF_DIF"},
    {CF_OEMTEXT, "CF_OEMTEXT"},
    {CF_DIB, "CF_DIB"},
    {CF_UNICODETEXT, "CF_UNICODETEXT"},
    {CF_HDROP, "CF_HDROP"},
    {CF_LOCALE, "CF_LOCALE"},
    {CF_DIBV5, "CF_DIBV5"},
    {CF_RIFF, "CF_RIFF"},
}};

// Formats whose data is not a memory block the clipboard owns, or that the system makes up
// from another format we keep: a picture as CF_BITMAP comes back from CF_DIB, CF_METAFILEPICT
// from CF_ENHMETAFILE.
bool skipped(unsigned format) {
    switch (format) {
        case CF_BITMAP:
        case CF_METAFILEPICT:
        case CF_PALETTE:
        case CF_OWNERDISPLAY:
        case CF_DSPTEXT:
        case CF_DSPBITMAP:
        case CF_DSPMETAFILEPICT:
        case CF_DSPENHMETAFILE:
            return true;
        default:
            return (format >= CF_PRIVATEFIRST && format <= CF_PRIVATELAST) ||
                   (format >= CF_GDIOBJFIRST && format <= CF_GDIOBJLAST);
    }
}

// Open for the time of one operation; closes on every path.
class OpenClipboard {
public:
    OpenClipboard() {
        for (int attempt = 0; attempt < Win32Clipboard::kOpenAttempts; ++attempt) {
            if (::OpenClipboard(nullptr)) {
                open_ = true;
                return;
            }
            std::this_thread::sleep_for(Win32Clipboard::kOpenRetryPause);
        }
    }
    ~OpenClipboard() {
        if (open_) CloseClipboard();
    }
    OpenClipboard(const OpenClipboard&) = delete;
    OpenClipboard& operator=(const OpenClipboard&) = delete;
    explicit operator bool() const { return open_; }

private:
    bool open_ = false;
};

std::vector<std::uint8_t> blockBytes(HANDLE data) {
    std::vector<std::uint8_t> bytes;
    const SIZE_T size = GlobalSize(data);
    if (const void* locked = GlobalLock(data)) {
        bytes.assign(static_cast<const std::uint8_t*>(locked),
                     static_cast<const std::uint8_t*>(locked) + size);
        GlobalUnlock(data);
    }
    return bytes;
}

// Hands a copy of the bytes to the open clipboard; false when it did not take them.
bool putBlock(unsigned format, const void* bytes, std::size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size == 0 ? 1 : size);
    if (!block) return false;
    void* locked = GlobalLock(block);
    if (!locked) {
        GlobalFree(block);
        return false;
    }
    if (size > 0) std::memcpy(locked, bytes, size);
    GlobalUnlock(block);
    if (!SetClipboardData(format, block)) {
        GlobalFree(block);
        return false;
    }
    return true;
}

bool putFormat(const ClipboardFormat& format) {
    const unsigned id = Win32Clipboard::formatOf(format.name);
    if (id == 0) return false;
    if (id == CF_ENHMETAFILE) {
        HENHMETAFILE picture =
            SetEnhMetaFileBits(static_cast<UINT>(format.bytes.size()), format.bytes.data());
        if (!picture) return false;
        if (!SetClipboardData(CF_ENHMETAFILE, picture)) {
            DeleteEnhMetaFile(picture);
            return false;
        }
        return true;
    }
    return putBlock(id, format.bytes.data(), format.bytes.size());
}

// The marks that keep a write out of the clipboard history, cloud clipboard and monitors.
void putHistoryMarks() {
    const DWORD no = 0;
    putBlock(RegisterClipboardFormatW(L"ExcludeClipboardContentFromMonitorProcessing"), &no, sizeof no);
    putBlock(RegisterClipboardFormatW(L"CanIncludeInClipboardHistory"), &no, sizeof no);
    putBlock(RegisterClipboardFormatW(L"CanUploadToCloudClipboard"), &no, sizeof no);
}

bool isHistoryMark(const std::string& name) {
    return name == "ExcludeClipboardContentFromMonitorProcessing" || name == "CanIncludeInClipboardHistory" ||
           name == "CanUploadToCloudClipboard";
}

}  // namespace

std::string Win32Clipboard::formatName(unsigned format) {
    for (const auto& [id, name] : kStandardFormats)
        if (id == format) return name;
    if (format == CF_ENHMETAFILE) return "CF_ENHMETAFILE";
    wchar_t name[256];
    const int length = GetClipboardFormatNameW(format, name, 256);
    if (length <= 0) return {};
    return runtime::utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(name), length));
}

unsigned Win32Clipboard::formatOf(const std::string& name) {
    for (const auto& [id, standard] : kStandardFormats)
        if (name == standard) return id;
    if (name == "CF_ENHMETAFILE") return CF_ENHMETAFILE;
    if (name.empty() || name.rfind("CF_", 0) == 0) return 0;
    const std::u16string wide = runtime::utf8ToUtf16Lossy(name);
    return RegisterClipboardFormatW(reinterpret_cast<LPCWSTR>(wide.c_str()));
}

std::optional<ClipboardContent> Win32Clipboard::readAll() {
    OpenClipboard clipboard;
    if (!clipboard) return std::nullopt;
    ClipboardContent content;
    for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
        if (skipped(format)) continue;
        const std::string name = formatName(format);
        if (name.empty() || isHistoryMark(name)) continue;
        HANDLE data = GetClipboardData(format);
        if (!data) continue;
        if (format == CF_ENHMETAFILE) {
            auto picture = static_cast<HENHMETAFILE>(data);
            std::vector<std::uint8_t> bytes(GetEnhMetaFileBits(picture, 0, nullptr));
            if (!bytes.empty() && GetEnhMetaFileBits(picture, static_cast<UINT>(bytes.size()), bytes.data()))
                content.formats.push_back({name, std::move(bytes)});
            continue;
        }
        content.formats.push_back({name, blockBytes(data)});
    }
    return content;
}

bool Win32Clipboard::writeAll(const ClipboardContent& content) {
    return writeAllMarked(content, ClipboardHistory::record);
}

bool Win32Clipboard::writeAllMarked(const ClipboardContent& content, ClipboardHistory history) {
    OpenClipboard clipboard;
    if (!clipboard || !EmptyClipboard()) return false;
    bool all = true;
    for (const ClipboardFormat& format : content.formats) all = putFormat(format) && all;
    if (history == ClipboardHistory::exclude) putHistoryMarks();
    return all;
}

std::optional<std::u16string> Win32Clipboard::readText() {
    OpenClipboard clipboard;
    if (!clipboard) return std::nullopt;
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data) return std::nullopt;
    const auto* text = static_cast<const char16_t*>(GlobalLock(data));
    if (!text) return std::nullopt;
    // Up to the terminating zero, never past the block.
    const std::size_t limit = GlobalSize(data) / sizeof(char16_t);
    std::size_t length = 0;
    while (length < limit && text[length] != u'\0') ++length;
    std::u16string result(text, length);
    GlobalUnlock(data);
    return result;
}

bool Win32Clipboard::writeText(const std::u16string& text) {
    return writeTextMarked(text, ClipboardHistory::record);
}

bool Win32Clipboard::writeTextMarked(const std::u16string& text, ClipboardHistory history) {
    OpenClipboard clipboard;
    if (!clipboard || !EmptyClipboard()) return false;
    if (!putBlock(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(char16_t))) return false;
    if (history == ClipboardHistory::exclude) putHistoryMarks();
    return true;
}

std::int32_t Win32Clipboard::changeCount() const {
    return static_cast<std::int32_t>(GetClipboardSequenceNumber());
}

}  // namespace vantor::win32
