#include "host/x11/x11_injector.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "host/common/injection_routine.h"
#include "host/x11/x11_key_table.h"
#include "runtime/utf.h"

namespace vantor::x11 {

namespace {

std::int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Latin-1 characters are their own keysyms; everything else has the Unicode keysym.
KeySym keysymOf(char32_t cp) {
    if ((cp >= 0x20 && cp <= 0x7E) || (cp >= 0xA0 && cp <= 0xFF)) return cp;
    return 0x01000000 | cp;
}

}  // namespace

// The X server as the shared typing routine sees it.
class X11Injector::Typist final : public TypingPrimitives {
public:
    explicit Typist(X11Injector& injector) : injector_(injector) {}

    std::vector<std::string> layoutIds() override { return injector_.layouts_.ids(); }
    std::optional<std::string> activeLayoutId() override { return injector_.layouts_.activeLayout(); }
    std::optional<KeyStroke> keyFor(char32_t codePoint, const std::string& layoutId) override {
        const auto group = injector_.layouts_.groupOf(layoutId);
        if (!group) return std::nullopt;
        if (*group != 0 && injector_.typingKeysGrabbed_) return std::nullopt;
        const auto stroke = injector_.layouts_.keymap().keyFor(codePoint, *group);
        if (!stroke) return std::nullopt;
        const auto id = X11KeyTable::identityOf(stroke->keycode);
        if (!id) return std::nullopt;
        return KeyStroke{id->vk, id->scan, stroke->shift, false};
    }
    bool switchLayoutConfirmed(const std::string& layoutId) override {
        injector_.layouts_.requestLayout(layoutId);
        for (int waited = 0; waited <= kSwitchWaitMs; waited += 5) {
            if (injector_.layouts_.activeLayout() == layoutId) return true;
            sleepMs(5);
        }
        return false;
    }
    std::size_t send(const InputBatch& batch) override { return injector_.sendKeys(batch); }
    bool typeCodePoint(char32_t codePoint) override {
        std::lock_guard lock(injector_.sendMutex_);
        return injector_.typeOnSpareKey(codePoint);
    }
    void willTypeCodePoints(const std::u32string& codePoints) override {
        std::lock_guard lock(injector_.sendMutex_);
        injector_.mapSpareKeys(codePoints);
    }
    bool capsLockOn() override { return injector_.layouts_.capsLockOn(); }
    void pause(int ms) override { sleepMs(ms); }

private:
    X11Injector& injector_;
};

X11Injector::X11Injector(const std::string& displayName, runtime::EventLoop& loop, OwnInputQueue& own,
                         X11Layouts& layouts)
    : connection_(displayName),
      loop_(loop),
      own_(own),
      layouts_(layouts),
      typist_(std::make_unique<Typist>(*this)) {
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (connection_.ok() && !XTestQueryExtension(connection_.get(), &event, &error, &major, &minor)) return;
    if (layouts_.ok()) spareKeycodes_ = layouts_.keymap().spareKeycodes(kSpareKeys);
    spareChars_.assign(spareKeycodes_.size(), 0);
    worker_ = std::thread([this] { work(); });
}

X11Injector::~X11Injector() {
    {
        std::lock_guard lock(jobMutex_);
        quit_ = true;
        ++generation_;
    }
    jobWake_.notify_all();
    if (worker_.joinable()) worker_.join();
    if (connection_.ok()) {
        for (std::size_t i = 0; i < spareKeycodes_.size(); ++i) {
            if (spareChars_[i] == 0) continue;
            KeySym none = NoSymbol;
            XChangeKeyboardMapping(connection_.get(), spareKeycodes_[i], 1, &none, 1);
        }
        XSync(connection_.get(), False);
    }
}

bool X11Injector::ok() const {
    return connection_.ok() && worker_.joinable();
}

std::size_t X11Injector::sendKeys(const InputBatch& batch) {
    Display* d = connection_.get();
    if (!d) return 0;
    std::size_t taken = 0;
    std::lock_guard lock(sendMutex_);
    const std::uint64_t errorsBefore = X11Connection::errorCount();
    const std::vector<std::u16string> replayed = replayedText(batch);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const InputKey& key = batch[i];
        if (key.unicode) {
            // One press types the character; its release has nothing left to do.
            if (key.up || typeOnSpareKey(static_cast<char32_t>(key.scan))) ++taken;
            continue;
        }
        const auto code = X11KeyTable::keycodeOf(key.vk, key.extended);
        if (!code) continue;
        if (!replayed[i].empty()) {
            // Typed as its text on spare keys, reported as the key itself; the press sends both.
            bool typed = true;
            for (const runtime::CodePoint cp : runtime::CodePoints(replayed[i]))
                typed = typeOnSpareKey(cp.value, key.marker, *code) && typed;
            taken += typed ? 1 : 0;
            continue;
        }
        if (key.up && key.marker == kReplayMarker && replayedPress(batch, replayed, i)) {
            ++taken;
            continue;
        }
        own_.push(*code, key.up, key.marker, steadyMs());
        if (XTestFakeKeyEvent(d, static_cast<unsigned>(*code), key.up ? False : True, CurrentTime)) ++taken;
    }
    XSync(d, False);
    // An X error (the extension refused a request) means not everything went through.
    if (X11Connection::errorCount() != errorsBefore && taken > 0) --taken;
    return taken;
}

std::vector<std::u16string> X11Injector::replayedText(const InputBatch& batch) {
    std::vector<std::u16string> text(batch.size());
    const std::size_t group = layouts_.currentGroup();
    if (group == 0 || !layouts_.ok()) return text;
    // The user's captured keys, sent again: a key the server has to pass through a grab comes
    // out in the first group, and a frozen keyboard can hold ours until a grab is back. Their
    // text goes on spare keys, which type the same in every group.
    const std::array<bool, 256> down = keysDown();
    auto isDown = [&down](int code) {
        const auto keycode = X11KeyTable::keycodeOf(code);
        return keycode && down[static_cast<std::size_t>(*keycode)];
    };
    bool shift = isDown(vk::shiftLeft) || isDown(vk::shiftRight);
    const bool capsLock = layouts_.capsLockOn();
    std::u32string codePoints;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const InputKey& key = batch[i];
        if (key.vk == vk::shift || key.vk == vk::shiftLeft || key.vk == vk::shiftRight) shift = !key.up;
        if (key.unicode || key.up || key.marker != kReplayMarker) continue;
        const auto code = X11KeyTable::keycodeOf(key.vk, key.extended);
        if (!code) continue;
        std::u16string chars = layouts_.keymap().charsOf(*code, group, shift, capsLock);
        if (chars.empty() || chars.front() < 0x20 || chars == u"\x7f") continue;
        for (const runtime::CodePoint cp : runtime::CodePoints(chars)) codePoints.push_back(cp.value);
        text[i] = std::move(chars);
    }
    if (!codePoints.empty()) mapSpareKeys(codePoints);
    return text;
}

bool X11Injector::replayedPress(const InputBatch& batch, const std::vector<std::u16string>& text,
                                std::size_t release) {
    for (std::size_t i = release; i-- > 0;)
        if (batch[i].vk == batch[release].vk && !batch[i].up && batch[i].marker == kReplayMarker)
            return !text[i].empty();
    return false;
}

std::size_t X11Injector::sendInput(const InputBatch& batch) {
    return sendKeys(batch);
}

void X11Injector::mapSpareKeys(const std::u32string& codePoints) {
    Display* d = connection_.get();
    if (!d || spareKeycodes_.empty()) return;
    bool remapped = false;
    for (const char32_t codePoint : codePoints.substr(0, spareKeycodes_.size())) {
        if (std::find(spareChars_.begin(), spareChars_.end(), codePoint) != spareChars_.end()) continue;
        // A free slot, else one whose character this text does not need.
        std::size_t slot = 0;
        while (slot < spareChars_.size() && spareChars_[slot] != 0 &&
               codePoints.find(spareChars_[slot]) != std::u32string::npos)
            ++slot;
        if (slot == spareChars_.size()) break;
        mapSpareKey(slot, codePoint);
        remapped = true;
    }
    if (!remapped) return;
    XSync(d, False);
    // One wait for all of them, not one per character.
    sleepMs(kRemapSettleMs);
}

void X11Injector::mapSpareKey(std::size_t slot, char32_t codePoint) {
    // The same symbol on both levels of two groups: whatever group and Shift state the window
    // is in, the key gives the character.
    KeySym syms[4];
    for (KeySym& s : syms) s = keysymOf(codePoint);
    XChangeKeyboardMapping(connection_.get(), spareKeycodes_[slot], 4, syms, 1);
    spareChars_[slot] = codePoint;
}

bool X11Injector::typeOnSpareKey(char32_t codePoint, std::uint32_t marker, int standsFor) {
    Display* d = connection_.get();
    if (!d || spareKeycodes_.empty() || codePoint == 0) return false;
    std::size_t slot = 0;
    while (slot < spareChars_.size() && spareChars_[slot] != codePoint) ++slot;
    if (slot == spareChars_.size()) {
        slot = nextSpare_;
        nextSpare_ = (nextSpare_ + 1) % spareKeycodes_.size();
        mapSpareKey(slot, codePoint);
        XSync(d, False);
        // Some clients fetch the new mapping a while after the notification; a key pressed
        // before that would give nothing.
        sleepMs(kRemapSettleMs);
    }
    const int code = spareKeycodes_[slot];
    own_.push(code, false, marker, steadyMs(), standsFor);
    const bool down = XTestFakeKeyEvent(d, static_cast<unsigned>(code), True, CurrentTime) != 0;
    own_.push(code, true, marker, steadyMs(), standsFor);
    const bool up = XTestFakeKeyEvent(d, static_cast<unsigned>(code), False, CurrentTime) != 0;
    XSync(d, False);
    return down && up;
}

void X11Injector::typeUserKey(int keycode, const std::u16string& text) {
    Display* d = connection_.get();
    if (!d) return;
    std::lock_guard lock(sendMutex_);
    if (typingKeysGrabbed_ && layouts_.currentGroup() != 0) {
        std::u32string codePoints;
        for (const runtime::CodePoint cp : runtime::CodePoints(text)) codePoints.push_back(cp.value);
        mapSpareKeys(codePoints);
        for (const char32_t codePoint : codePoints) typeOnSpareKey(codePoint);
        return;
    }
    for (const bool up : {false, true}) {
        own_.push(keycode, up, kOwnInputMarker, steadyMs());
        XTestFakeKeyEvent(d, static_cast<unsigned>(keycode), up ? False : True, CurrentTime);
    }
    XSync(d, False);
}

std::array<bool, 256> X11Injector::keysDown() {
    std::array<bool, 256> down{};
    Display* d = connection_.get();
    if (!d) return down;
    char keys[32] = {};
    XQueryKeymap(d, keys);
    for (std::size_t code = 0; code < down.size(); ++code) down[code] = (keys[code / 8] >> (code % 8)) & 1;
    return down;
}

void X11Injector::startJob(const InjectionJob& job, std::function<void(JobOutcome)> done) {
    {
        std::lock_guard lock(jobMutex_);
        job_ = job;
        done_ = std::move(done);
    }
    jobWake_.notify_all();
}

void X11Injector::finishRunningJob() {
    std::unique_lock lock(jobMutex_);
    ++generation_;  // whatever runs now never reports
    job_.reset();
    done_ = nullptr;
    jobIdle_.wait(lock, [this] { return !running_; });
}

JobOutcome X11Injector::runJobNow(const InjectionJob& job) {
    finishRunningJob();
    return InjectionRoutine::run(job, *typist_);
}

void X11Injector::work() {
    std::unique_lock lock(jobMutex_);
    while (true) {
        jobWake_.wait(lock, [this] { return quit_ || job_.has_value(); });
        if (quit_) return;
        const InjectionJob job = std::move(*job_);
        job_.reset();
        auto done = std::move(done_);
        done_ = nullptr;
        const std::uint64_t generation = generation_;
        running_ = true;
        lock.unlock();
        const JobOutcome outcome = InjectionRoutine::run(job, *typist_);
        lock.lock();
        running_ = false;
        jobIdle_.notify_all();
        if (generation == generation_ && done)
            loop_.post([done = std::move(done), outcome] { done(outcome); });
    }
}

}  // namespace vantor::x11
