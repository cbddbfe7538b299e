// vantor as a user meets it, on a private Xvfb with a real Qt line edit:
//  - BM_SpaceToCorrectedWord: from the space that ends a word typed on the wrong layout to the
//    moment the line edit holds the corrected word (the edit's own change notifications carry
//    the time), median and 95th percentile;
//  - BM_ResidentMemory: vantor's resident memory after start and after typing many words.
// Keys are typed through XTest; vantor runs with VANTOR_ACCEPT_INJECTED=1, as under Xvfb it must.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "host/x11/tests/child_process.h"
#include "host/x11/tests/user_keyboard.h"
#include "host/x11/tests/xvfb_server.h"
#include "host/x11/x11_layouts.h"
#include "test_support/temp_folder.h"

namespace {

using vantor::x11::X11Layouts;
using vantor::x11::testing::ChildProcess;
using vantor::x11::testing::UserKeyboard;
using vantor::x11::testing::XvfbServer;

struct WrongWord {
    const char32_t* keys;  // as typed on the US layout
    const char* fixed;     // what the line edit holds afterwards
};

constexpr WrongWord kWrongWords[] = {{U"ghbdtn", "привет"}, {U"vbh", "мир"},       {U"ckjdj", "слово"},
                                     {U"ljhjuf", "дорога"}, {U"hf,jnf", "работа"}, {U"ntrcn", "текст"}};
constexpr const char32_t* kRightWords[] = {U"hello",  U"world", U"people", U"computer", U"house",
                                           U"thanks", U"right", U"letter", U"window",   U"simple"};

std::int64_t nowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Xvfb, the line edit and vantor, for one benchmark.
class Desktop {
public:
    Desktop() {
        if (!server_.ok()) return;
        for (const char* folder : {"runtime", "config", "data", "tmp"})
            std::filesystem::create_directories(home_ / folder);
        std::filesystem::permissions(home_ / "runtime", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        // VANTOR_BENCH_PREFS: preferences to run with, e.g. {"vantor.auto_convert_eager": false}.
        // The window a first start opens would take the keys from the line edit: it was shown.
        std::string prefs = "{\"vantor.onboarding_shown\": true}";
        if (const char* extra = std::getenv("VANTOR_BENCH_PREFS");
            extra && std::string_view(extra).find('{') == 0)
            prefs = "{\"vantor.onboarding_shown\": true, " + std::string(extra).substr(1);
        home_.write("config/vantor/preferences.json", prefs);
        peer_ = std::make_unique<ChildProcess>(std::vector<std::string>{LINE_EDIT_PEER_PATH},
                                               std::vector<std::string>{"DISPLAY=" + server_.display()});
        if (peer_->readLine() != "ready") return;
        program_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{VANTOR_PROGRAM_PATH},
            std::vector<std::string>{"DISPLAY=" + server_.display(), "HOME=" + home_.path().string(),
                                     "XDG_RUNTIME_DIR=" + (home_ / "runtime").string(),
                                     "XDG_CONFIG_HOME=" + (home_ / "config").string(),
                                     "XDG_DATA_HOME=" + (home_ / "data").string(),
                                     "TMPDIR=" + (home_ / "tmp").string(), "VANTOR_ACCEPT_INJECTED=1"});
        for (auto line = program_->readLine(30000); line; line = program_->readLine(30000))
            if (*line == "vantor: running") {
                pid_ = findPid();
                break;
            }
        user_ = std::make_unique<UserKeyboard>(server_.display());
        layouts_ = std::make_unique<X11Layouts>(server_.display());
        ok_ = pid_ > 0 && peerCommand("watch") == "ok";
    }

    bool ok() const { return ok_; }
    UserKeyboard& user() { return *user_; }

    // A command to the line edit; its reply, skipping change notices.
    std::string peerCommand(const std::string& command) {
        peer_->writeLine(command);
        for (auto line = peer_->readLine(); line; line = peer_->readLine())
            if (line->rfind("changed ", 0) != 0) return *line;
        return {};
    }

    // Waits for the line edit to hold `text`; the time it changed to it (µs), or -1.
    std::int64_t waitForText(const std::string& text, int limitMs = 3000) {
        for (auto line = peer_->readLine(limitMs); line; line = peer_->readLine(limitMs)) {
            if (line->rfind("changed ", 0) != 0) continue;
            const std::size_t space = line->find(' ', 8);
            lastText_ = line->substr(space + 1);
            if (lastText_ == text) return std::stoll(line->substr(8, space - 8));
        }
        return -1;
    }
    const std::string& lastText() const { return lastText_; }

    // A fresh field on the US layout, with vantor's word tracking reset (End is a caret key).
    void freshField() {
        layouts_->requestLayout("us");
        user_->press(115);  // End
        peerCommand("clear");
        sleepMs(30);
    }

    void type(std::u32string_view keys, int msPerKey) {
        for (const char32_t c : keys) {
            user_->typeUs(std::u32string(1, c));
            if (msPerKey > 0) sleepMs(msPerKey);
        }
    }

    // A field of /proc/<pid>/status in kB: VmRSS, or RssAnon (the private part) and RssFile
    // (pages of mapped files such as the word data, shared and given back under pressure).
    long statusKb(std::string_view field = "VmRSS:") const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind(field, 0) == 0) return std::stol(line.substr(field.size()));
        return -1;
    }
    long residentKb() const { return statusKb(); }

private:
    // The program's pid: the ChildProcess knows it but does not say; the journal does not either,
    // so look for the newest process running our program file.
    static pid_t findPid() {
        pid_t newest = -1;
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            const std::string name = entry.path().filename();
            if (name.find_first_not_of("0123456789") != std::string::npos) continue;
            std::error_code error;
            const auto exe = std::filesystem::read_symlink(entry.path() / "exe", error);
            if (!error && exe == std::filesystem::path(VANTOR_PROGRAM_PATH))
                newest = std::max(newest, std::stoi(name));
        }
        return newest;
    }

    XvfbServer server_;
    vantor::testing::TempFolder home_;
    std::unique_ptr<ChildProcess> peer_;
    std::unique_ptr<ChildProcess> program_;
    std::unique_ptr<UserKeyboard> user_;
    std::unique_ptr<X11Layouts> layouts_;
    pid_t pid_ = -1;
    bool ok_ = false;
    std::string lastText_;
};

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

void BM_SpaceToCorrectedWord(benchmark::State& state) {
    Desktop desktop;
    if (!desktop.ok()) {
        state.SkipWithError("Xvfb, the line edit or vantor did not start");
        return;
    }
    std::vector<double> ms;
    std::size_t failed = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        const WrongWord& word = kWrongWords[i++ % std::size(kWrongWords)];
        desktop.freshField();
        desktop.type(word.keys, static_cast<int>(state.range(0)));
        sleepMs(100);
        const std::int64_t spaceUs = nowUs();
        desktop.user().typeUs(U" ");
        const std::int64_t doneUs = desktop.waitForText(std::string(word.fixed) + " ");
        if (doneUs < 0) {
            ++failed;
            if (std::getenv("VANTOR_BENCH_VERBOSE"))
                std::fprintf(stderr, "left: %s\n", desktop.lastText().c_str());
        } else
            ms.push_back(static_cast<double>(doneUs - spaceUs) / 1000.0);
        sleepMs(300);  // the layout follows and the keyboard is released before the next word
    }
    state.counters["median_ms"] = percentile(ms, 0.5);
    state.counters["p95_ms"] = percentile(ms, 0.95);
    state.counters["not_corrected"] = static_cast<double>(failed);
}
// Milliseconds between keys: a fast burst and an ordinary fast typist.
BENCHMARK(BM_SpaceToCorrectedWord)->Arg(15)->Arg(60)->Iterations(60)->Unit(benchmark::kMillisecond);

void BM_ResidentMemory(benchmark::State& state) {
    Desktop desktop;
    if (!desktop.ok()) {
        state.SkipWithError("Xvfb, the line edit or vantor did not start");
        return;
    }
    const long atStartKb = desktop.residentKb();
    state.counters["anon_start_MB"] = static_cast<double>(desktop.statusKb("RssAnon:")) / 1024.0;
    std::mt19937 random(7);
    const auto words = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int n = 0; n < words; ++n) {
            if (n % 40 == 0) desktop.freshField();  // keep the field short
            // One word in ten needs fixing, as in ordinary typing.
            if (random() % 10 == 0) {
                desktop.type(kWrongWords[random() % std::size(kWrongWords)].keys, 2);
                desktop.type(U" ", 0);
                sleepMs(250);
                desktop.freshField();
            } else {
                desktop.type(kRightWords[random() % std::size(kRightWords)], 2);
                desktop.type(U" ", 2);
            }
        }
    }
    sleepMs(500);
    state.counters["rss_start_MB"] = static_cast<double>(atStartKb) / 1024.0;
    state.counters["rss_after_MB"] = static_cast<double>(desktop.residentKb()) / 1024.0;
    state.counters["anon_after_MB"] = static_cast<double>(desktop.statusKb("RssAnon:")) / 1024.0;
    state.counters["file_after_MB"] = static_cast<double>(desktop.statusKb("RssFile:")) / 1024.0;
    state.counters["words"] = words;
}
BENCHMARK(BM_ResidentMemory)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
