#pragma once
// The CLIPBOARD selection with every target. Writing makes the host the owner: a thread with
// a connection and window of its own serves the content (large contents in INCR steps) until
// another program takes the selection. XFixes reports every change of owner, which is the
// change counter. PRIMARY is read as the selected text, no copy needed.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "host/common/clipboard_backend.h"
#include "host/x11/x11_connection.h"
#include "host/x11/x11_selection_reader.h"

namespace vantor::x11 {

class X11Clipboard final : public ClipboardBackend {
public:
    // Contents above this size go out in INCR pieces of this size.
    static constexpr std::size_t kPieceBytes = 64 * 1024;

    explicit X11Clipboard(const std::string& displayName);
    ~X11Clipboard() override;

    bool ok() const { return ready_; }
    int fd() const { return connection_.fd(); }

    std::optional<ClipboardContent> readAll() override;
    bool writeAll(const ClipboardContent& content) override;
    std::optional<std::u16string> readText() override;
    bool writeText(const std::u16string& text) override;
    // Kept out of clipboard managers by the target they honour, "x-kde-passwordManagerHint".
    bool writeAllMarked(const ClipboardContent& content, ClipboardHistory history) override;
    bool writeTextMarked(const std::u16string& text, ClipboardHistory history) override;
    std::int32_t changeCount() const override { return changes_.load(); }
    bool canReadSelection() const override { return true; }
    std::optional<std::u16string> readSelection() override;

private:
    struct Transfer {
        unsigned long requestor;
        unsigned long property;
        unsigned long type;
        std::vector<std::uint8_t> bytes;
        std::size_t sent = 0;
    };

    void run();
    // Runs `work` on the owner thread and waits for it.
    bool onOwnerThread(std::function<bool()> work);
    bool takeOwnership(const ClipboardContent& content);
    void serve(const void* request);
    void continueTransfer(unsigned long window, unsigned long property);
    unsigned long serverTime();

    X11Connection connection_;
    X11SelectionReader reader_;
    bool ready_ = false;
    unsigned long window_ = 0;
    unsigned long clipboardAtom_ = 0;
    int fixesEvent_ = 0;
    std::atomic<std::int32_t> changes_{1};

    std::mutex mutex_;  // guards content_, owning_ and the work queue
    ClipboardContent content_;
    bool owning_ = false;
    unsigned long ownedSince_ = 0;
    std::vector<std::function<void()>> work_;
    std::map<std::pair<unsigned long, unsigned long>, Transfer> transfers_;  // owner thread only

    int wakePipe_[2] = {-1, -1};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace vantor::x11
