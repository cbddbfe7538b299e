#pragma once
// Injection through XTest on a connection of its own. Every key is recorded in the own-input
// queue before it is sent, so the watcher can tell it from the user's. Jobs run one at a time
// on a worker thread and post their outcome to the loop; a character that no group has is
// typed on a spare key code remapped to it for that one press.

#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "host/common/injection_backend.h"
#include "host/x11/own_input_queue.h"
#include "host/x11/x11_connection.h"
#include "host/x11/x11_layouts.h"
#include "runtime/event_loop.h"

namespace vantor::x11 {

class X11Injector final : public InjectionBackend {
public:
    // How long a client needs to take in a remapped key before the key may be pressed.
    static constexpr int kRemapSettleMs = 40;
    // Spare key codes taken in turn: a client that reads a remapped key late must still find
    // it mapped as it was when pressed, so a code is remapped again only after all the others.
    static constexpr std::size_t kSpareKeys = 8;
    // How long a layout switch is waited for.
    static constexpr int kSwitchWaitMs = 250;

    X11Injector(const std::string& displayName, runtime::EventLoop& loop, OwnInputQueue& own,
                X11Layouts& layouts);
    ~X11Injector() override;

    bool ok() const;
    int fd() const { return connection_.fd(); }

    std::size_t sendInput(const InputBatch& batch) override;
    void startJob(const InjectionJob& job, std::function<void(JobOutcome)> done) override;
    void finishRunningJob() override;
    JobOutcome runJobNow(const InjectionJob& job) override;

    // Which keys are down on the core keyboard, by X key code.
    std::array<bool, 256> keysDown();

    // While every typing key is grabbed (the user's typing held back during an edit), our own
    // keys reach the window only after the server processes them again, and they then arrive
    // as keys of the first group whatever group is locked: characters of other groups must go
    // through a spare key code, which types the same in every group.
    void setTypingKeysGrabbed(bool grabbed) { typingKeysGrabbed_ = grabbed; }

    // Types a key the user pressed, which gave `text` in the current group, as our own input:
    // the same key when the window will read it in that group, else its text on spare keys.
    void typeUserKey(int keycode, const std::u16string& text);

private:
    class Typist;
    friend class Typist;

    std::size_t sendKeys(const InputBatch& batch);
    // `marker` and `standsFor` say how the watcher is to take the key (see OwnInputQueue).
    bool typeOnSpareKey(char32_t codePoint, std::uint32_t marker = kOwnInputMarker, int standsFor = 0);
    // The text each replayed press of `batch` is typed as on spare keys (empty: sent as the
    // key), with the spare keys mapped for it. Call under sendMutex_.
    std::vector<std::u16string> replayedText(const InputBatch& batch);
    // Whether the release at `release` belongs to a press typed as text.
    static bool replayedPress(const InputBatch& batch, const std::vector<std::u16string>& text,
                              std::size_t release);
    // Maps the first code points (as many as there are spare key codes) that no spare key types
    // yet, and waits once for clients to take in the new mapping. Call under sendMutex_.
    void mapSpareKeys(const std::u32string& codePoints);
    void mapSpareKey(std::size_t slot, char32_t codePoint);
    void work();

    X11Connection connection_;
    runtime::EventLoop& loop_;
    OwnInputQueue& own_;
    X11Layouts& layouts_;
    std::vector<int> spareKeycodes_;
    std::vector<char32_t> spareChars_;  // what each spare code types now (0: nothing yet)
    std::size_t nextSpare_ = 0;
    std::atomic<bool> typingKeysGrabbed_{false};
    std::unique_ptr<Typist> typist_;
    std::mutex sendMutex_;  // one sender at a time, so the own-input record stays in order

    std::mutex jobMutex_;
    std::condition_variable jobWake_;
    std::condition_variable jobIdle_;
    std::optional<InjectionJob> job_;
    std::function<void(JobOutcome)> done_;
    bool running_ = false;
    std::uint64_t generation_ = 0;  // a finished job's outcome is posted only for its generation
    bool quit_ = false;
    std::thread worker_;
};

}  // namespace vantor::x11
