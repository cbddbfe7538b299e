#pragma once
// Every bracket-tagged diagnostic line of the program ("[Settings] ...") goes through
// debugPrint, so that one sink (the journal) can capture them all. Lines carry shapes of
// typed text only (LogText), never the text itself.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

using DebugPrintSink = std::function<void(std::string_view line)>;

// Hands the line to the installed sink, or writes it to stderr when none is installed.
// Safe from any thread; lines reach the sink one at a time, never interleaved.
void debugPrint(std::string_view line);

// Installs the sink and returns the previous one; an empty sink restores stderr.
DebugPrintSink setDebugPrintSink(DebugPrintSink sink);

// Collects every printed line while it lives (tests, the self-test), then puts the previous
// sink back.
class DebugPrintCapture {
public:
    DebugPrintCapture();
    ~DebugPrintCapture();
    DebugPrintCapture(const DebugPrintCapture&) = delete;
    DebugPrintCapture& operator=(const DebugPrintCapture&) = delete;

    std::vector<std::string> lines() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    DebugPrintSink previous_;
};

}  // namespace runtime
