// The manual side of the fixer: the five hotkeys, and the transforms they run on the
// selection or the word being typed (convert to the other layout, change case, transliterate),
// each undone by pressing it again at once.

#include "runtime/debug_print.h"
#include "runtime/spawn.h"
#include "runtime/text_case.h"
#include "vantor/core/typing/log_text.h"
#include "vantor/core/typing/text_ops.h"
#include "vantor/fixer/layout_fixer.h"

namespace vantor {

namespace {

constexpr int kSelectionPolls = 20;
constexpr std::int64_t kSelectionPollMs = 15;

bool hasWhitespace(std::u16string_view text) {
    for (char16_t c : text)
        if (c <= u' ' || c == u'\u00A0') return true;
    return false;
}

std::u16string trimmed(std::u16string_view text) {
    std::size_t start = 0;
    std::size_t end = text.size();
    while (start < end && text[start] <= u' ') ++start;
    while (end > start && text[end - 1] <= u' ') --end;
    return std::u16string(text.substr(start, end - start));
}

}  // namespace

void LayoutFixer::buildDetectors() {
    const std::array<const AppSettings::HotkeyObservable*, AppSettings::kHotkeyCount> hotkeys =
        settings_.hotkeyNotifiers();
    const std::function<void()> triggers[] = {
        [this] { applyTransform(Transform::layout); }, [this] { applyTransform(Transform::upper); },
        [this] { applyTransform(Transform::lower); },  [this] { applyTransform(Transform::translit); },
        [this] { captureForReplacement(); },
    };
    for (std::size_t i = 0; i < hotkeys.size(); ++i) {
        const AppSettings::HotkeyObservable* hotkey = hotkeys[i];
        detectors_.emplace_back(DoubleModifierDetector::Sources{
            [hotkey] { return hotkey->value(); }, [this] { return lastModifiers_; }, triggers[i],
            [this](const std::string& line) { trace("[LF " + timeText() + "] hotkey " + line); }});
    }
}

void LayoutFixer::run(HotkeyAction action) {
    switch (action) {
        case HotkeyAction::fixLayout:
            applyTransform(Transform::layout);
            break;
        case HotkeyAction::upper:
            applyTransform(Transform::upper);
            break;
        case HotkeyAction::lower:
            applyTransform(Transform::lower);
            break;
        case HotkeyAction::translit:
            applyTransform(Transform::translit);
            break;
        case HotkeyAction::addReplacement:
            captureForReplacement();
            break;
    }
}

bool LayoutFixer::feedDetectors(const KeyTransition& transition) {
    bool fired = false;
    const std::int64_t now = loop_.nowMs();
    // Every detector sees every transition, even after one has fired.
    for (DoubleModifierDetector& detector : detectors_) fired = detector.handle(transition, now) || fired;
    return fired;
}

void LayoutFixer::watchHotkeyChords() {
    if (hotkeyWatches_.empty())
        for (const AppSettings::HotkeyObservable* hotkey : settings_.hotkeyNotifiers())
            hotkeyWatches_.push_back(
                hotkey->subscribe([this](const LayoutSwitchHotkey&) { sendHotkeyChords(); }));
    sendHotkeyChords();
}

void LayoutFixer::sendHotkeyChords() {
    // The host withholds a chord's key from the focused window, so the chord that fires here
    // does nothing there as well (Ctrl+Shift+T would reopen a browser tab).
    std::vector<ChordHotkey> chords;
    for (const AppSettings::HotkeyObservable* hotkey : settings_.hotkeyNotifiers())
        if (const ChordHotkey* chord = hotkey->value().chord()) chords.push_back(*chord);
    runtime::spawn(loop_, automation_.setHotkeyChords(std::move(chords)));
}

void LayoutFixer::cancelDetectors(const std::string& reason) {
    for (DoubleModifierDetector& detector : detectors_) detector.cancel(reason, loop_.nowMs());
}

// ---- transforms -----------------------------------------------------------------------------------

std::optional<LayoutFixer::TransformResult> LayoutFixer::runTransform(Transform transform,
                                                                      const std::u16string& text) {
    if (text.empty()) return std::nullopt;
    if (transform == Transform::layout) {
        const std::optional<KeyboardLayoutConversion> conversion = resolve(text);
        if (!conversion) return std::nullopt;
        return TransformResult{conversion->to, conversion->text};
    }
    const char* name = transform == Transform::upper   ? "upper"
                       : transform == Transform::lower ? "lower"
                                                       : "translit";
    std::u16string result;
    if (lastOpName_ == name && lastOpResult_ == text && lastOpSource_)
        result = *lastOpSource_;  // the second press restores
    else
        result = transform == Transform::upper   ? TextOps::upper(text)
                 : transform == Transform::lower ? TextOps::lower(text)
                                                 : TextOps::translit(text);
    if (result == text) return std::nullopt;
    lastOpName_ = name;
    lastOpSource_ = text;
    lastOpResult_ = result;
    return TransformResult{nullptr, result};
}

std::optional<KeyboardLayoutConversion> LayoutFixer::resolve(const std::u16string& text) {
    if (lastTo_ && text == *lastTo_ && lastFrom_ && lastFromLayout_ && lastToLayout_) {
        // A second press: back to what it was.
        const KeyboardLayoutConversion back{*lastFrom_, lastToLayout_, lastFromLayout_};
        if (lastManual_)
            toggleManual(text, *lastFrom_);
        else
            markUndone(text, *lastFrom_);
        std::swap(lastFrom_, lastTo_);
        std::swap(lastFromLayout_, lastToLayout_);
        return back;
    }
    const std::optional<KeyboardLayoutConversion> conversion =
        AutoConvertPolicy::convertSmart(*converter_, text);
    if (!conversion) {
        std::string ids;
        for (const LayoutRef& layout : layouts()) ids += (ids.empty() ? "" : ",") + layout->id;
        trace("[LF] resolve(" + LogText::of(text) + ") -> null; layouts=" + ids);
        return std::nullopt;
    }
    lastManual_ = true;
    manualSource_ = text;
    learnedWord_.reset();
    forgottenWord_.reset();
    const std::u16string lc = runtime::toLower(WordEnd::split(text).core);
    if (conversion->text != text && !hasWhitespace(text) &&
        lexicon_.has(settings_.allowedWords().value(), lc) && !lc.empty()) {
        forgottenWord_ = lc;
        trace("[LF " + timeText() + "] personal dictionary: forgot " + LogText::of(lc) + " (hotkey over it)");
        settings_.removeAllowedWord(lc);
        services_.hud.wordForgotten(lc);
    }
    if (AutoConvertPolicy::shouldLearn(text, *conversion)) {
        const std::u16string t = WordEnd::split(conversion->text).core;
        if (!lexicon_.allows(t)) {
            trace("[LF " + timeText() + "] personal dictionary: learned " + LogText::of(t) + " (hotkey " +
                  LogText::of(text) + " -> " + LogText::of(conversion->text) + ")");
            services_.hud.wordAllowed(t);
            learnedWord_ = t;
        }
        settings_.addAllowedWord(t);
    }
    lastFrom_ = text;
    lastTo_ = conversion->text;
    lastFromLayout_ = conversion->from;
    lastToLayout_ = conversion->to;
    return conversion;
}

void LayoutFixer::toggleManual(const std::u16string& current, const std::u16string& restored) {
    const std::u16string restoredCore = runtime::toLower(WordEnd::split(restored).core);
    if (manualSource_ && restored == *manualSource_) {
        if (learnedWord_) settings_.removeAllowedWord(*learnedWord_);
        if (forgottenWord_) settings_.addAllowedWord(*forgottenWord_);
        if (!hasWhitespace(restored) && !restoredCore.empty()) fieldRejected_.insert(restoredCore);
    } else {
        if (learnedWord_) settings_.addAllowedWord(*learnedWord_);
        if (forgottenWord_) settings_.removeAllowedWord(*forgottenWord_);
        if (!hasWhitespace(restored)) fieldRejected_.erase(runtime::toLower(WordEnd::split(current).core));
    }
}

// ---- applying a transform -------------------------------------------------------------------------

void LayoutFixer::applyTransform(Transform transform) {
    if (busy_) return;
    wordResume_.reset();
    const std::u16string word = buffer_.value();
    services_.updateCheck.onUsed();
    auto saved = std::make_shared<bool>(false);
    guard(
        "convert", [this, transform, word, saved] { return transformAction(transform, word, saved); },
        [this, saved] {
            // The user's clipboard comes back whatever happened to the edit.
            if (*saved) runtime::spawn(loop_, automation_.restoreClipboard());
            syncHold();
        });
}

runtime::Task<bool> LayoutFixer::foregroundIsTerminal() {
    runtime::Task<std::optional<ForegroundWindowInfo>> reading = automation_.foregroundWindowInfo();
    const std::optional<ForegroundWindowInfo> info = co_await std::move(reading);
    co_return info && info->terminal;
}

runtime::Task<std::optional<std::u16string>> LayoutFixer::probeSelection(std::shared_ptr<bool> saved) {
    runtime::Task<std::int64_t> counting = automation_.clipboardChangeCount();
    const std::int64_t before = co_await std::move(counting);
    runtime::Task<void> saving = automation_.saveClipboard();
    co_await std::move(saving);
    *saved = true;
    runtime::Task<void> copying = automation_.copy();
    co_await std::move(copying);
    trace("[LF " + timeText() + "] saveAndCopy; changeCountBefore=" + std::to_string(before));
    std::optional<std::int64_t> changed;
    for (int poll = 0; poll < kSelectionPolls; ++poll) {
        co_await runtime::sleepFor(loop_, kSelectionPollMs);
        runtime::Task<std::int64_t> polling = automation_.clipboardChangeCount();
        const std::int64_t now = co_await std::move(polling);
        if (changed) {
            // The copy has settled once the counter holds still for a poll; a program that
            // writes its copy in steps would otherwise overwrite the clipboard we restore.
            if (now == *changed) break;
            changed = now;
            continue;
        }
        if (now != before) {
            trace("[LF] clipboard changed at poll " + std::to_string(poll) + ": " + std::to_string(now) +
                  " != " + std::to_string(before));
            changed = now;
        }
    }
    if (!changed) co_return std::nullopt;
    runtime::Task<std::optional<std::u16string>> reading = automation_.readClipboardText();
    std::optional<std::u16string> text = co_await std::move(reading);
    co_return text.value_or(u"");
}

runtime::Task<void> LayoutFixer::transformAction(Transform transform, std::u16string word,
                                                 std::shared_ptr<bool> saved) {
    const std::uint64_t generation = actionGeneration_;
    runtime::Task<bool> checking = passwordFieldFocused();
    if (co_await std::move(checking)) {
        trace("[LF " + timeText() + "] password field focused - skip");
        co_return;
    }
    trace("[LF " + timeText() + "] trigger; wordBuffer=" + LogText::of(word));
    if (transform == Transform::layout && word.empty() && undoable_ && lastFrom_ && lastTo_) {
        runtime::Task<void> undoing = undoAction();
        co_await std::move(undoing);
        co_return;
    }
    runtime::Task<bool> terminalCheck = foregroundIsTerminal();
    const bool terminal = co_await std::move(terminalCheck);
    if (!actionLive(generation)) co_return;
    std::optional<std::u16string> selection;
    if (terminal) {
        // Ctrl+C would interrupt the program running in the terminal, and its selection is
        // rarely at the prompt where we would type: only the word being typed is changed.
        trace("[LF " + timeText() + "] terminal foreground - skip Ctrl+C probe");
    } else {
        runtime::Task<std::optional<std::u16string>> probing = probeSelection(saved);
        selection = co_await std::move(probing);
        if (!actionLive(generation)) co_return;
        trace("[LF " + timeText() + "] readSelection -> " + LogText::of(selection));
    }
    if (selection && !selection->empty()) {
        const std::optional<TransformResult> result = runTransform(transform, *selection);
        trace("[LF] applyToSelection src=" + LogText::of(*selection) + " termBS=0 -> " +
              LogText::of(result ? std::optional<std::u16string_view>(result->text) : std::nullopt));
        if (!result) co_return;
        // Restore before typing: the typed text replaces the selection, the clipboard is the user's.
        runtime::Task<void> restoring = automation_.restoreClipboard();
        co_await std::move(restoring);
        *saved = false;
        runtime::Task<void> typing = automation_.typeText(result->text);
        co_await std::move(typing);
        buffer_.reset();
        resetEagerWatch();
        if (result->layout) {
            runtime::Task<void> selecting = selectLayout(result->layout);
            co_await std::move(selecting);
        }
        co_return;
    }
    trace("[LF] applyToLastWord word=" + LogText::of(word) + " (len=" + std::to_string(word.size()) + ")");
    const std::optional<TransformResult> result = runTransform(transform, word);
    if (!result) co_return;
    trace("[LF " + timeText() + "] inject: BS x" + std::to_string(word.size()) + " + type " +
          LogText::of(result->text));
    runtime::Task<bool> retyping = retype(word, result->text, 0);
    if (!co_await std::move(retyping)) co_return;
    buffer_.reset();
    buffer_.prepend(result->text);
    resetEagerWatch();
    if (result->layout) {
        runtime::Task<void> selecting = selectLayout(result->layout);
        co_await std::move(selecting);
    }
}

void LayoutFixer::captureForReplacement() {
    if (busy_) return;
    const std::u16string word = buffer_.value();
    auto saved = std::make_shared<bool>(false);
    guard(
        "addReplacement",
        [this, word, saved]() -> runtime::Task<void> {
            runtime::Task<bool> checking = passwordFieldFocused();
            if (co_await std::move(checking)) {
                trace("[LF " + timeText() + "] addReplacement: password field - skip");
                co_return;
            }
            runtime::Task<bool> terminalCheck = foregroundIsTerminal();
            const bool copyAllowed = word.empty() || !co_await std::move(terminalCheck);
            runtime::Task<std::optional<std::u16string>> uia = automation_.uiaSelectedText();
            std::optional<std::u16string> selection = co_await std::move(uia);
            if (!selection && copyAllowed) {
                runtime::Task<std::optional<std::u16string>> probing = probeSelection(saved);
                selection = co_await std::move(probing);
            }
            const std::u16string chosen =
                selection && !trimmed(*selection).empty() ? trimmed(*selection) : word;
            trace("[LF " + timeText() + "] addReplacement: " + LogText::of(chosen));
            if (chosen.empty())
                services_.hud.noSelection();
            else
                replacementRequest_.set(chosen);
        },
        [this, saved] {
            if (*saved) runtime::spawn(loop_, automation_.restoreClipboard());
            syncHold();
        });
}

}  // namespace vantor
