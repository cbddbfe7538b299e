// Journal throughput: 10,000 printed trace lines captured, labelled, stored and written to a
// real file in a temporary folder (the file is flushed at the end of each batch).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "app_log_kit/app_logger.h"
#include "runtime/debug_print.h"
#include "runtime/manual_loop.h"

namespace {

constexpr int kLines = 10'000;

class Folder {
public:
    Folder() {
        std::random_device random;
        path = std::filesystem::temp_directory_path() / ("vantor-journal-bench-" + std::to_string(random()));
        std::filesystem::create_directories(path);
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

void BM_JournalTraceLines(benchmark::State& state) {
    Folder folder;
    runtime::ManualLoop loop;
    // The console stays quiet: the journal's capture chains to this sink.
    runtime::DebugPrintSink previous = runtime::setDebugPrintSink([](std::string_view) {});
    {
        vantor::AppLogger logger(loop, [&] { return folder.path; });
        logger.capturePrints();
        for (auto _ : state) {
            for (int i = 0; i < kLines; ++i)
                runtime::debugPrint("[LF] idle <5 latin> word end space, rule keepKnown");
            logger.flush();
            state.PauseTiming();
            logger.clear();
            state.ResumeTiming();
        }
    }
    runtime::setDebugPrintSink(std::move(previous));
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_JournalTraceLines)->Unit(benchmark::kMillisecond);

}  // namespace
