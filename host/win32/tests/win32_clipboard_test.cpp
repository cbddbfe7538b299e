#include "host/win32/win32_clipboard.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace vantor::win32 {
namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// Another program that holds the clipboard open for a while.
class ClipboardHolder {
public:
    explicit ClipboardHolder(std::chrono::milliseconds hold)
        : thread_([this, hold] {
              // A window of its own, as another program opens it with.
              HWND window =
                  CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
              opened_ = ::OpenClipboard(window) != 0;
              ready_ = true;
              std::this_thread::sleep_for(hold);
              if (opened_) CloseClipboard();
              DestroyWindow(window);
          }) {
        while (!ready_) std::this_thread::yield();
    }
    ~ClipboardHolder() { thread_.join(); }
    bool opened() const { return opened_; }

private:
    std::atomic<bool> opened_{false};
    std::atomic<bool> ready_{false};
    std::thread thread_;
};

TEST(Win32Clipboard, EveryFormatIsSavedAndPutBackWhole) {
    Win32Clipboard clipboard;
    std::u16string text = u"привет, world";
    std::vector<std::uint8_t> unicode(reinterpret_cast<const std::uint8_t*>(text.c_str()),
                                      reinterpret_cast<const std::uint8_t*>(text.c_str() + text.size() + 1));
    const ClipboardContent saved{{
        {"CF_UNICODETEXT", unicode},
        {"HTML Format", bytesOf("Version:0.9\r\n<b>hi</b>")},
        {"Vantor Test Private", bytesOf(std::string("\0\1\2binary", 9))},
    }};
    ASSERT_TRUE(clipboard.writeAll(saved));
    const auto written = clipboard.changeCount();
    ASSERT_TRUE(clipboard.writeText(u"something else"));
    EXPECT_NE(clipboard.changeCount(), written);

    ASSERT_TRUE(clipboard.writeAll(saved));
    const auto back = clipboard.readAll();
    ASSERT_TRUE(back.has_value());
    for (const ClipboardFormat& format : saved.formats) {
        bool found = false;
        for (const ClipboardFormat& got : back->formats) {
            if (got.name != format.name) continue;
            found = true;
            // The system rounds memory blocks up; what was written comes back at the front.
            ASSERT_GE(got.bytes.size(), format.bytes.size()) << format.name;
            EXPECT_TRUE(std::equal(format.bytes.begin(), format.bytes.end(), got.bytes.begin()))
                << format.name;
        }
        EXPECT_TRUE(found) << format.name;
    }
    EXPECT_EQ(clipboard.readText(), text);
}

TEST(Win32Clipboard, TextStopsAtItsZeroAndWritesCanBeKeptOutOfHistory) {
    Win32Clipboard clipboard;
    ASSERT_TRUE(clipboard.writeTextMarked(u"secret-ish", ClipboardHistory::exclude));
    EXPECT_EQ(clipboard.readText(), u"secret-ish");
    const auto content = clipboard.readAll();
    ASSERT_TRUE(content.has_value());
    // The marks are honoured by the system; they are not part of what a save puts back.
    for (const ClipboardFormat& format : content->formats)
        EXPECT_NE(format.name, "CanIncludeInClipboardHistory");
    EXPECT_TRUE(IsClipboardFormatAvailable(RegisterClipboardFormatW(L"CanIncludeInClipboardHistory")));
}

TEST(Win32Clipboard, OpeningRetriesWhileAnotherProgramHoldsItAndGivesUpAfterTenTries) {
    Win32Clipboard clipboard;
    ASSERT_TRUE(clipboard.writeText(u"before"));
    {
        ClipboardHolder holder(std::chrono::milliseconds(40));  // shorter than the ten tries
        ASSERT_TRUE(holder.opened());
        EXPECT_EQ(clipboard.readText(), u"before");
    }
    {
        ClipboardHolder holder(std::chrono::milliseconds(600));  // longer than the ten tries
        ASSERT_TRUE(holder.opened());
        EXPECT_EQ(clipboard.readText(), std::nullopt);
        EXPECT_FALSE(clipboard.writeText(u"lost"));
        EXPECT_EQ(clipboard.readAll(), std::nullopt);
    }
    EXPECT_EQ(clipboard.readText(), u"before");
}

TEST(Win32Clipboard, FormatNamesRoundTrip) {
    EXPECT_EQ(Win32Clipboard::formatName(CF_UNICODETEXT), "CF_UNICODETEXT");
    EXPECT_EQ(Win32Clipboard::formatOf("CF_DIB"), static_cast<unsigned>(CF_DIB));
    const unsigned html = Win32Clipboard::formatOf("HTML Format");
    EXPECT_NE(html, 0u);
    EXPECT_EQ(Win32Clipboard::formatName(html), "HTML Format");
    EXPECT_EQ(Win32Clipboard::formatOf("CF_NO_SUCH_THING"), 0u);
    EXPECT_EQ(Win32Clipboard::formatOf(""), 0u);
}

}  // namespace
}  // namespace vantor::win32
