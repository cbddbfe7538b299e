// Feeds arbitrary bytes as a preferences file found on disk. Nothing may crash. The damage
// check must agree with the parser; the guard must move a damaged file aside and keep a
// copy of a good one; settings loaded from any bytes must survive being written back: the
// store's rewrite of the file re-loads to the same keys and values, and settings loaded again
// from the rewritten file equal the first ones. No two enabled hotkeys may be left the same.

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <vector>

#include "prefs_kit/prefs_store.h"
#include "runtime/atomic_file.h"
#include "vantor/settings/app_settings.h"
#include "vantor/settings/prefs_file_guard.h"

namespace fs = std::filesystem;
using vantor::AppSettings;
using vantor::PrefsStore;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

constexpr std::string_view kFolderPrefix = "vantor-prefs-fuzz-";

// libFuzzer ends without running exit handlers, so a run cleans up the folders of earlier
// runs whose process is gone.
void removeStaleFolders(const fs::path& base) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(base, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(kFolderPrefix)) continue;
        const long pid = std::strtol(name.c_str() + kFolderPrefix.size(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            fs::remove_all(entry.path(), error);
    }
}

// One folder per fuzzing process, in memory where the system has one (the store flushes
// every write).
const fs::path& folder() {
    static const fs::path path = [] {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        removeStaleFolders(base);
        fs::path dir = base / (std::string(kFolderPrefix) + std::to_string(::getpid()));
        fs::create_directories(dir);
        return dir;
    }();
    return path;
}

void writeRaw(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    require(static_cast<bool>(out));
}

void clearFolder() {
    for (const auto& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path());
}

// Every field of the settings, for comparing two loads.
auto snapshot(const AppSettings& s) {
    std::vector<vantor::LayoutSwitchHotkey> hotkeys;
    for (const auto* hotkey : s.hotkeyNotifiers()) hotkeys.push_back(hotkey->value());
    return std::make_tuple(hotkeys, s.launchAtStartup().value(), s.hasLaunchAtStartupKey(),
                           s.autoConvertWhileTyping().value(), s.autoConvertEager().value(),
                           s.typingDiagnostics().value(), s.fixTypos().value(), s.typoCodeApps().value(),
                           s.hudEnabled().value(), s.soundsEnabled().value(), s.localeCode().value(),
                           s.themeModeKey().value(), s.onboardingShown(), s.typoIntroShown(),
                           s.elevatedNoticeShown(), s.typoHintCount(), s.typoIntroAttempts(),
                           s.elevatedNoticeAttempts(), s.autoConvertHintCount(), s.lastNotificationKind(),
                           s.notifiedUpdateBuild().value(), s.undoneWords().value(), s.allowedWords().value(),
                           s.replacements().value(), s.excludedApps().value(), s.soundChoices().value());
}

// Each of our keys with the typed reads the settings use.
using KeyValues =
    std::map<std::string, std::tuple<std::optional<bool>, std::optional<std::int64_t>,
                                     std::optional<std::string>, std::optional<std::vector<std::string>>>>;
KeyValues keyValues(const PrefsStore& store) {
    KeyValues result;
    for (const std::string& key : store.keys())
        result[key] = {store.getBool(key), store.getInt(key), store.getString(key), store.getStringList(key)};
    return result;
}

void checkDamageAndGuard(std::string_view bytes) {
    const nlohmann::json parsed = PrefsStore::parseJson(bytes);
    const std::optional<std::string> damage = vantor::prefsFileDamage(bytes);
    if (!damage) require(parsed.is_object());
    if (parsed.is_object()) require(!damage || *damage == "not UTF-8");

    const fs::path file = folder() / "guarded.json";
    fs::path backup = file;
    backup += ".bak";
    fs::path broken = file;
    broken += ".broken";
    writeRaw(file, bytes);
    const auto repair = vantor::guardPrefsFile(file);
    if (bytes.empty()) {
        require(!repair && fs::exists(file));
    } else if (damage) {
        // Damaged and no good copy: moved aside whole, nothing restored.
        require(repair && repair->reason == *damage && repair->byteCount == bytes.size());
        require(repair->movedAside && !repair->restored && !fs::exists(file));
        require(runtime::readWholeFile(broken) == std::string(bytes));
    } else {
        require(!repair && runtime::readWholeFile(file) == std::string(bytes));
        require(runtime::readWholeFile(backup) == std::string(bytes));
    }
}

void checkLoadAndWriteBack(std::string_view bytes) {
    const fs::path file = folder() / "preferences.json";
    writeRaw(file, bytes);  // unguarded: the store must cope with damage on its own too

    decltype(snapshot(std::declval<const AppSettings&>())) first;
    KeyValues loaded;
    {
        AppSettings settings;
        settings.load(file);
        require(settings.isLoaded());
        first = snapshot(settings);
        // The load repairs duplicates: no two enabled hotkeys are the same keys.
        std::set<std::string> identities;
        for (const auto* hotkey : settings.hotkeyNotifiers())
            if (const auto identity = AppSettings::hotkeyIdentity(hotkey->value()))
                require(identities.insert(*identity).second);
        const auto store = settings.prefsStore();
        loaded = keyValues(*store);
        // Any write rewrites the whole file from memory.
        require(store->setBool("fuzz.probe", true));
        require(store->remove("fuzz.probe"));
    }

    // The rewritten file is good, and re-reads to the same keys and values.
    const std::optional<std::string> rewritten = runtime::readWholeFile(file);
    require(rewritten && !vantor::prefsFileDamage(*rewritten));
    {
        const PrefsStore again(file);
        require(keyValues(again) == loaded);
    }
    // Settings read from the rewritten file are the settings first loaded.
    AppSettings again;
    again.load(file);
    require(snapshot(again) == first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    clearFolder();
    checkDamageAndGuard(bytes);
    checkLoadAndWriteBack(bytes);
    return 0;
}
