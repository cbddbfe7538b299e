#pragma once
// The orchestrator of typing correction: every event of the host's watch comes in here, the
// word being typed is tracked, and when a word ends on the wrong layout it is erased and typed
// again as meant, through the host, with the system layout switched to follow. Every edit runs
// as a guarded action: one at a time, with a time-out, and a cleanup that always releases the
// held key and ends the typing capture. The decisions themselves are the judgement classes';
// the fixer only carries them out.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "app_spell_kit/system_spell_backend.h"
#include "keyboard_layout_kit/keyboard_input_source.h"
#include "keyboard_layout_kit/keyboard_layout_converter.h"
#include "runtime/event_loop.h"
#include "runtime/task.h"
#include "vantor/core/judgement/auto_convert_policy.h"
#include "vantor/core/judgement/eager_watch.h"
#include "vantor/core/judgement/personal_lexicon.h"
#include "vantor/core/judgement/phrase_context.h"
#include "vantor/core/judgement/typo_policy.h"
#include "vantor/core/key_events/key_event_stream.h"
#include "vantor/core/typing/last_word_buffer.h"
#include "vantor/core/typing/word_end.h"
#include "vantor/fixer/double_modifier_detector.h"
#include "vantor/fixer/fixer_services.h"
#include "vantor/fixer/focus_hop.h"
#include "vantor/services/automation/automation.h"
#include "vantor/services/hotkeys/hotkey_text.h"
#include "vantor/settings/app_settings.h"

namespace vantor {

class LayoutFixer {
public:
    // A pause longer than this inside a word means the user stopped to think or moved away.
    static constexpr std::int64_t kIdleMs = 3000;
    // An edit that has not finished by then is given up: its cleanup runs and the user's keys
    // flow again. The host answers a normal edit within tens of milliseconds.
    static constexpr std::int64_t kActionTimeoutMs = 4000;
    static constexpr std::int64_t kForegroundRecheckMs = 300;

    struct Collaborators {
        runtime::EventLoop& loop;
        Automation& automation;
        KeyEventStream& events;
        KeyboardInputSource& inputSource;
        AppSettings& settings;
        SystemSpellBackend& spell;
        FixerServices services;
        // Local time of day in milliseconds, for trace lines; the loop's clock when absent.
        std::function<std::int64_t()> timeOfDayMs;
    };

    // Without a converter the fixer uses the built-in English and the two Russian layouts.
    LayoutFixer(Collaborators collaborators,
                std::shared_ptr<const KeyboardLayoutConverter> converter = nullptr);
    ~LayoutFixer();
    LayoutFixer(const LayoutFixer&) = delete;
    LayoutFixer& operator=(const LayoutFixer&) = delete;

    // Subscribes to the host's events, reads the foreground once and arms the spell warm-up.
    void start();
    bool isActive() const { return events_.active(); }
    // The error the event channel reported, or "accessibility_revoked"; empty while running.
    const std::string& status() const { return status_; }
    bool busy() const { return busy_; }
    const KeyboardLayoutConverter& converter() const { return *converter_; }

    // The event entry: one call per event of the host, in arrival order.
    void onEvent(const NativeKeyEvent& event);

    // The conversion hotkey right after an automatic change ended by a space: undoes it (and a
    // second press redoes it), learning from each. True when it acted.
    bool undoLastAutoConvert();

    // What the action's hotkey does, asked for another way (the tray menu).
    void run(HotkeyAction action);

    // Text the add-to-replacements hotkey captured, for the screens to offer as a new entry.
    runtime::Observable<std::optional<std::u16string>>& replacementRequest() { return replacementRequest_; }

    // Lines go to the debug output only while the typing-diagnostics setting is on.
    void trace(const std::string& line) const;
    bool tracing() const;

private:
    enum class Transform : std::uint8_t { layout, upper, lower, translit };
    struct TransformResult {
        LayoutRef layout;  // to select afterwards; none for a text operation
        std::u16string text;
    };

    struct WordResume {
        std::u16string text;
        std::vector<PhraseContext::Word> phraseWords;
        bool afterBreak = false;
        LayoutRef eagerFrom, eagerTo;
        LayoutRef switchedFrom, switchedTo;
    };

    struct ConversionInput {
        WordEnd end;
        bool afterBreak = false;
        bool checkField = false;
        LayoutRef eagerFrom{}, eagerTo{};
        bool eagerTypoKept = false;
        std::set<Script> scripts{};
        std::optional<std::u16string> lastText{};
        std::optional<std::u16string> lastNumber{};
        std::shared_ptr<WordResume> resume{};
    };

    // Event entry and word tracking.
    void onKeyDown(const NativeKeyEvent& event);
    bool handleKeyDown(const NativeKeyEvent& event);
    bool handleBackspace(const NativeKeyEvent& event, bool bufferWasEmpty,
                         std::shared_ptr<WordResume> resume);
    void onFocusChanged(const NativeKeyEvent& event);
    void resetField(const char* reason);
    bool completeWord(const WordEnd& end);
    void syncHold();
    void resetEagerWatch();
    void eagerCheck();

    // Foreground.
    void refreshForeground(bool byEvent);
    runtime::Task<void> readForeground();
    bool foregroundExcluded() const;

    // Guarded actions.
    using Action = std::function<runtime::Task<void>()>;
    bool guard(std::string name, Action action, std::function<void()> cleanup);
    runtime::Task<void> runGuarded(std::string name, Action action, std::function<void()> cleanup,
                                   std::uint64_t generation);
    // Ends the running action at once; it edits nothing more.
    void abandonAction(const std::string& why);
    void finishGuarded(const std::string& name, const std::function<void()>& cleanup,
                       std::uint64_t generation);

    // Automatic conversion.
    void autoConvert(ConversionInput input);
    runtime::Task<void> autoConvertAction(ConversionInput input);
    runtime::Task<bool> passwordFieldFocused();
    runtime::Task<bool> retype(std::u16string old, std::u16string replacement, int extraBackspaces);
    runtime::Task<void> selectLayout(LayoutRef layout);
    void armRejectWatch(const std::u16string& converted, const std::u16string& typed);
    void onAutoConvertRejected();
    void markUndone(const std::u16string& replaced, const std::u16string& restored);
    runtime::Task<void> undoAction();

    // Hotkeys and their actions.
    void buildDetectors();
    bool feedDetectors(const KeyTransition& transition);
    void cancelDetectors(const std::string& reason);
    void watchHotkeyChords();
    void sendHotkeyChords();
    void applyTransform(Transform transform);
    runtime::Task<void> transformAction(Transform transform, std::u16string word,
                                        std::shared_ptr<bool> saved);
    std::optional<TransformResult> runTransform(Transform transform, const std::u16string& text);
    std::optional<KeyboardLayoutConversion> resolve(const std::u16string& text);
    void toggleManual(const std::u16string& current, const std::u16string& restored);
    runtime::Task<bool> foregroundIsTerminal();
    runtime::Task<std::optional<std::u16string>> probeSelection(std::shared_ptr<bool> saved);
    void captureForReplacement();

    // Replacements, the Caps Lock fix and typo correction of words that end.
    bool applyReplacement(const WordEnd& end);
    runtime::Task<void> replacementAction(WordEnd end, std::u16string text, LayoutRef switchTo);
    runtime::Task<void> fixCapsLockOnly(WordEnd end, std::shared_ptr<WordResume> resume);
    runtime::Task<void> releaseCapsLock();
    runtime::Task<TypoPrecheck> typoPrecheck(WordEnd end, bool eagerConverted, bool sentenceStart,
                                             bool allowHeld);
    // The spell answer for a word, with the skip rule when there is nothing to fix.
    struct TypoFix {
        std::optional<TypoVerdict> verdict;
        std::optional<Rule> skip;
    };
    runtime::Task<TypoFix> spellFix(std::u16string core, LayoutRef layout, const KeyboardLayout& judgeLayout,
                                    std::optional<std::int64_t> heldId);
    runtime::Task<void> maybeFixTypo(WordEnd end, bool eagerConverted, std::shared_ptr<WordResume> resume,
                                     bool sentenceStart);
    runtime::Task<std::optional<Verdict>> layoutTypoVerdict(WordEnd end, bool sentenceStart);
    runtime::Task<std::optional<Verdict>> compoundPartTypoVerdict(WordEnd end, Verdict verdict,
                                                                  bool sentenceStart);
    void armSpellWarmUp();
    void maybeWarmUpSpell();

    // Focus hops and word resumption.
    void stashBeforeFocusHop(const std::optional<FocusIdentity>& oldKey);
    bool resumeAfterFocusHop(const FocusIdentity& newKey);
    bool focusHopIntact(const FocusHop& hop) const;
    void resumeWord(std::shared_ptr<WordResume> resume);
    void abandonResumedWord();

    // The running action may still edit: it has not been given up, and the user has not moved
    // to another place (a click, another app) since it began.
    bool actionLive(std::uint64_t generation) const {
        return generation == actionGeneration_ && !actionInterrupted_;
    }

    std::string timeText() const;
    std::vector<LayoutRef> layouts() const { return converter_->layouts(); }

    runtime::EventLoop& loop_;
    Automation& automation_;
    KeyEventStream& events_;
    KeyboardInputSource& inputSource_;
    AppSettings& settings_;
    SystemSpellBackend& spell_;
    FixerServices services_;
    std::function<std::int64_t()> timeOfDayMs_;
    std::shared_ptr<const KeyboardLayoutConverter> converter_;
    AutoConvertPolicy policy_;
    std::unordered_set<std::u16string> fieldRejected_;
    PersonalLexicon lexicon_;
    LastWordBuffer buffer_;
    PhraseContext phrase_;
    EagerWatch eager_;

    std::string status_;
    bool busy_ = false;
    std::string actionName_;
    std::function<void()> actionCleanup_;
    std::uint64_t actionGeneration_ = 0;
    bool actionInterrupted_ = false;
    ModifierState lastModifiers_;
    std::optional<std::int64_t> lastKeyAt_;
    std::int64_t lastGap_ = 0;
    bool checkFieldNext_ = false;
    bool capsLockOn_ = false;
    bool afterBreak_ = false;
    std::optional<ForegroundWindowInfo> foreground_;
    std::uint64_t foregroundGeneration_ = 0;
    std::optional<runtime::TimerId> foregroundRecheck_;
    std::optional<FocusIdentity> focusKey_;
    std::optional<FocusHop> focusHop_;
    std::shared_ptr<WordResume> wordResume_;
    LayoutRef resumeUndoLayout_;
    bool holdWordEnd_ = false;
    bool spellWarmed_ = false;
    bool spellWatched_ = false;
    runtime::Observable<bool>::SubscriptionId fixTyposWatch_ = 0, autoConvertWatch_ = 0;
    std::vector<AppSettings::HotkeyObservable::SubscriptionId> hotkeyWatches_;
    std::vector<DoubleModifierDetector> detectors_;
    runtime::Observable<std::optional<std::u16string>> replacementRequest_;

    // The latest change, for undo by hotkey.
    std::optional<std::u16string> lastFrom_, lastTo_;
    LayoutRef lastFromLayout_, lastToLayout_;
    std::u16string lastEnding_ = u" ";
    bool undoable_ = false;
    bool lastWasReplacement_ = false;
    bool lastWasCapsFix_ = false;
    bool lastManual_ = false;
    std::optional<std::u16string> manualSource_, learnedWord_, forgottenWord_;
    std::string lastOpName_;
    std::optional<std::u16string> lastOpSource_, lastOpResult_;

    // The reject watch.
    int rejectCountdown_ = 0;
    std::optional<std::u16string> rejectWord_;
    bool rejectAfterResume_ = false;
    std::map<std::u16string, int> rejectCounts_;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vantor
