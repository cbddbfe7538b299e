#pragma once
// The Windows clipboard with every format it holds, opened with retries since another program
// may hold it open for a moment (clipboard managers read each change).

#include <chrono>
#include <optional>
#include <string>

#include "host/common/clipboard_backend.h"

namespace vantor::win32 {

class Win32Clipboard final : public ClipboardBackend {
public:
    static constexpr int kOpenAttempts = 10;
    static constexpr std::chrono::milliseconds kOpenRetryPause{10};

    std::optional<ClipboardContent> readAll() override;
    bool writeAll(const ClipboardContent& content) override;
    std::optional<std::u16string> readText() override;
    bool writeText(const std::u16string& text) override;
    bool writeAllMarked(const ClipboardContent& content, ClipboardHistory history) override;
    bool writeTextMarked(const std::u16string& text, ClipboardHistory history) override;
    std::int32_t changeCount() const override;

    bool canReadSelection() const override { return false; }
    std::optional<std::u16string> readSelection() override { return std::nullopt; }

    // The name a format is saved under ("CF_UNICODETEXT", "HTML Format"), and back; 0 when a
    // name cannot be turned into a format.
    static std::string formatName(unsigned format);
    static unsigned formatOf(const std::string& name);
};

}  // namespace vantor::win32
