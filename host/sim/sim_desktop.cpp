#include "host/sim/sim_desktop.h"

#include <cstdio>
#include <stdexcept>

#include "host/sim/sim_keyboard.h"
#include "keyboard_layout_kit/builtin_layouts.h"
#include "runtime/utf.h"

namespace vantor {

namespace {

bool isDown(KeyMessage m) {
    return m == KeyMessage::keyDown || m == KeyMessage::sysKeyDown;
}

std::string handleText(std::uint32_t handle) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(handle));
    return text;
}

}  // namespace

SimDesktop::SimDesktop(runtime::ManualLoop& loop, std::vector<SimLayout> layouts)
    : loop_(loop), layouts_(std::move(layouts)), jobTimer_(loop) {
    if (layouts_.empty()) throw std::invalid_argument("a simulated desktop needs a layout");
}

SimDesktop::~SimDesktop() = default;

std::vector<SimLayout> SimDesktop::defaultLayouts() {
    return {SimLayout{BuiltinLayouts::byId("en"), 0x04090409, u"US"},
            SimLayout{BuiltinLayouts::byId("ru"), 0x04190419, u"Russian"}};
}

std::size_t SimDesktop::openWindow(SimWindow window) {
    if (window.hwnd == 0) window.hwnd = 0x10000 + static_cast<std::int64_t>(windows_.size()) * 0x10;
    if (window.layout >= layouts_.size()) window.layout = 0;
    windows_.push_back(std::move(window));
    focusWindow(windows_.size() - 1);
    return windows_.size() - 1;
}

void SimDesktop::focusWindow(std::size_t index) {
    if (index >= windows_.size()) throw std::out_of_range("no such window");
    if (foreground_ == index) return;
    foreground_ = index;
    trayMenuOpen_ = false;  // the tray menu's anchor lost the foreground
    const SimWindow& w = windows_[index];
    if (hook_) {
        if (w.className.rfind(u"Shell_", 0) != 0) remembered_ = index;
        hook_->onForegroundChanged();
        hook_->onFocusChanged(w.hwnd, -4, 0);
        loop_.runUntilIdle();
    }
}

void SimDesktop::clearForeground() {
    foreground_.reset();
}

SimWindow* SimDesktop::foreground() {
    return foreground_ ? &windows_[*foreground_] : nullptr;
}

SimTextField& SimDesktop::field() {
    return foreground_ ? windows_[*foreground_].field : detachedField_;
}

const SimTextField& SimDesktop::field() const {
    return foreground_ ? windows_[*foreground_].field : detachedField_;
}

const KeyboardLayout& SimDesktop::currentLayout() const {
    const std::size_t index = foreground_ ? windows_[*foreground_].layout : 0;
    return *layouts_[index].layout;
}

void SimDesktop::selectLayout(std::string_view id) {
    for (std::size_t i = 0; i < layouts_.size(); ++i) {
        if (layouts_[i].layout->id == id) {
            if (SimWindow* w = foreground()) w->layout = i;
            return;
        }
    }
    throw std::invalid_argument("layout not installed");
}

std::vector<std::uint64_t> SimDesktop::layoutHandles() const {
    std::vector<std::uint64_t> handles;
    for (const SimLayout& l : layouts_) handles.push_back(l.handle);
    return handles;
}

std::optional<std::int64_t> SimDesktop::foregroundHwnd() const {
    if (!foreground_) return std::nullopt;
    return windows_[*foreground_].hwnd;
}

void SimDesktop::requestInputLanguage(std::int64_t hwnd, std::uint64_t handle) {
    loop_.post([this, hwnd, handle] {
        for (SimWindow& w : windows_) {
            if (w.hwnd != hwnd) continue;
            for (std::size_t i = 0; i < layouts_.size(); ++i)
                if (layouts_[i].handle == handle) w.layout = i;
        }
    });
}

// ---- the user -------------------------------------------------------------------------------

void SimDesktop::userKey(int vk, int scan, bool up) {
    RawKeyEvent e;
    e.message = up ? KeyMessage::keyUp : KeyMessage::keyDown;
    e.vk = vk;
    e.scan = scan;
    e.time = static_cast<std::uint32_t>(loop_.nowMs()) + clock_;
    deliver(e);
    loop_.runUntilIdle();
}

void SimDesktop::keyDown(int vk) {
    userKey(vk, 0, false);
}
void SimDesktop::keyUp(int vk) {
    userKey(vk, 0, true);
}

void SimDesktop::pressKey(int vk, std::int64_t msAfter) {
    const auto position = SimKeyboard::positionOfVk(vk);
    const int scan = position ? SimKeyboard::scanAt(*position) : 0;
    userKey(vk, scan, false);
    userKey(vk, scan, true);
    if (msAfter > 0) loop_.advance(msAfter);
}

void SimDesktop::typeKeys(std::u16string_view usKeys, std::int64_t msPerKey) {
    static const LayoutRef us = BuiltinLayouts::byId("en");
    for (char16_t unit : usKeys) {
        std::optional<SimKey> key;
        if (unit == u'\n')
            key = SimKey{vk::enter, 0x1C, false};
        else if (unit == u'\t')
            key = SimKey{vk::tab, 0x0F, false};
        else
            key = SimKeyboard::keyFor(*us, unit, false);
        if (!key) throw std::invalid_argument("not a key of the US keyboard");
        if (key->shift) userKey(vk::shiftLeft, 0x2A, false);
        userKey(key->vk, key->scan, false);
        userKey(key->vk, key->scan, true);
        if (key->shift) userKey(vk::shiftLeft, 0x2A, true);
        if (msPerKey > 0) loop_.advance(msPerKey);
    }
}

void SimDesktop::unlockSession() {
    if (hook_) hook_->onSessionChange();
    loop_.runUntilIdle();
}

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
    if (hook_ && hook_->installed()) hook_->onMouseButtonDown(false);
    if (caret) field().moveCaret(*caret);
    loop_.runUntilIdle();
}

void SimDesktop::setCapsLock(bool on) {
    capsLock_ = on;
}

void SimDesktop::setClipboard(std::optional<std::u16string> text) {
    clipboard_ = std::move(text);
    ++clipboardSequence_;
}

// ---- the system's input path --------------------------------------------------------------

bool SimDesktop::asyncKeyDown(int vk) const {
    if (vk < 0 || vk > 255) return false;
    switch (vk) {
        case 16:
            return keyState_[16] || keyState_[160] || keyState_[161];
        case 17:
            return keyState_[17] || keyState_[162] || keyState_[163];
        case 18:
            return keyState_[18] || keyState_[164] || keyState_[165];
        default:
            return keyState_[vk];
    }
}

std::u16string SimDesktop::charsOfKey(int vk, int, bool shift, bool capsLock) {
    return SimKeyboard::charsOf(currentLayout(), vk, shift, capsLock);
}

void SimDesktop::sendInput(const InputBatch& batch) {
    for (const InputKey& key : batch) {
        injected_.push_back(key);
        RawKeyEvent e;
        e.message = key.up ? KeyMessage::keyUp : KeyMessage::keyDown;
        e.vk = key.vk;
        e.scan = key.scan;
        e.extended = key.extended;
        e.injected = true;
        e.extraInfo = key.marker;
        e.time = static_cast<std::uint32_t>(loop_.nowMs()) + clock_;
        if (key.unicode) {
            // A Unicode packet reaches the window as its character, never as a key.
            if (!key.up) field().insert(std::u16string(1, static_cast<char16_t>(key.scan)));
            continue;
        }
        deliver(e);
    }
}

void SimDesktop::deliver(const RawKeyEvent& event) {
    if (event.vk >= 0 && event.vk < 256) keyState_[event.vk] = isDown(event.message);
    if (hook_ && hook_->onKeyEvent(event)) return;
    apply(event);
}

void SimDesktop::apply(const RawKeyEvent& event) {
    if (!isDown(event.message)) return;
    SimTextField& f = field();
    const bool control = asyncKeyDown(vk::control);
    const bool shift = asyncKeyDown(vk::shift);
    switch (event.vk) {
        case vk::capsLock:
            capsLock_ = !capsLock_;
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
        if (event.vk == vk::keyC && f.selectionStart() != f.selectionEnd())
            writeClipboardText(f.selectedText());
        if (event.vk == vk::keyV && clipboard_) f.insert(*clipboard_);
        return;
    }
    if (asyncKeyDown(vk::alt) || asyncKeyDown(vk::metaLeft) || asyncKeyDown(vk::metaRight)) return;
    const std::u16string chars = charsOfKey(event.vk, event.scan, asyncKeyDown(vk::shift), capsLock_);
    if (!chars.empty() && chars[0] >= u' ') f.insert(chars);
}

// ---- queued edits -------------------------------------------------------------------------

void SimDesktop::startJob(const InjectionJob& job, std::function<void()> done) {
    runJob(job);
    jobTimer_.start(jobDurationMs_, std::move(done));
}

void SimDesktop::finishRunningJob() {
    jobTimer_.stop();
}

void SimDesktop::runJobNow(const InjectionJob& job) {
    runJob(job);
}

void SimDesktop::runJob(const InjectionJob& job) {
    if (const auto* t = std::get_if<TypeTextJob>(&job.edit)) {
        edits_.push_back({SimEdit::Kind::typeText, t->text, 0});
        typeText(t->text, job.unicodeOnly);
    } else if (const auto* b = std::get_if<BackspaceJob>(&job.edit)) {
        edits_.push_back({SimEdit::Kind::backspace, {}, b->count});
        for (int i = 0; i < b->count; ++i)
            sendInput({InputKey{vk::backspace, 0x0E, false}, InputKey{vk::backspace, 0x0E, true}});
    } else if (std::holds_alternative<CopyJob>(job.edit)) {
        edits_.push_back({SimEdit::Kind::copy, {}, 0});
        pressWithControl(vk::keyC);
    } else {
        edits_.push_back({SimEdit::Kind::paste, {}, 0});
        pressWithControl(vk::keyV);
    }
}

void SimDesktop::pressWithControl(int key) {
    sendInput({InputKey{vk::control, 0, false}});
    sendInput({InputKey{key, 0, false}});
    sendInput({InputKey{key, 0, true}});
    sendInput({InputKey{vk::control, 0, true}});
}

std::optional<std::size_t> SimDesktop::layoutForText(std::u16string_view text) const {
    if (!foreground_) return std::nullopt;
    auto score = [&](const KeyboardLayout& layout) {
        int n = 0;
        for (char16_t unit : text)
            if (SimKeyboard::keyFor(layout, unit, false)) ++n;
        return n;
    };
    std::size_t best = windows_[*foreground_].layout;
    int bestScore = score(*layouts_[best].layout);
    for (std::size_t i = 0; i < layouts_.size(); ++i) {
        const int s = score(*layouts_[i].layout);
        if (s > bestScore) {
            best = i;
            bestScore = s;
        }
    }
    return best;
}

void SimDesktop::typeText(std::u16string_view text, bool unicodeOnly) {
    if (text.empty()) return;
    const KeyboardLayout* layout = nullptr;
    if (!unicodeOnly) {
        if (const auto chosen = layoutForText(text)) {
            windows_[*foreground_].layout = *chosen;
            layout = layouts_[*chosen].layout.get();
        }
    }
    for (char16_t unit : text) {
        const std::optional<SimKey> key =
            layout ? SimKeyboard::keyFor(*layout, unit, capsLock_) : std::nullopt;
        if (key) {
            InputBatch batch;
            if (key->shift) batch.push_back(InputKey{vk::shift, 0x2A, false});
            batch.push_back(InputKey{key->vk, key->scan, false});
            batch.push_back(InputKey{key->vk, key->scan, true});
            if (key->shift) batch.push_back(InputKey{vk::shift, 0x2A, true});
            sendInput(batch);
        } else {
            InputKey down{0, unit, false};
            down.unicode = true;
            InputKey up = down;
            up.up = true;
            sendInput({down, up});
        }
    }
}

// ---- clipboard, layouts, windows ----------------------------------------------------------

bool SimDesktop::writeClipboardText(const std::u16string& text) {
    clipboard_ = text;
    ++clipboardSequence_;
    return true;
}

std::vector<InstalledLayoutInfo> SimDesktop::installedLayouts() {
    std::vector<InstalledLayoutInfo> list;
    for (const SimLayout& l : layouts_) list.push_back({handleText(l.handle), l.name});
    return list;
}

std::vector<LayoutCharTable> SimDesktop::layoutTables() {
    std::vector<LayoutCharTable> tables;
    const std::size_t first = foreground_ ? windows_[*foreground_].layout : 0;
    auto add = [&](const SimLayout& l) {
        tables.push_back(
            {static_cast<std::int32_t>(l.handle & 0xFFFF), l.layout->chars, l.layout->shiftChars});
    };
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
    return facts;
}

std::vector<std::u16string> SimDesktop::windowExecutables() {
    std::vector<std::u16string> names;
    for (const SimWindow& w : windows_) names.push_back(w.executable);
    return names;
}

std::vector<std::u16string> SimDesktop::processExecutables() {
    std::vector<std::u16string> names = processes_;
    for (const SimWindow& w : windows_) names.push_back(w.executable);
    return names;
}

bool SimDesktop::passwordFieldFocused() {
    const SimWindow* w = foreground();
    return w && w->passwordField;
}

std::u16string SimDesktop::selectedText() {
    return field().selectedText();
}

std::u16string SimDesktop::classOf(std::optional<std::size_t> index) const {
    return index ? windows_[*index].className : u"none";
}

void SimDesktop::rememberForegroundWindow() {
    if (foreground_) remembered_ = foreground_;
}

bool SimDesktop::restoreForegroundWindow(const DiagFn& diag) {
    if (!remembered_) {
        diag("restoreForeground: no remembered window");
        return false;
    }
    foreground_ = remembered_;
    diag("restoreForeground ok target=" + runtime::utf16ToUtf8(classOf(remembered_)) +
         " now=" + runtime::utf16ToUtf8(classOf(foreground_)));
    return true;
}

bool SimDesktop::prepareTrayMenu(const DiagFn& diag) {
    trayReturn_ = foreground_;
    trayMenuOpen_ = true;
    diag("trayMenu prepare ok was=" + runtime::utf16ToUtf8(classOf(foreground_)) +
         " return=" + runtime::utf16ToUtf8(classOf(trayReturn_)));
    foreground_.reset();  // the invisible anchor owns the foreground while the menu is open
    return true;
}

bool SimDesktop::releaseTrayMenu(const DiagFn& diag) {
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
    if (hook_) hook_->onForegroundChanged();
    return true;
}

std::int64_t SimDesktop::relaunchApp() {
    constexpr std::int64_t kFileNotFound = 2;
    if (!hostPresent_) return kFileNotFound;
    ++relaunches_;
    return 0;
}

}  // namespace vantor
