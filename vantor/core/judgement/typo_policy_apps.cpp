// Where typos are corrected: code editors, terminals, prose fields and the maker's own apps.
#include <algorithm>
#include <array>

#include "runtime/text_case.h"
#include "runtime/utf.h"
#include "vantor/core/judgement/typo_policy.h"

namespace vantor {

namespace {

constexpr std::array<std::string_view, 21> kCodeEditors = {"com.microsoft.vscode",
                                                           "com.microsoft.vscodeinsiders",
                                                           "com.todesktop.230313mzl4w4u92",
                                                           "com.apple.dt.xcode",
                                                           "com.google.android.studio",
                                                           "code.exe",
                                                           "code - insiders.exe",
                                                           "cursor.exe",
                                                           "devenv.exe",
                                                           "sublime_text.exe",
                                                           "studio64.exe",
                                                           "idea64.exe",
                                                           "pycharm64.exe",
                                                           "webstorm64.exe",
                                                           "phpstorm64.exe",
                                                           "clion64.exe",
                                                           "goland64.exe",
                                                           "rider64.exe",
                                                           "rubymine64.exe",
                                                           "datagrip64.exe",
                                                           "rustrover64.exe"};

constexpr std::array<std::string_view, 17> kTerminals = {"windowsterminal.exe",
                                                         "openconsole.exe",
                                                         "conhost.exe",
                                                         "alacritty.exe",
                                                         "wezterm-gui.exe",
                                                         "mintty.exe",
                                                         "cmd.exe",
                                                         "powershell.exe",
                                                         "pwsh.exe",
                                                         "com.apple.terminal",
                                                         "com.googlecode.iterm2",
                                                         "dev.warp.warp-stable",
                                                         "com.github.wez.wezterm",
                                                         "net.kovidgoyal.kitty",
                                                         "org.alacritty",
                                                         "io.alacritty",
                                                         "com.mitchellh.ghostty"};

constexpr std::array<std::string_view, 2> kTerminalClasses = {"CASCADIA_HOSTING_WINDOW_CLASS",
                                                              "ConsoleWindowClass"};

constexpr std::array<std::string_view, 4> kLineupApps = {"com.vantor.notes", "vantor-notes.exe",
                                                         "com.vantor.clip", "vantor-clip.exe"};

// An editor whose chat prompt is prose although the application is a code editor.
constexpr std::string_view kProseApp = "com.todesktop.230313mzl4w4u92";
constexpr std::array<std::string_view, 2> kProseClasses = {"ui-prompt-input-editor__input",
                                                           "aislash-editor-input"};

std::string lowerId(std::string_view id) {
    return runtime::utf16ToUtf8(runtime::toLower(runtime::utf8ToUtf16Lossy(id)));
}

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

std::string_view typoCodeAppsKey(TypoCodeApps value) {
    switch (value) {
        case TypoCodeApps::all:
            return "all";
        case TypoCodeApps::off:
            return "off";
        case TypoCodeApps::cyrillic:
            break;
    }
    return "cyrillic";
}

TypoCodeApps typoCodeAppsFromKey(std::string_view key) {
    if (key == "all") return TypoCodeApps::all;
    if (key == "off") return TypoCodeApps::off;
    return TypoCodeApps::cyrillic;
}

bool TypoPolicy::isCodeEditor(std::string_view appId) {
    std::string id = lowerId(appId);
    return contains(kCodeEditors, id) || id.starts_with("com.jetbrains.") ||
           id.starts_with("com.sublimetext.");
}

bool TypoPolicy::isTerminal(std::string_view appId, std::string_view className) {
    return contains(kTerminalClasses, className) || contains(kTerminals, lowerId(appId));
}

bool TypoPolicy::isCodeApp(std::string_view appId, std::string_view className) {
    return isTerminal(appId, className) || isCodeEditor(appId);
}

bool TypoPolicy::isLineupApp(std::string_view appId) {
    return contains(kLineupApps, lowerId(appId));
}

bool TypoPolicy::hasProseFields(std::string_view appId) {
    return lowerId(appId) == kProseApp;
}

bool TypoPolicy::isProseField(std::string_view appId, const std::vector<std::string>& classes) {
    if (!hasProseFields(appId)) return false;
    return std::any_of(classes.begin(), classes.end(),
                       [](const std::string& c) { return contains(kProseClasses, c); });
}

std::optional<std::string_view> TypoPolicy::languageOf(Script script) {
    if (script == Script::cyrillic) return "ru";
    if (script == Script::latin) return "en";
    return std::nullopt;
}

LayoutRef TypoPolicy::layoutFor(Script script, const std::vector<LayoutRef>& layouts) {
    std::optional<std::string_view> language = languageOf(script);
    if (!language) return nullptr;
    LayoutRef first;
    for (const LayoutRef& layout : layouts) {
        if (!layout || layout->script != script) continue;
        // A second language of the same script (Ukrainian beside Russian) makes the
        // spell-check language a guess: correct nothing rather than the wrong language.
        if (layout->lang != *language) return nullptr;
        if (!first) first = layout;
    }
    return first;
}

}  // namespace vantor
