#include "host/x11/x11_watcher.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "host/x11/x11_key_table.h"
#include "host/x11/xkb_keymap.h"

namespace vantor::x11 {

namespace {

// Buttons 4 to 7 are the wheel: scrolling is no click.
bool isClickButton(int button) {
    return button < 4 || button > 7;
}

}  // namespace

X11Watcher::X11Watcher(const std::string& displayName, OwnInputQueue& own, WatchListener& listener)
    : connection_(displayName), own_(own), listener_(listener) {
    Display* d = connection_.get();
    if (!d) return;
    int event = 0;
    int error = 0;
    if (!XQueryExtension(d, "XInputExtension", &xiOpcode_, &event, &error)) return;
    int major = 2;
    int minor = 2;
    if (XIQueryVersion(d, &major, &minor) != Success) return;
    root_ = DefaultRootWindow(d);
    activeAtom_ = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);

    int count = 0;
    if (XIDeviceInfo* devices = XIQueryDevice(d, XIAllDevices, &count)) {
        for (int i = 0; i < count; ++i)
            if (devices[i].name && std::strstr(devices[i].name, "XTEST"))
                xtestDevices_.insert(devices[i].deviceid);
        XIFreeDeviceInfo(devices);
    }

    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawKeyPress);
    XISetMask(bits, XI_RawKeyRelease);
    XISetMask(bits, XI_RawButtonPress);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    XISelectEvents(d, root_, &mask, 1);
    XSelectInput(d, root_, PropertyChangeMask);
    marker_ = XCreateSimpleWindow(d, root_, 0, 0, 1, 1, 0, 0, 0);
    markerAtom_ = XInternAtom(d, "VANTOR_GRABS", False);
    XSelectInput(d, marker_, PropertyChangeMask);
    XSync(d, False);

    if (pipe(wakePipe_) != 0) return;
    ready_ = true;
    thread_ = std::thread([this] { run(); });
}

X11Watcher::~X11Watcher() {
    stop_ = true;
    if (wakePipe_[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const auto written = write(wakePipe_[1], &byte, 1);
    }
    if (thread_.joinable()) thread_.join();
    if (Display* d = connection_.get()) {
        for (const int code : applied_) XUngrabKey(d, code, AnyModifier, root_);
        if (marker_) XDestroyWindow(d, marker_);
        XSync(d, False);
    }
    for (const int fd : wakePipe_)
        if (fd >= 0) close(fd);
}

std::int64_t X11Watcher::nowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::set<int> X11Watcher::keycodesFor(Interception mode) {
    std::set<int> codes;
    if (mode == Interception::nothing) return codes;
    for (const int vk : {vk::tab, vk::enter})
        if (const auto code = X11KeyTable::keycodeOf(vk)) codes.insert(*code);
    if (const auto keypadEnter = X11KeyTable::keycodeOf(vk::enter, true)) codes.insert(*keypadEnter);
    if (mode == Interception::wordEnds) return codes;
    for (const int code : XkbKeymap::positionKeycodes()) codes.insert(code);
    for (const int vk : {vk::space, vk::backspace})
        if (const auto code = X11KeyTable::keycodeOf(vk)) codes.insert(*code);
    return codes;
}

void X11Watcher::setInterception(Interception mode) {
    std::lock_guard lock(grabMutex_);
    wanted_ = keycodesFor(mode);
    if (!suspended_) applyGrabs(wanted_);
}

void X11Watcher::setChordGrabs(std::set<std::pair<int, unsigned>> chords) {
    std::lock_guard lock(grabMutex_);
    chordsWanted_ = std::move(chords);
    chordKeycodes_.clear();
    for (const auto& chord : chordsWanted_) chordKeycodes_.insert(chord.first);
    applyChordGrabs();
    if (Display* d = connection_.get()) XSync(d, False);
}

void X11Watcher::applyChordGrabs() {
    Display* d = connection_.get();
    if (!d) return;
    // Caps Lock and Num Lock are modifiers to X: each chord is grabbed with and without them.
    constexpr unsigned kLocks[] = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};
    for (const auto& [code, mask] : chordsApplied_)
        if (!chordsWanted_.contains({code, mask}) && !applied_.contains(code))
            for (const unsigned lock : kLocks) XUngrabKey(d, code, mask | lock, root_);
    // A key grabbed with any modifier is held back anyway; its chord grab comes back with it.
    // Synchronous like the others: the keyboard waits for the ungrab that lets it go, so that
    // ungrab cannot end the grab of a key typed after the chord.
    for (const auto& [code, mask] : chordsWanted_)
        if (!applied_.contains(code))
            for (const unsigned lock : kLocks)
                XGrabKey(d, code, mask | lock, root_, False, GrabModeAsync, GrabModeSync);
    chordsApplied_ = chordsWanted_;
}

void X11Watcher::suspendGrabs() {
    std::lock_guard lock(grabMutex_);
    suspended_ = true;
    applyGrabs({});
}

void X11Watcher::resumeGrabs() {
    std::lock_guard lock(grabMutex_);
    suspended_ = false;
    applyGrabs(wanted_);
}

void X11Watcher::applyGrabs(const std::set<int>& codes) {
    Display* d = connection_.get();
    if (!d || codes == applied_) return;
    for (const int code : applied_)
        if (!codes.contains(code)) XUngrabKey(d, code, AnyModifier, root_);
    // Synchronous keyboard: the press freezes the keyboard until it is swallowed or replayed,
    // so no later key can overtake it.
    for (const int code : codes)
        if (!applied_.contains(code))
            XGrabKey(d, code, AnyModifier, root_, False, GrabModeAsync, GrabModeSync);
    applied_ = codes;
    applyChordGrabs();
    grabChanges_.push_back(codes);
    const unsigned char nothing = 0;
    XChangeProperty(d, marker_, markerAtom_, XA_INTEGER, 8, PropModeReplace, &nothing, 1);
    // The grab must be in place before whoever asked for it goes on.
    XSync(d, False);
}

void X11Watcher::allowGrabbed(bool swallow, unsigned long time) {
    Display* d = connection_.get();
    if (!d) return;
    // Ending the grab swallows the press that began it and lets the keyboard go in one step,
    // so keys typed while it is held reach the focused window. Thawing it first would let the
    // queued keys run while the grab lasts: the release ends it, the next grabbed key begins
    // one within the same millisecond, and the ungrab would then end that one, losing its key.
    if (swallow)
        XUngrabKeyboard(d, time);
    else
        XAllowEvents(d, ReplayKeyboard, time);
    XFlush(d);
}

void X11Watcher::run() {
    Display* d = connection_.get();
    pollfd fds[2] = {{connection_.fd(), POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
    while (!stop_) {
        if (XPending(d) == 0) {
            fds[0].revents = fds[1].revents = 0;
            if (poll(fds, 2, 200) < 0) continue;
            if (stop_) break;
            if (XPending(d) == 0) continue;
        }
        XEvent event;
        XNextEvent(d, &event);
        if (event.type == GenericEvent && event.xcookie.extension == xiOpcode_ &&
            XGetEventData(d, &event.xcookie)) {
            const auto* raw = static_cast<const XIRawEvent*>(event.xcookie.data);
            handleRaw(event.xcookie.evtype, raw->detail, raw->sourceid, raw->time);
            XFreeEventData(d, &event.xcookie);
        } else if (event.type == KeyPress) {
            handleGrabbedPress(static_cast<int>(event.xkey.keycode), event.xkey.time);
        } else if (event.type == KeyRelease) {
            handleGrabbedRelease(static_cast<int>(event.xkey.keycode), event.xkey.time);
        } else if (event.type == PropertyNotify && event.xproperty.window == marker_) {
            std::lock_guard lock(grabMutex_);
            if (!grabChanges_.empty()) {
                serverGrabs_ = std::move(grabChanges_.front());
                grabChanges_.pop_front();
            }
            passWaitingPresses([this](int keycode) { return !serverGrabs_.contains(keycode); });
        } else if (event.type == PropertyNotify && event.xproperty.atom == activeAtom_) {
            checkActiveWindow();
        }
    }
}

void X11Watcher::handleRaw(int evtype, int keycode, int sourceid, unsigned long time) {
    const bool injected = xtestDevices_.contains(sourceid);
    if (evtype == XI_RawButtonPress) {
        checkActiveWindow();
        if (isClickButton(keycode)) listener_.buttonDown(injected);
        return;
    }
    const bool up = evtype == XI_RawKeyRelease;
    // The release of a grabbed press comes as a core event while the grab lasts; should its
    // raw twin follow at once, it is the same release.
    const bool twin = up && coreRelease_ == keycode;
    coreRelease_.reset();
    if (twin) return;
    // A grabbed press's core event comes before anything the server does after it: a release
    // of the key while its press still waits means the press was not grabbed after all.
    if (up) passWaitingPresses([keycode](int code) { return code == keycode; });
    if (up) grabbedDown_.erase(keycode);
    RawKeyEvent e;
    e.message = up ? KeyMessage::keyUp : KeyMessage::keyDown;
    const OwnInputQueue::Match own = injected ? own_.matchKey(keycode, up, nowMs()) : OwnInputQueue::Match{};
    if (const auto id = X11KeyTable::identityOf(own.marker != 0 ? own.standsFor : keycode)) {
        e.vk = id->vk;
        e.scan = id->scan;
        e.extended = id->extended;
    }
    e.injected = injected;
    e.extraInfo = own.marker;
    e.time = static_cast<std::uint32_t>(time);
    if (!up) checkActiveWindow();

    if (!up && serverGrabs_.contains(keycode)) {
        auto& cores = coreWaiting_[keycode];
        // Raw events come in time order: an older core press can no longer find its twin.
        std::erase_if(cores, [time](unsigned long coreTime) { return coreTime < time; });
        if (cores.empty() || cores.front() != time) {
            rawWaiting_[keycode].push_back({e, keycode, time});
            return;
        }
        const unsigned long grabTime = cores.front();
        cores.pop_front();
        grabbedDown_[keycode] = e.injected;
        if (e.extraInfo == kOwnInputMarker || e.extraInfo == kReplayMarker) allowGrabbed(false, grabTime);
        listener_.keyEvent(e, keycode, e.extraInfo == 0 ? std::optional(grabTime) : std::nullopt);
        return;
    }
    if (!up) {
        passedPresses_.emplace_back(keycode, time);
        if (passedPresses_.size() > kPassedPressesKept) passedPresses_.pop_front();
    }
    listener_.keyEvent(e, keycode, std::nullopt);
}

void X11Watcher::passWaitingPresses(const std::function<bool(int)>& ofKey) {
    std::vector<Pending> passed;
    for (auto it = rawWaiting_.begin(); it != rawWaiting_.end();) {
        if (!ofKey(it->first)) {
            ++it;
            continue;
        }
        passed.insert(passed.end(), it->second.begin(), it->second.end());
        it = rawWaiting_.erase(it);
    }
    std::stable_sort(passed.begin(), passed.end(),
                     [](const Pending& a, const Pending& b) { return a.time < b.time; });
    for (const Pending& p : passed) {
        // Should its core event come after all, it is let through like any press reported as
        // not grabbed.
        passedPresses_.emplace_back(p.keycode, p.time);
        if (passedPresses_.size() > kPassedPressesKept) passedPresses_.pop_front();
        listener_.keyEvent(p.event, p.keycode, std::nullopt);
    }
}

void X11Watcher::handleGrabbedPress(int keycode, unsigned long time) {
    bool chord = false;
    if (!serverGrabs_.contains(keycode)) {
        std::lock_guard lock(grabMutex_);
        chord = chordKeycodes_.contains(keycode);
    }
    if (chord) {
        // A chord: kept from the window, and the keyboard goes back to it at once.
        XUngrabKeyboard(connection_.get(), time);
        XFlush(connection_.get());
        return;
    }
    // The grab was set up while this press was on its way: it was already reported as typed
    // and must reach the window, or the keyboard would stay frozen.
    const auto passed =
        std::find(passedPresses_.begin(), passedPresses_.end(), std::make_pair(keycode, time));
    if (passed != passedPresses_.end()) {
        passedPresses_.erase(passed);
        listener_.grabbedAfterReport(keycode, time);
        return;
    }
    auto& raws = rawWaiting_[keycode];
    const auto twin =
        std::find_if(raws.begin(), raws.end(), [time](const Pending& p) { return p.time == time; });
    if (twin == raws.end()) {
        coreWaiting_[keycode].push_back(time);
        return;
    }
    // Older raw presses of this key got no grabbed core event: the grab was gone before the
    // server delivered them, so they reached the window and are reported as typed.
    for (auto older = raws.begin(); older != twin; ++older)
        listener_.keyEvent(older->event, keycode, std::nullopt);
    const Pending pending = *twin;
    raws.erase(raws.begin(), std::next(twin));
    grabbedDown_[keycode] = pending.event.injected;
    const bool own = pending.event.extraInfo == kOwnInputMarker || pending.event.extraInfo == kReplayMarker;
    if (own) allowGrabbed(false, time);
    listener_.keyEvent(pending.event, keycode, own ? std::nullopt : std::optional(time));
}

void X11Watcher::handleGrabbedRelease(int keycode, unsigned long time) {
    // A grabbed press's release while the grab lasts reaches only the grabbing client, and
    // not always as a raw event.
    const auto down = grabbedDown_.find(keycode);
    if (down == grabbedDown_.end()) return;
    RawKeyEvent e;
    e.injected = down->second;
    grabbedDown_.erase(down);
    coreRelease_ = keycode;
    e.message = KeyMessage::keyUp;
    // Ours is taken off the record here: its raw twin is skipped, and a record left behind
    // would make every later key of ours look foreign until it went stale.
    const OwnInputQueue::Match own =
        e.injected ? own_.matchKey(keycode, true, nowMs()) : OwnInputQueue::Match{};
    e.extraInfo = own.marker;
    if (const auto id = X11KeyTable::identityOf(own.marker != 0 ? own.standsFor : keycode)) {
        e.vk = id->vk;
        e.scan = id->scan;
        e.extended = id->extended;
    }
    e.time = static_cast<std::uint32_t>(time);
    listener_.keyEvent(e, keycode, std::nullopt);
}

void X11Watcher::checkActiveWindow() {
    Display* d = connection_.get();
    std::uint64_t window = 0;
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, root_, activeAtom_, 0, 1, False, XA_WINDOW, &type, &format, &items, &after,
                           &data) == Success &&
        data && items == 1 && format == 32)
        window = *reinterpret_cast<unsigned long*>(data);
    if (data) XFree(data);
    if (window == 0) {
        // No window manager that says which window is active: the input focus tells.
        Window focus = None;
        int revert = 0;
        XGetInputFocus(d, &focus, &revert);
        window = focus == PointerRoot ? 0 : focus;
    }
    if (window == activeWindow_) return;
    activeWindow_ = window;
    listener_.activeWindowChanged(window);
}

}  // namespace vantor::x11
