/*
 * Simulates a desktop in memory for tests: windows with text fields, keyboard layouts, a
 * clipboard, key input and a tray menu, driven by a manual loop. User keys and the host's ordinary
 * injected keys meet in deliver(), which updates the key state, offers the event to the hook and,
 * unless the hook holds it back, lets apply() change the focused field. The active window is
 * foreground_, an index into windows_ that may be empty, so window queries need an answer for that
 * case too. Methods that drain the loop let the host's posted work finish before the test goes on.
 */
#include "host/sim/sim_desktop.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "host/common/injection_routine.h"
#include "host/sim/sim_keyboard.h"
#include "keyboard_layout_kit/builtin_layouts.h"
#include "keyboard_layout_kit/dead_keys.h"
#include "keyboard_layout_kit/key_codes.h"
#include "runtime/utf.h"

namespace vantor {

namespace {

bool isDown(KeyMessage m) {
    return m == KeyMessage::keyDown || m == KeyMessage::sysKeyDown;
}

std::string handleText(std::uint32_t handle) {
    // Eight hex digits and the terminating zero. This text is the layout id the host sees:
    // 0x04190419 becomes "04190419".
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(handle));
    return text;
}

std::vector<std::uint8_t> utf8Bytes(std::u16string_view text) {
    const std::string utf8 = runtime::utf16ToUtf8(text);
    return {utf8.begin(), utf8.end()};
}

}  // namespace

// The desktop as the typing routine sees it: layouts by id, keys, and the input path.
class SimDesktop::Typist final : public TypingPrimitives {
public:
    explicit Typist(SimDesktop& desktop) : desktop_(desktop) {}

    std::vector<std::string> layoutIds() override {
        std::vector<std::string> ids;
        for (const SimLayout& l : desktop_.layouts_) ids.push_back(handleText(l.handle));
        return ids;
    }
    std::optional<std::string> activeLayoutId() override { return desktop_.activeLayout(); }
    std::optional<KeyStroke> keyFor(char32_t codePoint, const std::string& layoutId) override {
        const auto index = desktop_.layoutIndex(layoutId);
        // The simulated layouts are looked up by one UTF-16 unit, so a code point above 0xFFFF has
        // no key and the caller gets no stroke.
        if (!index || codePoint > 0xFFFF) return std::nullopt;
        const auto key =
            SimKeyboard::keyFor(*desktop_.layouts_[*index].layout, static_cast<char16_t>(codePoint), false);
        if (!key) return std::nullopt;
        return KeyStroke{key->vk, key->scan, key->shift, false};
    }
    bool switchLayoutConfirmed(const std::string& layoutId) override {
        const auto index = desktop_.layoutIndex(layoutId);
        SimWindow* w = desktop_.foreground();
        if (!index || !w || desktop_.layoutSwitchIgnored_) return false;
        // Takes effect before returning, unlike requestLayout(), which posts the change. A window
        // already in that layout also gives true, but no change is recorded.
        desktop_.changeLayout(*w, *index, SimLayoutChange::Cause::typing);
        return true;
    }
    std::size_t send(const InputBatch& batch) override { return desktop_.sendInput(batch); }
    bool typeCodePoint(char32_t codePoint) override {
        // A Unicode key carries its code point in the scan field and has no virtual key.
        InputKey down{0, static_cast<int>(codePoint), false};
        down.unicode = true;
        InputKey up = down;
        up.up = true;
        // Both halves must be taken. With an input limit of 1 the press is accepted and inserts
        // the character, the release is refused, and the result is false.
        return desktop_.sendInput({down, up}) == 2;
    }
    bool capsLockOn() override { return desktop_.capsLock_; }
    // No simulated time passes, so a routine that pauses between keys runs through at once.
    void pause(int) override {}

private:
    SimDesktop& desktop_;
};

SimDesktop::SimDesktop(runtime::ManualLoop& loop, std::vector<SimLayout> layouts)
    : loop_(loop), layouts_(std::move(layouts)), typist_(std::make_unique<Typist>(*this)), jobTimer_(loop) {
    // Layout 0 is the fallback when there is no foreground window or a window names an unknown
    // layout, so at least one has to exist.
    if (layouts_.empty()) throw std::invalid_argument("a simulated desktop needs a layout");
}

SimDesktop::~SimDesktop() = default;

std::vector<SimLayout> SimDesktop::defaultLayouts() {
    return {SimLayout{BuiltinLayouts::byId("en"), 0x04090409, u"US"},
            SimLayout{BuiltinLayouts::byId("ru"), 0x04190419, u"Russian"}};
}

std::size_t SimDesktop::openWindow(SimWindow window) {
    // Windows without a handle get distinct ones by position: 0x10000, 0x10010, 0x10020.
    // requestLayout() finds its window by this number.
    if (window.hwnd == 0) window.hwnd = 0x10000 + static_cast<std::int64_t>(windows_.size()) * 0x10;
    if (window.layout >= layouts_.size()) window.layout = 0;
    windows_.push_back(std::move(window));
    focusWindow(windows_.size() - 1);
    return windows_.size() - 1;
}

void SimDesktop::focusWindow(std::size_t index) {
    if (index >= windows_.size()) throw std::out_of_range("no such window");
    // Focusing the active window again reports nothing to the hook and leaves an open tray menu's
    // state alone.
    if (foreground_ == index) return;
    foreground_ = index;
    trayMenuOpen_ = false;  // the tray menu's anchor lost the foreground
    const SimWindow& w = windows_[index];
    if (hook_) {
        // Windows whose class begins with "Shell_" are not remembered, so
        // restoreForegroundWindow() goes back to the last other window. Without a hook nothing is
        // remembered here.
        if (w.className.rfind(u"Shell_", 0) != 0) remembered_ = index;
        hook_->onForegroundChanged();
        sendFocus();
        loop_.runUntilIdle();
    }
}

void SimDesktop::sendFocus() {
    const SimWindow* w = foreground();
    if (!hook_ || !w) return;
    // The main field is the window's client object; further elements are its children.
    hook_->onFocusChanged(w->hwnd, -4, static_cast<std::int32_t>(w->focused));
}

void SimDesktop::focusElement(std::size_t element) {
    SimWindow* w = foreground();
    if (!w) throw std::logic_error("no foreground window");
    // 0 is the main field and n is elements[n - 1], so an index equal to the number of elements is
    // still valid.
    if (element > w->elements.size()) throw std::out_of_range("no such element");
    w->focused = element;
    sendFocus();
    loop_.runUntilIdle();
}

std::size_t SimDesktop::openPopup(SimTextField popup) {
    SimWindow* w = foreground();
    if (!w) throw std::logic_error("no foreground window");
    w->elements.push_back(std::move(popup));
    // After the push, the size is the new element's number: the first popup is element 1.
    focusElement(w->elements.size());
    return w->elements.size();
}

void SimDesktop::clearForeground() {
    // The hook is not told. Until a window is focused again, text goes to the detached field and
    // the active layout is unknown.
    foreground_.reset();
}

SimWindow* SimDesktop::foreground() {
    return foreground_ ? &windows_[*foreground_] : nullptr;
}

SimTextField& SimDesktop::field() {
    // Without a window the field still exists, so callers need no null check; what is typed then
    // lands in no window.
    if (!foreground_) return detachedField_;
    SimWindow& w = windows_[*foreground_];
    return w.focused == 0 ? w.field : w.elements[w.focused - 1];
}

const SimTextField& SimDesktop::field() const {
    if (!foreground_) return detachedField_;
    const SimWindow& w = windows_[*foreground_];
    return w.focused == 0 ? w.field : w.elements[w.focused - 1];
}

const KeyboardLayout& SimDesktop::currentLayout() const {
    // Falls back to layout 0 without a window, whereas activeLayout() reports none in that case.
    const std::size_t index = foreground_ ? windows_[*foreground_].layout : 0;
    return *layouts_[index].layout;
}

// Looks up the host's form of an id, the handle text; selectLayout() takes the layout's own short
// id, such as "ru".
std::optional<std::size_t> SimDesktop::layoutIndex(std::string_view id) const {
    for (std::size_t i = 0; i < layouts_.size(); ++i)
        if (handleText(layouts_[i].handle) == id) return i;
    return std::nullopt;
}

void SimDesktop::changeLayout(SimWindow& window, std::size_t layout, SimLayoutChange::Cause cause) {
    // Keeps layoutChanges_ to real changes: asking for the layout a window already has leaves no
    // entry.
    if (window.layout == layout) return;
    window.layout = layout;
    layoutChanges_.push_back({cause, handleText(layouts_[layout].handle)});
}

void SimDesktop::selectLayout(std::string_view id) {
    for (std::size_t i = 0; i < layouts_.size(); ++i) {
        if (layouts_[i].layout->id == id) {
            // With no foreground window a known id is accepted and nothing happens; only an
            // unknown id throws.
            if (SimWindow* w = foreground()) changeLayout(*w, i, SimLayoutChange::Cause::user);
            return;
        }
    }
    throw std::invalid_argument("layout not installed");
}

std::optional<std::string> SimDesktop::activeLayout() {
    const SimWindow* w = foreground();
    if (!w) return std::nullopt;
    return handleText(layouts_[w->layout].handle);
}

void SimDesktop::requestLayout(const std::string& id) {
    const auto index = layoutIndex(id);
    const SimWindow* w = foreground();
    // An unknown id, a missing window or a desktop set to ignore switches drops the request
    // silently, so the caller has to read the active layout to learn the result.
    if (!index || !w || layoutSwitchIgnored_) return;
    // A real window switches a moment later, on its own thread.
    loop_.post([this, hwnd = w->hwnd, index = *index] {
        // The window is found again by handle when the task runs. It gets the layout even if
        // another window has come to the foreground since the request.
        for (SimWindow& window : windows_)
            if (window.hwnd == hwnd) changeLayout(window, index, SimLayoutChange::Cause::request);
    });
}

// ---- the user -------------------------------------------------------------------------------

void SimDesktop::userKey(int vk, int scan, bool up, bool drain) {
    RawKeyEvent e;
    e.message = up ? KeyMessage::keyUp : KeyMessage::keyDown;
    e.vk = vk;
    e.scan = scan;
    e.time = static_cast<std::uint32_t>(loop_.nowMs()) + clock_;
    deliver(e);
    // With `drain` off, work the host posted for this key stays queued, and the next key arrives
    // before it has run.
    if (drain) loop_.runUntilIdle();
}

void SimDesktop::keyDown(int vk) {
    const auto position = SimKeyboard::positionOfVk(vk);
    // A key with no place on the simulated keyboard is sent with scan code 0.
    userKey(vk, position ? SimKeyboard::scanAt(*position) : 0, false);
}
void SimDesktop::keyUp(int vk) {
    const auto position = SimKeyboard::positionOfVk(vk);
    userKey(vk, position ? SimKeyboard::scanAt(*position) : 0, true);
}

void SimDesktop::pressKey(int vk, std::int64_t msAfter) {
    const auto position = SimKeyboard::positionOfVk(vk);
    const int scan = position ? SimKeyboard::scanAt(*position) : 0;
    userKey(vk, scan, false);
    userKey(vk, scan, true);
    // Time moves only after the release; both events carry the same time unless the work run
    // between them moves the clock.
    if (msAfter > 0) loop_.advance(msAfter);
}

void SimDesktop::typeUsKey(char16_t unit, bool drain) {
    // The US layout only picks which key is pressed. The character comes from the layout the
    // window has at that moment, so the same key gives another letter under Russian.
    static const LayoutRef us = BuiltinLayouts::byId("en");
    std::optional<SimKey> key;
    if (unit == u'\n')
        key = SimKey{vk::enter, 0x1C, false};
    else if (unit == u'\t')
        key = SimKey{vk::tab, 0x0F, false};
    else
        key = SimKeyboard::keyFor(*us, unit, false);
    if (!key) throw std::invalid_argument("not a key of the US keyboard");
    // Shift is wrapped around the key: a character that needs it makes four events, Shift down,
    // key down, key up, Shift up.
    if (key->shift) userKey(vk::shiftLeft, 0x2A, false, drain);
    userKey(key->vk, key->scan, false, drain);
    userKey(key->vk, key->scan, true, drain);
    if (key->shift) userKey(vk::shiftLeft, 0x2A, true, drain);
}

void SimDesktop::typeChars(std::u16string_view chars, std::int64_t msPerKey) {
    // The keys are chosen before the first is pressed: if the layout changes on the way, the
    // rest of the keys give that layout's characters, as they do for a user typing on.
    std::vector<std::optional<SimKey>> keys;
    // Characters the current layout cannot type get an empty entry here and are sent as packets
    // below.
    for (char16_t unit : chars) keys.push_back(SimKeyboard::keyFor(currentLayout(), unit, false));
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char16_t unit = chars[i];
        if (unit == u'\n') {
            typeUsKey(unit, true);
        } else if (const auto& key = keys[i]) {
            if (key->shift) userKey(vk::shiftLeft, 0x2A, false);
            userKey(key->vk, key->scan, false);
            userKey(key->vk, key->scan, true);
            if (key->shift) userKey(vk::shiftLeft, 0x2A, true);
        } else {
            // A packet key carries the character itself in the scan field, and charsOfKey() hands
            // it back whatever the layout is. Unlike the host's Unicode input it passes through
            // the hook.
            userKey(kPacketVk, unit, false);
            userKey(kPacketVk, unit, true);
        }
        if (msPerKey > 0) loop_.advance(msPerKey);
    }
}

void SimDesktop::typeKeys(std::u16string_view usKeys, std::int64_t msPerKey) {
    for (char16_t unit : usKeys) {
        typeUsKey(unit, true);
        if (msPerKey > 0) loop_.advance(msPerKey);
    }
}

void SimDesktop::typeBurst(std::u16string_view usKeys) {
    // Neither drains the loop nor moves the clock, so the whole run of keys reaches the hook
    // before any work posted for the first one.
    for (char16_t unit : usKeys) typeUsKey(unit, false);
}

void SimDesktop::unlockSession() {
    if (hook_) hook_->onSessionChange();
    loop_.runUntilIdle();
}

// A key injected by some other program: marked as injected, but with no scan code and without the
// marker the host puts on its own input.
void SimDesktop::foreignKey(int vk) {
    for (const bool up : {false, true}) {
        RawKeyEvent e;
        e.message = up ? KeyMessage::keyUp : KeyMessage::keyDown;
        e.vk = vk;
        e.injected = true;
        e.time = static_cast<std::uint32_t>(loop_.nowMs()) + clock_;
        deliver(e);
        loop_.runUntilIdle();
    }
}

void SimDesktop::click(std::optional<std::size_t> caret) {
    // The hook hears of the click before the caret moves, as a mouse hook runs ahead of the
    // window. With no caret given only the click is reported.
    if (hook_ && hook_->installed()) hook_->onMouseButtonDown(false);
    if (caret) field().moveCaret(*caret);
    loop_.runUntilIdle();
}

void SimDesktop::setCapsLock(bool on) {
    capsLock_ = on;
}

void SimDesktop::setClipboard(std::optional<std::u16string> text) {
    ClipboardContent content;
    // No text gives a clipboard without formats. That still counts as a change, with its own
    // history entry and sequence number.
    if (text) content.formats.push_back({kTextFormat, utf8Bytes(*text)});
    setClipboardContent(std::move(content));
}

void SimDesktop::setClipboardContent(ClipboardContent content) {
    // Copied into the history before the move below, which would leave nothing to copy.
    clipboardHistory_.push_back(content);
    clipboard_ = std::move(content);
    ++clipboardSequence_;
}

std::optional<std::u16string> SimDesktop::clipboard() const {
    for (const ClipboardFormat& format : clipboard_.formats)
        if (format.name == kTextFormat)
            return runtime::utf8ToUtf16Lossy(
                std::string_view(reinterpret_cast<const char*>(format.bytes.data()), format.bytes.size()));
    return std::nullopt;
}

// ---- the system's input path --------------------------------------------------------------

bool SimDesktop::asyncKeyDown(int vk) const {
    if (vk < 0 || vk > 255) return false;
    switch (vk) {
        case 16:
            // The side-neutral codes 16, 17 and 18 (Shift, Ctrl, Alt) also count as down when one
            // of their two side keys is: with only 162 held, asking for 17 gives true.
            return keyState_[16] || keyState_[160] || keyState_[161];
        case 17:
            return keyState_[17] || keyState_[162] || keyState_[163];
        case 18:
            return keyState_[18] || keyState_[164] || keyState_[165];
        default:
            return keyState_[vk];
    }
}

std::u16string SimDesktop::charsOfKey(int vk, int scan, bool shift, bool capsLock) {
    if (vk == kPacketVk) return std::u16string(1, static_cast<char16_t>(scan));
    return SimKeyboard::charsOf(currentLayout(), vk, shift, capsLock);
}

std::optional<DeadKey> SimDesktop::deadKeyOf(int vk, int, bool shift) {
    const std::optional<std::size_t> position =
        vk == kPacketVk ? std::nullopt : SimKeyboard::positionOfVk(vk);
    // A packet carries a finished character and no key position, so it can never be a dead key.
    if (!position) return std::nullopt;
    const DeadKey* dead = dead_keys::at(currentLayout(), *position, shift);
    return dead ? std::optional<DeadKey>(*dead) : std::nullopt;
}

void SimDesktop::setInterception(Interception mode) {
    interception_ = mode;
    interceptions_.push_back(mode);
}

std::size_t SimDesktop::sendInput(const InputBatch& batch) {
    std::size_t taken = 0;
    for (const InputKey& key : batch) {
        if (inputLimit_) {
            // The limit runs on across calls: with 3 left, a batch of four returns 3 and the next
            // call returns 0 until the limit is changed.
            if (*inputLimit_ == 0) break;  // the system refuses the rest, as a blocked SendInput does
            --*inputLimit_;
        }
        ++taken;
        injected_.push_back(key);
        if (key.unicode) {
            // A Unicode packet reaches the window as its character, never as a key.
            if (!key.up) {
                // The text goes straight into the field, past the hook and the key state, and is
                // not held back by inputDeferred_.
                std::u16string text;
                runtime::appendCodePoint(text, static_cast<char32_t>(key.scan));
                field().insert(text);
            }
            continue;
        }
        RawKeyEvent e;
        e.message = key.up ? KeyMessage::keyUp : KeyMessage::keyDown;
        e.vk = key.vk;
        e.scan = key.scan;
        e.extended = key.extended;
        e.injected = true;
        e.extraInfo = key.marker;
        e.time = static_cast<std::uint32_t>(loop_.nowMs()) + clock_;
        // Deferred keys still count as taken, so the sender sees success before any window has
        // received them. They keep the time at which they were sent.
        if (inputDeferred_)
            deferredInput_.push_back(e);
        else
            deliver(e);
    }
    return taken;
}

void SimDesktop::deliverDeferredInput() {
    std::vector<RawKeyEvent> events;
    // The queue is emptied first, so input the hook sends while these events are delivered goes
    // into a new queue and does not disturb the loop below.
    events.swap(deferredInput_);
    for (const RawKeyEvent& e : events) deliver(e);
    loop_.runUntilIdle();
}

// Tells whether the host had announced that it would hold this key back: all typing, the keys that
// end a word, or one of the chords in chords_.
bool SimDesktop::withholdAnnounced(const RawKeyEvent& event) const {
    if (interception_ == Interception::allTyping) return true;
    if (interception_ == Interception::wordEnds && (event.vk == vk::tab || event.vk == vk::enter))
        return true;
    // A grabbed chord: its key with exactly the chord's modifiers down (a grab also takes the
    // key's release, whatever is held by then).
    const std::optional<PhysicalKey> usage =
        physicalKeyOfScanCode(event.scan + (event.extended ? 0xE000 : 0));
    const bool control = asyncKeyDown(vk::control), shift = asyncKeyDown(vk::shift),
               alt = asyncKeyDown(vk::alt), meta = asyncKeyDown(vk::metaLeft) || asyncKeyDown(vk::metaRight);
    return usage && std::any_of(chords_.begin(), chords_.end(), [&](const KeyChord& chord) {
               // A press has to match all four modifiers exactly: with a chord of Ctrl+A,
               // Ctrl+Shift+A does not count. A release matches on the key alone.
               return chord.usage == *usage &&
                      (!isDown(event.message) || (chord.control == control && chord.shift == shift &&
                                                  chord.alt == alt && chord.meta == meta));
           });
}

void SimDesktop::deliver(const RawKeyEvent& event) {
    // Set before the hook runs, so the hook already sees this key as down, and a key it holds back
    // still changes the state.
    if (event.vk >= 0 && event.vk < 256) keyState_[event.vk] = isDown(event.message);
    if (hook_ && hook_->onKeyEvent(event)) {
        // A platform can only hold back what it was told to grab beforehand.
        if (!withholdAnnounced(event)) ++unannouncedWithholds_;
        return;
    }
    apply(event);
}

void SimDesktop::apply(const RawKeyEvent& event) {
    // Releases change nothing in a window; their effect on modifiers was already stored by
    // deliver().
    if (!isDown(event.message)) return;
    SimTextField& f = field();
    const bool control = asyncKeyDown(vk::control);
    const bool shift = asyncKeyDown(vk::shift);
    const bool alt = asyncKeyDown(vk::alt);
    // Logs the keys that reached the window, without the modifiers themselves. The last value
    // marks injected keys, but a user's key that the host held and replayed counts as not
    // injected.
    if (modifierKind(event.vk) == 0)
        delivered_.push_back(
            {event.vk, shift, control, alt, event.injected && event.extraInfo != kReplayMarker});
    // These keys act before the check for Ctrl and Alt, so Ctrl+Left moves like a plain Left. The
    // codes 0x25, 0x27, 0x24 and 0x23 are Left, Right, Home and End; with Shift they extend the
    // selection.
    switch (event.vk) {
        case vk::capsLock:
            if (capsToggleIgnored_) return;
            capsLock_ = !capsLock_;
            ++capsToggles_;
            return;
        case vk::backspace:
            f.backspace();
            return;
        case vk::enter:
            f.insert(u"\n");
            return;
        case vk::tab:
            f.insert(u"\t");
            return;
        case 0x25:
            shift ? f.extendLeft() : f.moveLeft();
            return;
        case 0x27:
            shift ? f.extendRight() : f.moveRight();
            return;
        case 0x24:
            shift ? f.extendTo(0) : f.moveCaret(0);
            return;
        case 0x23:
            shift ? f.extendTo(f.text().size()) : f.moveCaret(f.text().size());
            return;
        default:
            break;
    }
    if (control) {
        controlKey(event.vk, shift);
        return;
    }
    if (alt || asyncKeyDown(vk::metaLeft) || asyncKeyDown(vk::metaRight)) return;
    // A pending dead key belongs to one window, so the first character key in another window drops
    // it. Going away and back without typing keeps it.
    if (deadKeysWindow_ != foreground_) {
        windowDeadKeys_.reset();
        deadKeysWindow_ = foreground_;
    }
    const std::optional<DeadKey> dead = deadKeyOf(event.vk, event.scan, shift);
    // Runs even when the key has no character of its own, because a dead key only changes the
    // state here and its accent shows up with a later key.
    const std::u16string chars =
        windowDeadKeys_.next(dead ? &*dead : nullptr, charsOfKey(event.vk, event.scan, shift, capsLock_));
    // Characters below the space are control codes and are not inserted; Enter and Tab were
    // handled above.
    if (!chars.empty() && chars[0] >= u' ') f.insert(chars);
}

void SimDesktop::controlKey(int key, bool shift) {
    SimWindow* w = foreground();
    SimTextField& f = field();
    const bool selection = f.selectionStart() != f.selectionEnd();
    if (key == vk::keyC) {
        if (w && w->terminal) {
            // A terminal copies on Ctrl+Shift+C; a bare Ctrl+C interrupts its program unless a
            // selection takes it.
            if (shift && selection) copySelection();
            if (!shift && !selection) ++interrupts_;
            if (!shift && selection) copySelection();
            return;
        }
        if (selection) copySelection();
        return;
    }
    if (key == vk::keyV) {
        // Pasting replaces nothing when the clipboard has no text. It reads the stored content
        // directly, so clipboardOpenFails_ does not stop a window's paste.
        if (const auto text = clipboard()) f.insert(*text);
    }
}

void SimDesktop::copySelection() {
    // Taken at the key press, so a delayed copy still holds this text if the selection changes in
    // the meantime.
    const std::u16string text = field().selectedText();
    if (copyDelayMs_ <= 0) {
        writeText(text);
        return;
    }
    // Some programs put the copy on the clipboard only a while later.
    loop_.startTimer(copyDelayMs_, [this, text] { writeText(text); });
}

// ---- queued edits -------------------------------------------------------------------------

void SimDesktop::startJob(const InjectionJob& job, std::function<void(JobOutcome)> done) {
    // The edit is made at once and only its report waits for jobDurationMs_. The field has
    // therefore already changed when `done` is called.
    const JobOutcome outcome = runJob(job);
    jobTimer_.start(jobDurationMs_, [done = std::move(done), outcome] { done(outcome); });
}

void SimDesktop::finishRunningJob() {
    // Only the report is still pending, since startJob() has already made the edit.
    jobTimer_.stop();
}

JobOutcome SimDesktop::runJobNow(const InjectionJob& job) {
    return runJob(job);
}

JobOutcome SimDesktop::runJob(const InjectionJob& job) {
    if (const auto* t = std::get_if<TypeTextJob>(&job.edit)) {
        // Noted before the job runs, so edits_ also holds jobs that fail.
        edits_.push_back({SimEdit::Kind::typeText, t->text, 0});
    } else if (const auto* b = std::get_if<BackspaceJob>(&job.edit)) {
        edits_.push_back({SimEdit::Kind::backspace, {}, b->count});
    } else if (std::holds_alternative<CopyJob>(job.edit)) {
        edits_.push_back({SimEdit::Kind::copy, {}, 0});
    } else {
        edits_.push_back({SimEdit::Kind::paste, {}, 0});
    }
    return InjectionRoutine::run(job, *typist_);
}

// ---- clipboard, layouts, windows ----------------------------------------------------------

std::optional<ClipboardContent> SimDesktop::readAll() {
    if (clipboardOpenFails_) return std::nullopt;
    return clipboard_;
}

bool SimDesktop::writeAll(const ClipboardContent& content) {
    if (clipboardOpenFails_) return false;
    setClipboardContent(content);
    return true;
}

std::optional<std::u16string> SimDesktop::readText() {
    // An empty result has two meanings here: the clipboard could not be opened, or it holds no
    // text. readAll() is empty only in the first case.
    if (clipboardOpenFails_) return std::nullopt;
    return clipboard();
}

bool SimDesktop::writeText(const std::u16string& text) {
    if (clipboardOpenFails_) return false;
    // Replaces every format with the text alone.
    setClipboard(text);
    return true;
}

bool SimDesktop::writeAllMarked(const ClipboardContent& content, ClipboardHistory history) {
    if (!writeAll(content)) return false;
    // The write has just added its entry at the end, so this removes exactly that one. The early
    // return matters: after a failed write it would remove an older entry.
    if (history == ClipboardHistory::exclude) clipboardHistory_.pop_back();
    return true;
}

bool SimDesktop::writeTextMarked(const std::u16string& text, ClipboardHistory history) {
    if (!writeText(text)) return false;
    if (history == ClipboardHistory::exclude) clipboardHistory_.pop_back();
    return true;
}

std::vector<InstalledLayoutInfo> SimDesktop::installedLayouts() {
    std::vector<InstalledLayoutInfo> list;
    for (const SimLayout& l : layouts_)
        list.push_back({handleText(l.handle), l.name, static_cast<std::int32_t>(l.handle & 0xFFFF)});
    return list;
}

std::vector<LayoutCharTable> SimDesktop::layoutTables() {
    std::vector<LayoutCharTable> tables;
    const std::size_t first = foreground_ ? windows_[*foreground_].layout : 0;
    auto add = [&](const SimLayout& l) {
        tables.push_back({static_cast<std::int32_t>(l.handle & 0xFFFF), l.layout->chars, l.layout->shiftChars,
                          l.layout->deadKeys});
    };
    // The foreground window's layout comes first and the others follow in installed order: with
    // English and Russian installed and Russian active, the tables are Russian, English.
    add(layouts_[first]);
    for (std::size_t i = 0; i < layouts_.size(); ++i)
        if (i != first) add(layouts_[i]);
    return tables;
}

std::optional<ForegroundFacts> SimDesktop::foregroundWindow() {
    const SimWindow* w = foreground();
    if (!w) return std::nullopt;
    ForegroundFacts facts;
    facts.executable = w->executable;
    facts.className = w->className;
    facts.integrity = w->integrity;
    facts.ownIntegrity = 0x2000;
    facts.elevated = w->elevated;
    facts.terminal = w->terminal;
    return facts;
}

std::vector<std::u16string> SimDesktop::windowExecutables() {
    std::vector<std::u16string> names;
    // One entry for each window, so a program with two windows appears twice.
    for (const SimWindow& w : windows_) names.push_back(w.executable);
    return names;
}

std::vector<std::u16string> SimDesktop::processExecutables() {
    std::vector<std::u16string> names = processes_;
    for (const SimWindow& w : windows_) names.push_back(w.executable);
    return names;
}

std::optional<bool> SimDesktop::passwordFieldFocused() {
    if (passwordCheckFails_) return std::nullopt;
    const SimWindow* w = foreground();
    // Only the main field can be the password field; with a popup element focused in the same
    // window the answer is false. An empty result means that the check itself failed, which
    // differs from "no".
    return w && w->passwordField && w->focused == 0;
}

std::u16string SimDesktop::selectedText() {
    return field().selectedText();
}

std::u16string SimDesktop::classOf(std::optional<std::size_t> index) const {
    return index ? windows_[*index].className : u"none";
}

void SimDesktop::rememberForegroundWindow() {
    // Without a foreground window the earlier one stays remembered. Shell windows are not filtered
    // out here, as they are in focusWindow().
    if (foreground_) remembered_ = foreground_;
}

bool SimDesktop::restoreForegroundWindow(const DiagFn& diag) {
    if (!remembered_) {
        diag("restoreForeground: no remembered window");
        return false;
    }
    // Sets the index directly, so neither the hook's foreground nor its focus callback runs.
    // remembered_ is kept, and a second call returns to the same window.
    foreground_ = remembered_;
    diag("restoreForeground ok target=" + runtime::utf16ToUtf8(classOf(remembered_)) +
         " now=" + runtime::utf16ToUtf8(classOf(foreground_)));
    return true;
}

bool SimDesktop::prepareTrayMenu(const DiagFn& diag) {
    // Saved before the foreground is cleared below; releaseTrayMenu() needs it to find the way
    // back.
    trayReturn_ = foreground_;
    trayMenuOpen_ = true;
    diag("trayMenu prepare ok was=" + runtime::utf16ToUtf8(classOf(foreground_)) +
         " return=" + runtime::utf16ToUtf8(classOf(trayReturn_)));
    foreground_.reset();  // the invisible anchor owns the foreground while the menu is open
    return true;
}

bool SimDesktop::releaseTrayMenu(const DiagFn& diag) {
    // focusWindow() clears this flag when another window comes forward while the menu is open.
    // That window then keeps the foreground.
    if (!trayMenuOpen_) {
        diag("trayMenu release: foreground moved to " + runtime::utf16ToUtf8(classOf(foreground_)));
        return false;
    }
    trayMenuOpen_ = false;
    if (!trayReturn_) {
        diag("trayMenu release: nothing to return to");
        return false;
    }
    foreground_ = trayReturn_;
    diag("trayMenu release ok target=" + runtime::utf16ToUtf8(classOf(trayReturn_)));
    // Reports the new foreground but sends no focus event and leaves the loop undrained.
    if (hook_) hook_->onForegroundChanged();
    return true;
}

std::int64_t SimDesktop::relaunchApp() {
    constexpr std::int64_t kFileNotFound = 2;
    // A failed relaunch returns the error code and is not counted; 0 means success.
    if (!hostPresent_) return kFileNotFound;
    ++relaunches_;
    return 0;
}

}  // namespace vantor
