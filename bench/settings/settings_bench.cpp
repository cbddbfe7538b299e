// Start-up cost of the settings: guard + load of a preferences file holding full lists
// (200 exceptions, 200 dictionary words, 200 replacements), and the cost of one persisted
// list change (a whole-file rewrite through a flushed temporary file).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "prefs_kit/prefs_store.h"
#include "vantor/settings/app_settings.h"
#include "vantor/settings/prefs_file_guard.h"

namespace {

class BenchFolder {
public:
    BenchFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / ("vantor-bench-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
        nlohmann::json prefs = nlohmann::json::object();
        auto key = [](const char* name) { return std::string(vantor::PrefsStore::kKeyPrefix) + name; };
        std::vector<std::string> undone, allowed, replacements;
        for (int i = 0; i < 200; ++i) {
            undone.push_back("ghbdtnckjdj" + std::to_string(i));
            allowed.push_back("словечко" + std::to_string(i));
            replacements.push_back("abbr" + std::to_string(i) + "\tan expansion of some length, number " +
                                   std::to_string(i));
        }
        prefs[key("undone_words")] = undone;
        prefs[key("allowed_words")] = allowed;
        prefs[key("replacements")] = replacements;
        prefs[key("excluded_apps")] = std::vector<std::string>{"code.exe\tVS Code", "wt.exe\tTerminal"};
        prefs[key("layout_switch_hotkey")] = "doubleShift";
        prefs[key("hotkey_upper")] = "chord:control+shift:458776:U";
        prefs[key("sound_layout_en")] = "builtin:tick";
        prefs[key("sound_layout_ru")] = "builtin:tock";
        prefs[key("fix_typos")] = true;
        prefs[key("ui_locale")] = "ru";
        std::ofstream(file(), std::ios::binary) << prefs.dump();
    }
    ~BenchFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    std::filesystem::path file() const { return path_ / "preferences.json"; }

private:
    std::filesystem::path path_;
};

void BM_LoadFullLists(benchmark::State& state) {
    BenchFolder folder;
    for (auto _ : state) {
        vantor::AppSettings settings;
        settings.load(folder.file());
        benchmark::DoNotOptimize(settings.replacements()().size());
    }
}
BENCHMARK(BM_LoadFullLists)->Unit(benchmark::kMicrosecond);

void BM_GuardThenLoadFullLists(benchmark::State& state) {
    BenchFolder folder;
    vantor::guardPrefsFile(folder.file());  // the backup exists from then on, as after any start
    for (auto _ : state) {
        benchmark::DoNotOptimize(vantor::guardPrefsFile(folder.file()));
        vantor::AppSettings settings;
        settings.load(folder.file());
        benchmark::DoNotOptimize(settings.replacements()().size());
    }
}
BENCHMARK(BM_GuardThenLoadFullLists)->Unit(benchmark::kMicrosecond);

void BM_AddWordPersisted(benchmark::State& state) {
    BenchFolder folder;
    vantor::AppSettings settings;
    settings.load(folder.file());
    int i = 0;
    for (auto _ : state)
        settings.addAllowedWord(u"слово" + std::u16string(1, static_cast<char16_t>(u'а' + i++ % 32)));
}
BENCHMARK(BM_AddWordPersisted)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
