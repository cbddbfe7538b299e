#pragma once
// A deterministic in-memory desktop: windows of programs, each with focusable text fields and
// its own current keyboard layout; the installed layouts; the clipboard with every format and
// its change counter; the system key state. It is the host's backend for tests: a test plays
// the user (types keys, clicks, switches programs and fields) on a ManualLoop, makes the
// system misbehave where a test needs it, and every synthetic key, edit, layout change and
// delivered key is recorded so the exact sequence and the final text can be checked.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/common/host_backend.h"
#include "host/common/key_hook.h"
#include "host/common/one_shot_timer.h"
#include "host/common/sound_decoder.h"
#include "host/sim/sim_text_field.h"
#include "keyboard_layout_kit/dead_key_composer.h"
#include "keyboard_layout_kit/keyboard_layout.h"
#include "runtime/manual_loop.h"

namespace vantor {

struct SimLayout {
    LayoutRef layout;
    std::uint32_t handle = 0;  // low word: language identifier, as "listKeyboardLayouts" shows it
    std::u16string name;
};

struct SimWindow {
    std::u16string executable = u"notepad.exe";
    std::u16string className = u"Edit";
    std::int64_t hwnd = 0;
    bool passwordField = false;
    bool elevated = false;
    bool terminal = false;  // Ctrl+C interrupts when nothing is selected; Ctrl+Shift+C copies
    std::int32_t integrity = 0x2000;
    std::size_t layout = 0;  // index into the installed layouts
    SimTextField field;
    // Further elements of the window (a search box, a pop-up); `focused` is 0 for `field`.
    std::vector<SimTextField> elements;
    std::size_t focused = 0;

    static SimWindow of(std::u16string executable, std::u16string className) {
        SimWindow w;
        w.executable = std::move(executable);
        w.className = std::move(className);
        return w;
    }
};

// One edit the host carried out, at the level of its queued job.
struct SimEdit {
    enum class Kind { typeText, backspace, copy, paste } kind;
    std::u16string text;  // of typeText
    int count = 0;        // of backspace

    bool operator==(const SimEdit&) const = default;
};

// A change of a window's layout and what caused it.
struct SimLayoutChange {
    enum class Cause : std::uint8_t { user, request, typing } cause;
    std::string layoutId;

    bool operator==(const SimLayoutChange&) const = default;
};

// A key press that reached the focused window, with the modifiers it carried.
struct SimDeliveredKey {
    int vk = 0;
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool injected = false;

    bool operator==(const SimDeliveredKey&) const = default;
};

class SimDesktop final : public KeyboardBackend,
                         public InjectionBackend,
                         public ClipboardBackend,
                         public LayoutBackend,
                         public WindowBackend,
                         public HintBackend {
public:
    static constexpr const char* kTextFormat = "text/plain;charset=utf-8";

    SimDesktop(runtime::ManualLoop& loop, std::vector<SimLayout> layouts);
    ~SimDesktop() override;

    // The standard desktop: English (US) and Russian installed.
    static std::vector<SimLayout> defaultLayouts();
    // The six concerns of this desktop, for the host's channels.
    HostBackend backend() { return HostBackend{*this, *this, *this, *this, *this, *this}; }

    // The host's keyboard watch, which sees every key before the focused window does.
    void attachHook(KeyHook* hook) { hook_ = hook; }
    // How long a queued edit takes before the host answers it.
    void setJobDurationMs(std::int64_t ms) { jobDurationMs_ = ms; }

    // Windows and their elements.
    std::size_t openWindow(SimWindow window);
    void focusWindow(std::size_t index);
    void clearForeground();
    // Moves the focus to another element of the foreground window (0: its main field): a focus
    // change without an app change. A pop-up is a new element that takes the focus.
    void focusElement(std::size_t element);
    std::size_t openPopup(SimTextField field = {});
    SimWindow& window(std::size_t index) { return windows_.at(index); }
    SimTextField& field();
    const SimTextField& field() const;
    std::u16string fieldText() const { return field().text(); }
    void setProcesses(std::vector<std::u16string> executables) { processes_ = std::move(executables); }
    // Switches the foreground window's layout, as the user would with the system hotkey.
    void selectLayout(std::string_view id);
    const KeyboardLayout& currentLayout() const;

    // The user. Each key is pressed down and up; `msPerKey` passes on the loop after each.
    // `usKeys` names keys by what they give on a US keyboard: "ghbdtn " in Russian gives привет.
    void typeKeys(std::u16string_view usKeys, std::int64_t msPerKey = 0);
    // The same keys as one burst: the loop does not run between them, as when the app's loop
    // is busy while the user types fast.
    void typeBurst(std::u16string_view usKeys);
    void pressKey(int vk, std::int64_t msAfter = 0);
    // Characters as the user types them in the layout current when the call begins: by their
    // keys where the layout has them (with Shift as needed), else as Unicode packets, one per
    // UTF-16 unit, the way an input method delivers them.
    void typeChars(std::u16string_view chars, std::int64_t msPerKey = 0);
    // The virtual-key code of a Unicode packet; its scan code carries the UTF-16 unit.
    static constexpr int kPacketVk = 0xE7;
    void keyDown(int vk);
    void keyUp(int vk);
    // A mouse click; with a position it also puts the caret there, as a click into the text does.
    void click(std::optional<std::size_t> caret = std::nullopt);
    // The session was unlocked or reconnected: the host checks for modifiers stuck down.
    void unlockSession();
    // A key that another program injects (no marker of the host's).
    void foreignKey(int vk);
    // The system forgets that a key is down without the hook seeing its release.
    void loseKeyUp(int vk) { keyState_.at(static_cast<std::size_t>(vk)) = false; }
    void setCapsLock(bool on);
    void setClipboard(std::optional<std::u16string> text);
    void setClipboardContent(ClipboardContent content);

    // The system misbehaving.
    void setClipboardOpenFails(bool fails) { clipboardOpenFails_ = fails; }
    // A copy lands this long after Ctrl+C (0: at once).
    void setCopyDelayMs(std::int64_t ms) { copyDelayMs_ = ms; }
    void setLayoutSwitchIgnored(bool ignored) { layoutSwitchIgnored_ = ignored; }
    void setPasswordCheckFails(bool fails) { passwordCheckFails_ = fails; }
    // A desktop with no means at all to tell a password field.
    void setPasswordCheckAvailable(bool available) { passwordCheckAvailable_ = available; }
    // The system takes at most this many further synthetic events (nothing: no limit).
    void setInputLimit(std::optional<std::size_t> events) { inputLimit_ = events; }
    // Our own input arrives later, as input sent from another thread does: sendInput only
    // queues it until deliverDeferredInput().
    void setInputDeferred(bool deferred) { inputDeferred_ = deferred; }
    void deliverDeferredInput();
    void setCapsLockToggleIgnored(bool ignored) { capsToggleIgnored_ = ignored; }
    // What the platform can withhold (X11 without grabs cannot withhold anything).
    void setInterceptionLimit(Interception limit) { interceptionLimit_ = limit; }

    // What happened.
    const std::vector<InputKey>& injected() const { return injected_; }
    const std::vector<SimEdit>& edits() const { return edits_; }
    std::optional<std::u16string> clipboard() const;
    const ClipboardContent& clipboardContent() const { return clipboard_; }
    // What the system's clipboard history holds: every write not marked to stay out of it, the
    // user's own copies included, oldest first.
    const std::vector<ClipboardContent>& clipboardHistory() const { return clipboardHistory_; }
    const std::vector<std::u16string>& hudTexts() const { return hudTexts_; }
    const std::vector<std::string>& playedSounds() const { return playedSounds_; }
    const std::vector<SimLayoutChange>& layoutChanges() const { return layoutChanges_; }
    const std::vector<SimDeliveredKey>& deliveredKeys() const { return delivered_; }
    const std::vector<Interception>& interceptionChanges() const { return interceptions_; }
    const std::vector<std::string>& hookLog() const { return hookLog_; }
    int capsLockToggles() const { return capsToggles_; }
    int interrupts() const { return interrupts_; }
    // Keys the host withheld without having asked for that much interception first.
    int unannouncedWithholds() const { return unannouncedWithholds_; }
    const std::vector<KeyChord>& hotkeyChords() const { return chords_; }
    int relaunches() const { return relaunches_; }
    // Whether the UI-access executable and the host program exist next to the running one.
    void setProgramFiles(bool uiAccessPresent, bool hostPresent) {
        admin_.available = uiAccessPresent;
        hostPresent_ = hostPresent;
    }

    // KeyboardBackend.
    bool asyncKeyDown(int vk) const override;
    bool capsLockOn() const override { return capsLock_; }
    std::u16string charsOfKey(int vk, int scan, bool shift, bool capsLock) override;
    std::optional<DeadKey> deadKeyOf(int vk, int scan, bool shift) override;
    bool canIntercept(Interception mode) const override { return mode <= interceptionLimit_; }
    void setInterception(Interception mode) override;
    void setHotkeyChords(const std::vector<KeyChord>& chords) override { chords_ = chords; }
    void installHooks() override { hookLog_.push_back("install"); }
    void removeHooks() override { hookLog_.push_back("remove"); }
    void suspendHooks() override { hookLog_.push_back("suspend"); }
    void resumeHooks() override { hookLog_.push_back("resume"); }

    // InjectionBackend.
    std::size_t sendInput(const InputBatch& batch) override;
    void startJob(const InjectionJob& job, std::function<void(JobOutcome)> done) override;
    void finishRunningJob() override;
    JobOutcome runJobNow(const InjectionJob& job) override;

    // ClipboardBackend.
    std::optional<ClipboardContent> readAll() override;
    bool writeAll(const ClipboardContent& content) override;
    std::optional<std::u16string> readText() override;
    bool writeText(const std::u16string& text) override;
    bool writeAllMarked(const ClipboardContent& content, ClipboardHistory history) override;
    bool writeTextMarked(const std::u16string& text, ClipboardHistory history) override;
    std::int32_t changeCount() const override { return clipboardSequence_; }
    bool canReadSelection() const override { return false; }
    std::optional<std::u16string> readSelection() override { return std::nullopt; }

    // LayoutBackend.
    std::vector<InstalledLayoutInfo> installedLayouts() override;
    std::vector<LayoutCharTable> layoutTables() override;
    bool canSwitchLayouts() const override { return true; }
    std::optional<std::string> activeLayout() override;
    void requestLayout(const std::string& id) override;

    // WindowBackend.
    std::optional<ForegroundFacts> foregroundWindow() override;
    std::vector<std::u16string> windowExecutables() override;
    std::vector<std::u16string> processExecutables() override;
    bool canCheckPasswordField() const override { return passwordCheckAvailable_; }
    std::optional<bool> passwordFieldFocused() override;
    std::u16string selectedText() override;
    void rememberForegroundWindow() override;
    bool restoreForegroundWindow(const DiagFn& diag) override;
    bool prepareTrayMenu(const DiagFn& diag) override;
    bool releaseTrayMenu(const DiagFn& diag) override;
    AdminWindowsState adminWindowsStatus() override { return admin_; }
    void setAdminWindows(bool enabled) override {
        admin_.enabled = enabled;
        admin_.error = 0;
    }
    std::int64_t relaunchApp() override;

    // HintBackend.
    bool canShowHud() const override { return true; }
    void showHud(const std::u16string& text) override { hudTexts_.push_back(text); }
    bool canPlaySounds() const override { return true; }
    SoundDecoder& soundDecoder() override { return decoder_; }
    void setSoundSamples(const SoundTable& samples) override { samples_ = samples; }
    void playSound(const std::string& name) override {
        if (const auto it = samples_.find(name); it != samples_.end() && it->second && !it->second->empty())
            playedSounds_.push_back(name);
    }
    void stopSound() override { ++soundStops_; }
    void keyClick(int vk) override { playedSounds_.push_back("key:" + std::to_string(vk)); }
    int soundStops() const { return soundStops_; }
    const SoundTable& soundSamples() const { return samples_; }

private:
    class Typist;

    void deliver(const RawKeyEvent& event);
    void apply(const RawKeyEvent& event);
    void userKey(int vk, int scan, bool up, bool drain = true);
    void typeUsKey(char16_t unit, bool drain);
    JobOutcome runJob(const InjectionJob& job);
    void controlKey(int vk, bool shift);
    void copySelection();
    void changeLayout(SimWindow& window, std::size_t layout, SimLayoutChange::Cause cause);
    std::optional<std::size_t> layoutIndex(std::string_view id) const;
    bool withholdAnnounced(const RawKeyEvent& event) const;
    void sendFocus();
    SimWindow* foreground();
    std::u16string classOf(std::optional<std::size_t> index) const;

    runtime::ManualLoop& loop_;
    std::vector<SimLayout> layouts_;
    std::vector<SimWindow> windows_;
    std::optional<std::size_t> foreground_;
    std::optional<std::size_t> remembered_;
    std::optional<std::size_t> trayReturn_;
    bool trayMenuOpen_ = false;
    SimTextField detachedField_;
    std::vector<std::u16string> processes_;
    KeyHook* hook_ = nullptr;
    std::unique_ptr<Typist> typist_;

    std::array<bool, 256> keyState_{};
    bool capsLock_ = false;
    // The windows' own composition of dead keys, as the system does it for the window with the
    // focus; a dead key waiting in one window does not carry over to another.
    DeadKeyComposer windowDeadKeys_;
    std::optional<std::size_t> deadKeysWindow_;
    std::uint32_t clock_ = 1;
    ClipboardContent clipboard_;
    std::int32_t clipboardSequence_ = 1;

    bool clipboardOpenFails_ = false;
    std::int64_t copyDelayMs_ = 0;
    bool layoutSwitchIgnored_ = false;
    bool passwordCheckFails_ = false;
    bool passwordCheckAvailable_ = true;
    std::optional<std::size_t> inputLimit_;
    bool inputDeferred_ = false;
    std::vector<RawKeyEvent> deferredInput_;
    bool capsToggleIgnored_ = false;
    Interception interceptionLimit_ = Interception::allTyping;
    Interception interception_ = Interception::nothing;
    std::vector<KeyChord> chords_;
    std::vector<ClipboardContent>
        clipboardHistory_;  // grabbed with exactly their modifiers, like X11 passive grabs

    std::int64_t jobDurationMs_ = 5;
    OneShotTimer jobTimer_;
    std::vector<InputKey> injected_;
    std::vector<SimEdit> edits_;
    std::vector<std::u16string> hudTexts_;
    std::vector<std::string> playedSounds_;
    // This desktop has no MPEG decoder: compressed samples are refused, as a failed decode is.
    class NoDecoder final : public SoundDecoder {
    public:
        std::optional<std::vector<std::uint8_t>> decode(std::span<const std::uint8_t>) override {
            return std::nullopt;
        }
    };
    NoDecoder decoder_;
    SoundTable samples_;
    int soundStops_ = 0;
    std::vector<SimLayoutChange> layoutChanges_;
    std::vector<SimDeliveredKey> delivered_;
    std::vector<Interception> interceptions_;
    std::vector<std::string> hookLog_;
    int capsToggles_ = 0;
    int interrupts_ = 0;
    int unannouncedWithholds_ = 0;
    AdminWindowsState admin_;
    bool hostPresent_ = true;
    int relaunches_ = 0;
};

}  // namespace vantor
