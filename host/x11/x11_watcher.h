#pragma once
// Watches the whole desktop on a connection of its own and a thread of its own: XInput2 raw
// key and button events on the root window (every key, whoever has the focus), the active
// window, and the grabs that let the host withhold keys. What it sees goes to a listener,
// which hands it to the host's loop.
//
// A grabbed key press freezes the keyboard until the listener decides: swallowed, or replayed
// to the focused window as if it had never been grabbed. The host's own keys are replayed at
// once, without asking.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "host/common/host_input.h"
#include "host/common/keyboard_backend.h"
#include "host/x11/own_input_queue.h"
#include "host/x11/x11_connection.h"

namespace vantor::x11 {

class WatchListener {
public:
    virtual ~WatchListener() = default;
    // A key event; with `grabTime` it is a grabbed press that waits for allowGrabbed().
    virtual void keyEvent(const RawKeyEvent& event, int keycode, std::optional<unsigned long> grabTime) = 0;
    // A grabbed press that was already reported as not grabbed: it must reach the window (it
    // waits for allowGrabbed() too).
    virtual void grabbedAfterReport(int keycode, unsigned long grabTime) = 0;
    virtual void buttonDown(bool injected) = 0;
    virtual void activeWindowChanged(std::uint64_t window) = 0;
};

class X11Watcher {
public:
    X11Watcher(const std::string& displayName, OwnInputQueue& own, WatchListener& listener);
    ~X11Watcher();
    X11Watcher(const X11Watcher&) = delete;
    X11Watcher& operator=(const X11Watcher&) = delete;

    bool ok() const { return ready_; }
    int fd() const { return connection_.fd(); }

    // The keys to grab for a mode (the grab itself waits while grabs are suspended).
    void setInterception(Interception mode);
    // Takes the grabs out (the host's own keys must pass) and puts them back.
    void suspendGrabs();
    void resumeGrabs();
    // Hotkey chords: X key codes with the exact modifier mask (ShiftMask, ControlMask, Mod1Mask,
    // Mod4Mask) whose presses must not reach the window. Their grabs hold no key back: the
    // keyboard is let go at once, and the hook hears the press from its raw event as usual.
    void setChordGrabs(std::set<std::pair<int, unsigned>> chords);

    // The answer for a grabbed press: swallowed, or replayed to the focused window.
    void allowGrabbed(bool swallow, unsigned long time);

    // The X key codes grabbed in a mode.
    static std::set<int> keycodesFor(Interception mode);

private:
    static constexpr std::size_t kPassedPressesKept = 64;

    struct Pending {
        RawKeyEvent event;
        int keycode;
        unsigned long time;
    };

    void run();
    void handleRaw(int evtype, int keycode, int sourceid, unsigned long time);
    void handleGrabbedPress(int keycode, unsigned long time);
    void handleGrabbedRelease(int keycode, unsigned long time);
    // Raw presses of the keys `ofKey` picks that wait for a grabbed core event that can no
    // longer come (the grab had gone when the server handled them): reported as typed, in order.
    void passWaitingPresses(const std::function<bool(int)>& ofKey);
    void checkActiveWindow();
    void applyGrabs(const std::set<int>& codes);
    // Puts the chord grabs back where a grab of any modifier took them out. Under grabMutex_.
    void applyChordGrabs();
    std::int64_t nowMs() const;

    X11Connection connection_;
    OwnInputQueue& own_;
    WatchListener& listener_;
    bool ready_ = false;
    int xiOpcode_ = 0;
    std::set<int> xtestDevices_;
    unsigned long root_ = 0;
    unsigned long activeAtom_ = 0;
    std::uint64_t activeWindow_ = 0;

    mutable std::mutex grabMutex_;
    std::set<int> wanted_;   // what the mode needs
    std::set<int> applied_;  // what has been asked of the server
    bool suspended_ = false;
    std::set<std::pair<int, unsigned>> chordsWanted_;
    std::set<std::pair<int, unsigned>> chordsApplied_;
    std::set<int> chordKeycodes_;
    // Each change of grabs is followed by a property change on marker_, whose notification
    // comes back among the key events: the sets wait here for it, and serverGrabs_ is what
    // the server had when it sent the events being read (watcher thread only).
    std::deque<std::set<int>> grabChanges_;
    std::set<int> serverGrabs_;
    unsigned long marker_ = 0;
    unsigned long markerAtom_ = 0;

    // Raw presses of grabbed keys waiting for their grabbed core event, and the reverse; the
    // two of one press carry the same server time. The server sometimes sends a core press
    // that has no raw twin: paired by order alone, it would answer the next press of that key
    // with a stale time, which the server ignores, and the keyboard would stay frozen.
    std::map<int, std::deque<Pending>> rawWaiting_;
    std::map<int, std::deque<unsigned long>> coreWaiting_;
    // Presses reported as not grabbed, by key code and server time: a grab set up while such a
    // press was on its way still catches it, and its core event must then be let go.
    std::deque<std::pair<int, unsigned long>> passedPresses_;
    // Keys whose press came through a grab and whose release has not been seen yet (whether
    // the press was injected), and the key of a release that just came as a core event.
    std::map<int, bool> grabbedDown_;
    std::optional<int> coreRelease_;

    int wakePipe_[2] = {-1, -1};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace vantor::x11
