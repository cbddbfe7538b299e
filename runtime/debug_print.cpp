/*
 * Keeps one process-wide sink behind one lock and hands each line to it, or to stderr while it is
 * empty. The lock is held while the sink runs, so swapping the sink waits for a print in progress
 * on another thread. DebugPrintCapture builds on that swap.
 */
#include "runtime/debug_print.h"

#include <cstdio>
#include <utility>

namespace runtime {
namespace {

// Recursive so that a sink may itself print (the line then goes to the same sink).
std::recursive_mutex& sinkMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

DebugPrintSink& installedSink() {
    static DebugPrintSink sink;
    return sink;
}

}  // namespace

void debugPrint(std::string_view line) {
    std::lock_guard lock(sinkMutex());
    if (const DebugPrintSink& sink = installedSink()) {
        sink(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

DebugPrintSink setDebugPrintSink(DebugPrintSink sink) {
    std::lock_guard lock(sinkMutex());
    return std::exchange(installedSink(), std::move(sink));
}

DebugPrintCapture::DebugPrintCapture() {
    previous_ = setDebugPrintSink([this](std::string_view line) {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
    });
}

// Nested captures must end in reverse order: each puts back the sink it found, and a capture's
// sink points at its own object.
DebugPrintCapture::~DebugPrintCapture() {
    setDebugPrintSink(std::move(previous_));
}

std::vector<std::string> DebugPrintCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

void DebugPrintCapture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace runtime
