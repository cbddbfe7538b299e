#pragma once
// The clipboard, with every format it holds: saving only the text of a clipboard that held a
// picture or a file list would lose them when it is restored.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantor {

// One format of the clipboard's content: its platform name ("text/plain;charset=utf-8",
// "image/png", a Windows format name) and its bytes.
struct ClipboardFormat {
    std::string name;
    std::vector<std::uint8_t> bytes;

    bool operator==(const ClipboardFormat&) const = default;
};

// The whole content, formats in the order the owner offered them. Empty: nothing on it.
struct ClipboardContent {
    std::vector<ClipboardFormat> formats;

    bool operator==(const ClipboardContent&) const = default;
};

// Whether a write belongs in the clipboard history and in clipboard managers. The host's own
// writes (the user's clipboard given back after a selection probe, text the app puts there) are
// no copies of the user's and are kept out where the platform allows: Windows has the formats
// "ExcludeClipboardContentFromMonitorProcessing" and "CanIncludeInClipboardHistory" (0), X11
// managers honour the target "x-kde-passwordManagerHint" holding "secret".
enum class ClipboardHistory : std::uint8_t { record, exclude };

class ClipboardBackend {
public:
    ClipboardBackend() = default;
    virtual ~ClipboardBackend() = default;
    ClipboardBackend(const ClipboardBackend&) = delete;
    ClipboardBackend& operator=(const ClipboardBackend&) = delete;

    // Every format; nothing when the clipboard cannot be opened.
    virtual std::optional<ClipboardContent> readAll() = 0;
    // Puts back a saved content whole; false when the clipboard cannot be opened.
    virtual bool writeAll(const ClipboardContent& content) = 0;
    // The text, or nothing when it cannot be opened or holds none.
    virtual std::optional<std::u16string> readText() = 0;
    virtual bool writeText(const std::u16string& text) = 0;
    // The same writes with their history mark. A backend that cannot mark a write makes it
    // plain.
    virtual bool writeAllMarked(const ClipboardContent& content, ClipboardHistory history) {
        (void)history;
        return writeAll(content);
    }
    virtual bool writeTextMarked(const std::u16string& text, ClipboardHistory history) {
        (void)history;
        return writeText(text);
    }
    // A number that changes whenever the content does.
    virtual std::int32_t changeCount() const = 0;

    // The selected text without a copy (X11's primary selection). Platforms without it say so.
    virtual bool canReadSelection() const = 0;
    virtual std::optional<std::u16string> readSelection() = 0;
};

}  // namespace vantor
