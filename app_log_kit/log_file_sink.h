#pragma once
// Appends journal entries to "vantor.log" in batches: a 500 ms timer on the loop, or at once
// for warnings, errors and a buffer beyond 64 KiB, so that the lines that matter survive a
// crash. Writes happen on the loop thread, one after the other, so lines never interleave and
// a flush, a clear and a rewrite never overlap. File errors are swallowed: the journal is
// best-effort and never disturbs the app.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app_log_kit/log_entry.h"
#include "runtime/event_loop.h"

namespace vantor {

class LogFileSink {
public:
    static constexpr std::string_view kFileName = "vantor.log";
    static constexpr std::size_t kFlushThreshold = 65535;
    static constexpr std::int64_t kFlushDelayMs = 500;
    static constexpr std::uintmax_t kReplayBytes = 1'048'576;
    static constexpr std::uintmax_t kCutBackBytes = 5'242'880;
    static constexpr std::size_t kReplayLines = 1000;

    // Finds the journal folder; nothing when there is none. Asked once per sink.
    using FolderResolver = std::function<std::optional<std::filesystem::path>()>;

    LogFileSink(runtime::EventLoop& loop, FolderResolver resolveFolder);
    // Writes what is still buffered.
    ~LogFileSink();
    LogFileSink(const LogFileSink&) = delete;
    LogFileSink& operator=(const LogFileSink&) = delete;

    void append(const LogEntry& entry);
    // Writes the buffered lines now.
    void flush();
    // Cancels the timer, drops the buffer and deletes the file. True when the file is gone
    // (deleted or never there); false when there is no folder or the deletion failed.
    bool clear();
    // The journal's folder and file, flushed first; nothing when the folder cannot be resolved.
    std::optional<std::filesystem::path> folder();
    std::optional<std::filesystem::path> filePath();

    // The entries of the journal's tail (at most the last 1 MiB and 1000 non-blank lines); a
    // journal beyond 5 MiB is cut back to exactly those lines. Nothing on any failure.
    std::vector<LogEntry> replayTail();

private:
    const std::optional<std::filesystem::path>& folder_();
    void write_(const std::string& text);

    runtime::EventLoop& loop_;
    FolderResolver resolveFolder_;
    bool resolved_ = false;
    std::optional<std::filesystem::path> resolvedFolder_;
    std::string buffer_;
    std::optional<runtime::TimerId> timer_;
};

}  // namespace vantor
