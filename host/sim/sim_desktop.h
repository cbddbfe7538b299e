#pragma once
// A deterministic in-memory desktop: windows of programs, each with a focused text field and
// its own current keyboard layout; the installed layouts; the clipboard with its change
// counter; the system key state. It is the host's backend for tests: a test plays the user
// (types keys, clicks, switches programs) on a ManualLoop, and every synthetic key and edit
// the host makes is recorded so the exact sequence and the final text can be checked.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/common/host_backend.h"
#include "host/common/key_hook.h"
#include "host/common/one_shot_timer.h"
#include "host/sim/sim_text_field.h"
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
    std::int32_t integrity = 0x2000;
    std::size_t layout = 0;  // index into the installed layouts
    SimTextField field;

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

class SimDesktop final : public HostBackend {
public:
    SimDesktop(runtime::ManualLoop& loop, std::vector<SimLayout> layouts);
    ~SimDesktop() override;

    // The standard desktop: English (US) and Russian installed, one Notepad window focused.
    static std::vector<SimLayout> defaultLayouts();

    // The host's keyboard watch, which sees every key before the focused window does.
    void attachHook(KeyHook* hook) { hook_ = hook; }
    // How long a queued edit takes before the host answers it.
    void setJobDurationMs(std::int64_t ms) { jobDurationMs_ = ms; }

    // Windows.
    std::size_t openWindow(SimWindow window);
    void focusWindow(std::size_t index);
    void clearForeground();
    SimWindow& window(std::size_t index) { return windows_.at(index); }
    SimTextField& field();
    const SimTextField& field() const;
    std::u16string fieldText() const { return field().text(); }
    void setProcesses(std::vector<std::u16string> executables) { processes_ = std::move(executables); }
    // Switches the foreground window's layout, as the user would with the system hotkey.
    void selectLayout(std::string_view id);
    const KeyboardLayout& currentLayout() const;
    // The system's view of layouts and windows, for switching the input language.
    std::vector<std::uint64_t> layoutHandles() const;
    std::optional<std::int64_t> foregroundHwnd() const;
    // What the window does on an input-language change request: switches to that layout if it
    // is installed, a moment later (posted on the loop), as a real window does.
    void requestInputLanguage(std::int64_t hwnd, std::uint64_t handle);

    // The user. Each key is pressed down and up; `msPerKey` passes on the loop after each.
    // `usKeys` names keys by what they give on a US keyboard: "ghbdtn " in Russian gives привет.
    void typeKeys(std::u16string_view usKeys, std::int64_t msPerKey = 0);
    void pressKey(int vk, std::int64_t msAfter = 0);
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

    // What happened.
    const std::vector<InputKey>& injected() const { return injected_; }
    const std::vector<SimEdit>& edits() const { return edits_; }
    std::optional<std::u16string> clipboard() const { return clipboard_; }
    const std::vector<std::u16string>& hudTexts() const { return hudTexts_; }
    const std::vector<std::string>& playedSounds() const { return playedSounds_; }
    int relaunches() const { return relaunches_; }
    // Whether the UI-access executable and the host program exist next to the running one.
    void setProgramFiles(bool uiAccessPresent, bool hostPresent) {
        admin_.available = uiAccessPresent;
        hostPresent_ = hostPresent;
    }

    // HostBackend.
    bool asyncKeyDown(int vk) const override;
    bool capsLockOn() const override { return capsLock_; }
    std::u16string charsOfKey(int vk, int scan, bool shift, bool capsLock) override;
    void sendInput(const InputBatch& batch) override;
    void startJob(const InjectionJob& job, std::function<void()> done) override;
    void finishRunningJob() override;
    void runJobNow(const InjectionJob& job) override;
    std::optional<std::u16string> readClipboardText() override { return clipboard_; }
    bool writeClipboardText(const std::u16string& text) override;
    std::int32_t clipboardSequence() const override { return clipboardSequence_; }
    std::vector<InstalledLayoutInfo> installedLayouts() override;
    std::vector<LayoutCharTable> layoutTables() override;
    std::optional<ForegroundFacts> foregroundWindow() override;
    std::vector<std::u16string> windowExecutables() override;
    std::vector<std::u16string> processExecutables() override;
    bool passwordFieldFocused() override;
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
    void showHud(const std::u16string& text) override { hudTexts_.push_back(text); }
    void playKeySound(const std::string& name) override { playedSounds_.push_back(name); }

private:
    void deliver(const RawKeyEvent& event);
    void apply(const RawKeyEvent& event);
    void userKey(int vk, int scan, bool up);
    void runJob(const InjectionJob& job);
    void typeText(std::u16string_view text, bool unicodeOnly);
    void pressWithControl(int vk);
    std::optional<std::size_t> layoutForText(std::u16string_view text) const;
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

    std::array<bool, 256> keyState_{};
    bool capsLock_ = false;
    std::uint32_t clock_ = 1;
    std::optional<std::u16string> clipboard_;
    std::int32_t clipboardSequence_ = 1;

    std::int64_t jobDurationMs_ = 5;
    OneShotTimer jobTimer_;
    std::vector<InputKey> injected_;
    std::vector<SimEdit> edits_;
    std::vector<std::u16string> hudTexts_;
    std::vector<std::string> playedSounds_;
    AdminWindowsState admin_;
    bool hostPresent_ = true;
    int relaunches_ = 0;
};

}  // namespace vantor
