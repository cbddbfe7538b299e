#include "host/x11/x11_desktop.h"

namespace vantor::x11 {

X11Desktop::X11Desktop(runtime::EventLoop& loop, const std::string& displayName)
    : loop_(loop),
      layouts_(std::make_unique<X11Layouts>(displayName)),
      injector_(std::make_unique<X11Injector>(displayName, loop, own_, *layouts_)),
      clipboard_(std::make_unique<X11Clipboard>(displayName)),
      accessibility_(openAccessibilityReader(displayName)),
      windows_(std::make_unique<X11Windows>(displayName, accessibility_.get())),
      hints_(std::make_unique<X11Hints>(
          displayName, loop, *layouts_,
          [this](const std::string& line) {
              if (hook_) hook_->sendDiag(line);
          },
          [this] { return windows_->focusedCaret(); })),
      watcher_(std::make_unique<X11Watcher>(displayName, own_, *this)),
      keyboard_(std::make_unique<X11Keyboard>(*watcher_, *layouts_, *injector_, [this] {
          if (saidNoPasswordCheck_ || !hook_ || windows_->canCheckPasswordField()) return;
          saidNoPasswordCheck_ = true;
          // After startListening has set the sink, so the line reaches the journal.
          onLoop([this] { hook_->sendDiag(kNoPasswordCheck); });
      })) {}

X11Desktop::~X11Desktop() {
    *alive_ = false;
    // The watcher's thread goes first: nothing reports into the parts below any more.
    watcher_.reset();
}

bool X11Desktop::ok() const {
    return layouts_->ok() && injector_->ok() && clipboard_->ok() && watcher_ && watcher_->ok();
}

std::vector<int> X11Desktop::connectionFds() const {
    return {watcher_ ? watcher_->fd() : -1, injector_->fd(), clipboard_->fd()};
}

void X11Desktop::onLoop(std::function<void()> work) {
    loop_.post([alive = std::weak_ptr<bool>(alive_), work = std::move(work)] {
        const auto token = alive.lock();
        if (token && *token) work();
    });
}

void X11Desktop::keyEvent(const RawKeyEvent& event, int keycode, std::optional<unsigned long> grabTime) {
    onLoop([this, event, keycode, grabTime] {
        keyboard_->beginEvent(keycode, event.message == KeyMessage::keyDown);
        bool swallow = false;
        if (hook_ && keyboard_->listening()) swallow = hook_->onKeyEvent(event);
        keyboard_->endEvent();
        // A grabbed press waits, with the keyboard frozen, for this answer.
        if (!grabTime || !watcher_) return;
        if (swallow)
            watcher_->allowGrabbed(true, *grabTime);
        else
            passGrabbed(keycode, *grabTime);
    });
}

void X11Desktop::grabbedAfterReport(int keycode, unsigned long grabTime) {
    onLoop([this, keycode, grabTime] { passGrabbed(keycode, grabTime); });
}

void X11Desktop::passGrabbed(int keycode, unsigned long grabTime) {
    // The server replays a grabbed key as a key of the first group, whatever group is locked,
    // and ahead of the keys we injected while it waited (the replay of captured typing). A key
    // that types text is therefore swallowed and typed again by us, after those keys.
    const HostModifiers flags = hook_ ? hook_->modifiers() : HostModifiers{};
    std::u16string text;
    if (!flags.control && !flags.alt && !flags.meta)
        text = keyboard_->charsOfKeycode(keycode, flags.shift, layouts_->capsLockOn());
    const bool printable = !text.empty() && text.front() >= 0x20 && text != u"\x7f";
    if (!printable) {
        watcher_->allowGrabbed(false, grabTime);
        return;
    }
    watcher_->allowGrabbed(true, grabTime);
    injector_->typeUserKey(keycode, text);
}

void X11Desktop::buttonDown(bool injected) {
    onLoop([this, injected] {
        if (hook_) hook_->onMouseButtonDown(injected);
    });
}

void X11Desktop::activeWindowChanged(std::uint64_t window) {
    onLoop([this, window] {
        if (!hook_) return;
        hook_->onForegroundChanged();
        hook_->onFocusChanged(static_cast<std::int64_t>(window), 0, 0);
    });
}

}  // namespace vantor::x11
