#include "vantor/fixer/layout_fixer.h"

#include <cstdio>

#include "keyboard_layout_kit/key_codes.h"
#include "runtime/debug_print.h"
#include "runtime/spawn.h"
#include "runtime/utf.h"
#include "vantor/core/typing/log_text.h"

namespace vantor {

namespace {

constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

bool isCaretKey(std::optional<LogicalKey> key) {
    if (!key) return false;
    switch (*key) {
        case LogicalKey::arrowLeft:
        case LogicalKey::arrowRight:
        case LogicalKey::arrowUp:
        case LogicalKey::arrowDown:
        case LogicalKey::home:
        case LogicalKey::end:
        case LogicalKey::pageUp:
        case LogicalKey::pageDown:
            return true;
        default:
            return false;
    }
}

bool isBackspace(const NativeKeyEvent& event) {
    return event.logicalKey() == LogicalKey::backspace || event.text == u"\b" || event.text == u"\x7F";
}

bool isShiftKey(std::int64_t keycode) {
    return keycode == 16 || keycode == 160 || keycode == 161;
}

}  // namespace

LayoutFixer::LayoutFixer(Collaborators c, std::shared_ptr<const KeyboardLayoutConverter> converter)
    : loop_(c.loop),
      automation_(c.automation),
      events_(c.events),
      inputSource_(c.inputSource),
      settings_(c.settings),
      spell_(c.spell),
      services_(c.services),
      timeOfDayMs_(std::move(c.timeOfDayMs)),
      converter_(
          converter ? std::move(converter)
                    : std::make_shared<const KeyboardLayoutConverter>(KeyboardLayoutConverter::defaultSet())),
      policy_(*converter_),
      lexicon_([this] { return settings_.undoneWords().value(); },
               [this] { return settings_.allowedWords().value(); }, [this] { return fieldRejected_; },
               *converter_) {
    buildDetectors();
}

LayoutFixer::~LayoutFixer() {
    *alive_ = false;
    const auto hotkeys = settings_.hotkeyNotifiers();
    for (std::size_t i = 0; i < hotkeyWatches_.size(); ++i) hotkeys[i]->unsubscribe(hotkeyWatches_[i]);
    if (spellWatched_) {
        settings_.fixTypos().unsubscribe(fixTyposWatch_);
        settings_.autoConvertWhileTyping().unsubscribe(autoConvertWatch_);
    }
    if (foregroundRecheck_) loop_.cancelTimer(*foregroundRecheck_);
}

void LayoutFixer::start() {
    if (events_.active()) return;
    status_.clear();
    events_.start([this](const NativeKeyEvent& event) { onEvent(event); },
                  [this](const runtime::PlatformError& error) { status_ = error.what(); });
    refreshForeground(false);
    watchHotkeyChords();
    armSpellWarmUp();
}

// ---- trace ------------------------------------------------------------------------------------

std::string LayoutFixer::timeText() const {
    std::int64_t ms = timeOfDayMs_ ? timeOfDayMs_() : loop_.nowMs();
    ms = ((ms % kDayMs) + kDayMs) % kDayMs;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", static_cast<int>(ms / 3'600'000),
                  static_cast<int>(ms / 60'000 % 60), static_cast<int>(ms / 1000 % 60),
                  static_cast<int>(ms % 1000));
    return text;
}

bool LayoutFixer::tracing() const {
    return settings_.typingDiagnostics().value();
}

void LayoutFixer::trace(const std::string& line) const {
    if (tracing()) runtime::debugPrint(line);
}

// ---- event entry ------------------------------------------------------------------------------

void LayoutFixer::onEvent(const NativeKeyEvent& event) {
    switch (event.type) {
        case NativeEventType::diag: {
            const std::string message = runtime::utf16ToUtf8(event.text);
            if (message.rfind("trayMenu", 0) == 0 || message.rfind("restoreForeground", 0) == 0 ||
                message.rfind("sound:", 0) == 0)
                runtime::debugPrint("[Native] " + message);
            else
                trace("[Native] " + message);
            return;
        }
        default:
            break;
    }
    lastModifiers_ = event.modifiers;
    switch (event.type) {
        case NativeEventType::keyDown:
            onKeyDown(event);
            return;
        case NativeEventType::modifier:
            if ((event.down && (lastModifiers_.control || lastModifiers_.alt || lastModifiers_.meta)) ||
                !isShiftKey(event.keycode))
                wordResume_.reset();
            if (event.logicalKey())
                feedDetectors(KeyTransition{event.down, event.logicalKey(), event.physicalKey()});
            syncHold();
            return;
        case NativeEventType::focusChanged:
            onFocusChanged(event);
            return;
        case NativeEventType::permissionLost:
            wordResume_.reset();
            buffer_.reset();
            resetEagerWatch();
            runtime::spawn(loop_, events_.stop());
            status_ = "accessibility_revoked";
            syncHold();
            return;
        case NativeEventType::appChanged:
            if (busy_) actionInterrupted_ = true;
            refreshForeground(true);
            resetField("appChanged");
            return;
        case NativeEventType::click:
            if (busy_) actionInterrupted_ = true;
            resetField("click");
            return;
        case NativeEventType::diag:
            return;
    }
}

void LayoutFixer::onKeyDown(const NativeKeyEvent& event) {
    const std::int64_t now = loop_.nowMs();
    const std::int64_t gap = lastKeyAt_ ? now - *lastKeyAt_ : kDayMs;
    const bool idleBreak = !buffer_.isEmpty() && !buffer_.interrupted() && gap > kIdleMs;
    checkFieldNext_ = idleBreak && !event.repeat && !event.heldId && event.text == u" ";
    if (idleBreak) {
        if (!checkFieldNext_) buffer_.setInterrupted(true);
        trace("[LF] idle " + std::to_string(gap) + " ms " + (checkFieldNext_ ? "after" : "inside") +
              " word buf=" + LogText::of(buffer_.value()) + " - " +
              (checkFieldNext_ ? "field check" : "autoConvert off"));
    }
    if (focusHop_ && focusHop_->keys == 0 && gap > kIdleMs) focusHop_->stale = true;
    lastGap_ = gap;
    lastKeyAt_ = now;
    capsLockOn_ = event.capsLock;
    const bool taken = handleKeyDown(event);
    if (event.heldId && !taken) runtime::spawn(loop_, automation_.releaseHeldKey(*event.heldId));
    // The host began capturing at this word end in case we edit; we do not, so end it now.
    if (event.capturing && !busy_) runtime::spawn(loop_, automation_.setTypingCapture(false));
    syncHold();
}

bool LayoutFixer::handleKeyDown(const NativeKeyEvent& event) {
    if (focusHop_) ++focusHop_->keys;
    if (event.repeat) {
        if (!busy_ && buffer_.resumed() && isBackspace(event)) abandonResumedWord();
        return false;
    }
    std::shared_ptr<WordResume> resume = std::move(wordResume_);
    wordResume_.reset();
    if (busy_) {
        // Shortcuts and chords leave the text alone. A typing key reported now reached the window
        // before the host began capturing for the running action, which planned its edit on the
        // text without it: give the action up before it edits, and count the key as usual.
        if (event.modifiers.control || event.modifiers.alt || event.modifiers.meta) return false;
        abandonAction("key typed before the capture");
    }
    // A chord hotkey fires on its key's press; the key is then no typing.
    if (feedDetectors(KeyTransition{true, event.logicalKey(), event.physicalKey()})) return false;
    undoable_ = false;
    const bool backspace = isBackspace(event);
    const ModifierState& m = event.modifiers;
    if (!backspace || m.alt || m.meta || m.control) rejectCountdown_ = 0;
    if (m.meta || (m.control && !m.alt) || isCaretKey(event.logicalKey())) {
        buffer_.reset();
        resetEagerWatch();
        return false;
    }
    if (!backspace) {
        if (const auto end = WordEnd::classify(buffer_.value(), event.text, event.heldId)) {
            if (completeWord(*end)) return end->kind() == WordEndKind::held;
        }
        // Every key passes here: the line is built only while it is printed.
        if (tracing())
            trace("[LF] keyDown " + LogText::key(event.keycode, event.text) +
                  " buf=" + LogText::size(buffer_.value()));
        if (buffer_.addChars(event.text)) {
            if (focusHop_) focusHop_->typed += event.text;
            eagerCheck();
        } else {
            resetEagerWatch();
            if (event.text == u"\r" || event.text == u"\n" || event.text == u"\r\n" || event.text == u"\t")
                afterBreak_ = true;
        }
        return false;
    }
    return handleBackspace(event, buffer_.isEmpty(), std::move(resume));
}

bool LayoutFixer::handleBackspace(const NativeKeyEvent& event, bool bufferWasEmpty,
                                  std::shared_ptr<WordResume> resume) {
    if (event.modifiers.alt) {
        if (buffer_.resumed())
            abandonResumedWord();
        else
            buffer_.reset();
    } else {
        buffer_.backspace();
        if (rejectCountdown_ > 0 && --rejectCountdown_ == 0) onAutoConvertRejected();
        if (buffer_.resumed() && !bufferWasEmpty && buffer_.isEmpty())
            abandonResumedWord();
        else if (resume && bufferWasEmpty && lastGap_ <= kIdleMs)
            resumeWord(std::move(resume));
    }
    if (!buffer_.resumed()) resetEagerWatch();
    eager_.forgetLastText();
    return false;
}

void LayoutFixer::onFocusChanged(const NativeKeyEvent& event) {
    trace("[LF] focusChanged " + event.focus.describe() + " buf=" + LogText::of(buffer_.value()));
    refreshForeground(true);
    const std::optional<FocusIdentity> oldKey = focusKey_;
    focusKey_ = event.focus;
    if (resumeAfterFocusHop(event.focus)) {
        syncHold();
        return;
    }
    stashBeforeFocusHop(oldKey);
    resetField(nullptr);
}

void LayoutFixer::resetField(const char* reason) {
    // A click or another app ends a hop and any double tap under way; a focus change does not.
    if (reason) {
        focusHop_.reset();
        cancelDetectors(reason);
    }
    wordResume_.reset();
    buffer_.reset();
    resetEagerWatch();
    phrase_.reset();
    fieldRejected_.clear();
    rejectCountdown_ = 0;
    undoable_ = false;
    afterBreak_ = false;
    syncHold();
}

void LayoutFixer::resetEagerWatch() {
    eager_.reset();
}

// ---- the end of a word ----------------------------------------------------------------------

bool LayoutFixer::completeWord(const WordEnd& end) {
    services_.updateCheck.onUsed();
    if (applyReplacement(end)) return true;
    if (!settings_.autoConvertWhileTyping().value()) return false;
    if (end.core().empty()) {
        // No letter to judge; a number still tells the phrase what the next word may be (its unit).
        phrase_.push(end.typed());
        return false;
    }
    if (buffer_.interrupted() || foregroundExcluded()) {
        trace("[LF " + timeText() + "] autoConvert word=" + LogText::of(end.typed()) + " -> skip [" +
              (end.kind() == WordEndKind::space ? "space" : "held") +
              "] rule=" + (buffer_.interrupted() ? "interrupted" : "excludedApp"));
        buffer_.reset();
        resetEagerWatch();
        phrase_.push(end.typed());
        return false;
    }
    buffer_.reset();
    ConversionInput input{end};
    if (const auto eager = eager_.layouts()) {
        input.eagerFrom = eager->from;
        input.eagerTo = eager->to;
    }
    input.eagerTypoKept = eager_.typoKept();
    resetEagerWatch();
    input.scripts = phrase_.scripts();
    input.lastText = phrase_.lastText();
    input.lastNumber = phrase_.lastNumber();
    if (end.kind() == WordEndKind::space) {
        auto resume = std::make_shared<WordResume>();
        resume->text = end.typed();
        resume->phraseWords = phrase_.words();
        resume->afterBreak = afterBreak_;
        resume->eagerFrom = input.eagerFrom;
        resume->eagerTo = input.eagerTo;
        wordResume_ = resume;
        input.resume = resume;
    } else {
        wordResume_.reset();
    }
    phrase_.push(end.typed());
    input.afterBreak = afterBreak_;
    afterBreak_ = end.kind() == WordEndKind::held;
    input.checkField = checkFieldNext_;
    autoConvert(std::move(input));
    return true;
}

// ---- the key hold -------------------------------------------------------------------------------

void LayoutFixer::syncHold() {
    const bool wanted = WordEnd::hasLetter(buffer_.value()) && (settings_.autoConvertWhileTyping().value() ||
                                                                !settings_.replacements().value().empty());
    if (wanted == holdWordEnd_) return;
    holdWordEnd_ = wanted;
    runtime::spawn(loop_, automation_.setHoldWordEnd(wanted));
}

// ---- foreground ---------------------------------------------------------------------------------

void LayoutFixer::refreshForeground(bool byEvent) {
    if (byEvent) {
        if (foregroundRecheck_) loop_.cancelTimer(*foregroundRecheck_);
        std::weak_ptr<bool> alive = alive_;
        foregroundRecheck_ = loop_.startTimer(kForegroundRecheckMs, [this, alive] {
            if (alive.expired()) return;
            foregroundRecheck_.reset();
            refreshForeground(false);
        });
    }
    runtime::spawn(loop_, readForeground());
}

runtime::Task<void> LayoutFixer::readForeground() {
    const std::uint64_t generation = ++foregroundGeneration_;
    std::weak_ptr<bool> alive = alive_;
    runtime::Task<std::optional<ForegroundWindowInfo>> reading = automation_.foregroundWindowInfo();
    std::optional<ForegroundWindowInfo> info = co_await std::move(reading);
    // A later reading has started meanwhile: it is the one that counts.
    if (alive.expired() || generation != foregroundGeneration_ || info == foreground_) co_return;
    foreground_ = info;
    if (!info) co_return;
    services_.elevatedNotice.onForeground(*info);
    std::string line = "[LF] foreground app=" + runtime::utf16ToUtf8(info->id) +
                       " class=" + runtime::utf16ToUtf8(info->className);
    if (!info->rights.empty()) line += " " + runtime::utf16ToUtf8(info->rights);
    if (info->elevated) line += " elevated";
    trace(line);
}

bool LayoutFixer::foregroundExcluded() const {
    return foreground_ && !foreground_->id.empty() && settings_.isAppExcluded(foreground_->id);
}

// ---- guarded actions ----------------------------------------------------------------------------

bool LayoutFixer::guard(std::string name, Action action, std::function<void()> cleanup) {
    if (busy_) {
        trace("[LF " + timeText() + "] " + name + " dropped: another edit runs");
        return false;
    }
    busy_ = true;
    actionInterrupted_ = false;
    actionName_ = name;
    actionCleanup_ = cleanup;
    focusHop_.reset();
    runtime::spawn(loop_, automation_.setTypingCapture(true));
    const std::uint64_t generation = ++actionGeneration_;
    // The time-out ends an action whose host never answers: the user's keys must not stay
    // captured, nor the held key held, because one reply got lost.
    std::weak_ptr<bool> alive = alive_;
    loop_.startTimer(kActionTimeoutMs, [this, alive, name, cleanup, generation] {
        if (alive.expired() || generation != actionGeneration_ || !busy_) return;
        runtime::debugPrint("[LayoutFixer] " + name + " failed: no answer from the host in " +
                            std::to_string(kActionTimeoutMs) + " ms");
        finishGuarded(name, cleanup, generation);
    });
    runtime::spawn(loop_, runGuarded(std::move(name), std::move(action), std::move(cleanup), generation));
    return true;
}

runtime::Task<void> LayoutFixer::runGuarded(std::string name, Action action, std::function<void()> cleanup,
                                            std::uint64_t generation) {
    std::weak_ptr<bool> alive = alive_;
    try {
        runtime::Task<void> running = action();
        co_await std::move(running);
    } catch (const std::exception& error) {
        // Errors of the host and the system name methods and codes, never the user's text.
        if (!alive.expired() && generation == actionGeneration_)
            runtime::debugPrint("[LayoutFixer] " + name + " failed: " + error.what());
    }
    if (alive.expired()) co_return;
    finishGuarded(name, cleanup, generation);
}

void LayoutFixer::abandonAction(const std::string& why) {
    if (!busy_) return;
    trace("[LF " + timeText() + "] " + actionName_ + " abandoned: " + why);
    actionInterrupted_ = true;
    const std::string name = actionName_;
    const std::function<void()> cleanup = std::move(actionCleanup_);
    finishGuarded(name, cleanup, actionGeneration_);
}

void LayoutFixer::finishGuarded(const std::string&, const std::function<void()>& cleanup,
                                std::uint64_t generation) {
    if (generation != actionGeneration_ || !busy_) return;
    ++actionGeneration_;  // an action still suspended somewhere may no longer edit anything
    busy_ = false;
    if (cleanup) cleanup();
    runtime::spawn(loop_, automation_.setTypingCapture(false));
}

}  // namespace vantor
