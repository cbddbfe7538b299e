#pragma once
// Tells the host's own keys apart from the user's when both arrive through the same device
// (under Xvfb every key is an XTest key): the injector records each key it is about to send,
// in order, and the watcher matches the keys it sees against the front of that record.

#include <cstdint>
#include <deque>
#include <mutex>

namespace vantor::x11 {

class OwnInputQueue {
public:
    // How long a sent key may take to come back before it counts as lost.
    static constexpr std::int64_t kStaleMs = 1000;
    // How far past a record that never came back a key is still recognised.
    static constexpr std::size_t kLookAhead = 4;

    struct Match {
        std::uint32_t marker = 0;  // 0: not one of ours
        int standsFor = 0;         // the key it is to be taken for (a replayed key typed on a spare code)
    };

    // Before the key is sent; `standsFor` is the key code it is reported as (0: itself).
    void push(int keycode, bool up, std::uint32_t marker, std::int64_t nowMs, int standsFor = 0);
    // The marker of a key that came from the injection device, or 0 when it is not one of
    // ours (another program's, or the user's under Xvfb). Stale records are dropped first.
    std::uint32_t match(int keycode, bool up, std::int64_t nowMs) {
        return matchKey(keycode, up, nowMs).marker;
    }
    Match matchKey(int keycode, bool up, std::int64_t nowMs);
    bool empty() const;

private:
    struct Entry {
        int keycode;
        bool up;
        std::uint32_t marker;
        std::int64_t sentMs;
        int standsFor;
    };
    mutable std::mutex mutex_;
    std::deque<Entry> entries_;
};

}  // namespace vantor::x11
