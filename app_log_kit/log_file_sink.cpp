/*
 * Collects journal lines in a string buffer and appends them to the file in batches: when the
 * loop's timer fires, when a serious entry or a large buffer calls for it, or when a caller asks.
 * The folder is looked up on first need and the answer is kept, even when it is a failure. Replay,
 * clearing and path queries first empty the buffer, by writing or dropping it, so that no older
 * line reaches the file afterwards. Replay also shortens a file that has grown too long.
 */
#include "app_log_kit/log_file_sink.h"

#include <fstream>
#include <string_view>
#include <system_error>

#include "app_log_kit/log_line_format.h"
#include "runtime/atomic_file.h"
#include "runtime/utf.h"

namespace vantor {

namespace fs = std::filesystem;

namespace {

bool isBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r\f\v") == std::string_view::npos;
}

}  // namespace

LogFileSink::LogFileSink(runtime::EventLoop& loop, FolderResolver resolveFolder)
    : loop_(loop), resolveFolder_(std::move(resolveFolder)) {}

// The timer's callback captures this object, so it must be cancelled before the object goes away.
// The loop therefore has to outlive the sink.
LogFileSink::~LogFileSink() {
    if (timer_) loop_.cancelTimer(*timer_);
    timer_.reset();
    flush();
}

const std::optional<fs::path>& LogFileSink::folder_() {
    if (!resolved_) {
        // Set before the call, so a resolver that throws is not asked again.
        resolved_ = true;
        try {
            if (resolveFolder_) resolvedFolder_ = resolveFolder_();
        } catch (const std::exception&) {
            resolvedFolder_.reset();
        }
        if (resolvedFolder_ && resolvedFolder_->empty()) resolvedFolder_.reset();
    }
    return resolvedFolder_;
}

void LogFileSink::append(const LogEntry& entry) {
    LogLineFormat::appendLine(buffer_, entry);
    // Relies on the levels being declared in rising order. A buffer of exactly 65535 bytes still
    // waits for the timer; one of 65536 is written at once.
    if (entry.level() >= AppLogLevel::warning || buffer_.size() > kFlushThreshold) {
        flush();
        return;
    }
    // A running timer is not restarted, so a steady stream of entries cannot keep postponing the
    // write.
    if (!timer_) {
        timer_ = loop_.startTimer(kFlushDelayMs, [this] {
            // This timer has already fired; forgetting it first keeps flush from cancelling it.
            timer_.reset();
            flush();
        });
    }
}

void LogFileSink::flush() {
    if (timer_) {
        loop_.cancelTimer(*timer_);
        timer_.reset();
    }
    if (buffer_.empty()) return;
    std::string text;
    // The buffer is emptied before the write, so text that cannot be written is dropped, not tried
    // again.
    text.swap(buffer_);
    write_(text);
}

void LogFileSink::write_(const std::string& text) {
    const auto& folder = folder_();
    if (!folder) return;
    std::error_code ec;
    fs::create_directories(*folder, ec);
    std::ofstream out(*folder / kFileName, std::ios::binary | std::ios::app);
    if (!out) return;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
}

bool LogFileSink::clear() {
    if (timer_) {
        loop_.cancelTimer(*timer_);
        timer_.reset();
    }
    buffer_.clear();
    const auto& folder = folder_();
    if (!folder) return false;
    std::error_code ec;
    // A missing file sets no error and so counts as success.
    fs::remove(*folder / kFileName, ec);
    return !ec;
}

std::optional<fs::path> LogFileSink::folder() {
    flush();
    return folder_();
}

std::optional<fs::path> LogFileSink::filePath() {
    auto dir = folder();
    if (!dir) return std::nullopt;
    return *dir / kFileName;
}

std::vector<LogEntry> LogFileSink::replayTail() {
    try {
        // Lines still in the buffer belong to the tail too, so they are written before the size is
        // taken.
        flush();
        const auto& folder = folder_();
        if (!folder) return {};
        const fs::path file = *folder / kFileName;
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) return {};
        const std::uintmax_t size = fs::file_size(file, ec);
        if (ec) return {};

        std::ifstream in(file, std::ios::binary);
        if (!in) return {};
        const std::uintmax_t readSize = size > kReplayBytes ? kReplayBytes : size;
        // For a file of 3,000,000 bytes, reading starts at 1,951,424 and covers the last
        // 1,048,576.
        if (size > kReplayBytes) in.seekg(static_cast<std::streamoff>(size - kReplayBytes));
        std::string raw(static_cast<std::size_t>(readSize), '\0');
        in.read(raw.data(), static_cast<std::streamsize>(raw.size()));
        raw.resize(static_cast<std::size_t>(in.gcount()));
        // Closed before the possible replacement of the same file below, which an open stream can
        // block on Windows.
        in.close();
        if (size > kReplayBytes) {
            // The read most likely began inside a line: drop up to and including the cut line.
            auto firstBreak = raw.find('\n');
            raw.erase(0, firstBreak == std::string::npos ? raw.size() : firstBreak + 1);
        }
        // Damaged bytes become U+FFFD rather than losing the line.
        const std::string text = runtime::utf16ToUtf8(runtime::utf8ToUtf16Lossy(raw));

        // These views point into text, which must stay unchanged until the cut-back has used them.
        std::vector<std::string_view> lines;
        std::string_view rest(text);
        while (!rest.empty()) {
            auto end = rest.find('\n');
            std::string_view line = rest.substr(0, end);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (!isBlank(line)) lines.push_back(line);
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
        // Keeps the newest lines: of 1200, the first 200 go.
        if (lines.size() > kReplayLines) lines.erase(lines.begin(), lines.end() - kReplayLines);

        std::vector<LogEntry> entries;
        entries.reserve(lines.size());
        for (std::string_view line : lines)
            if (auto entry = LogLineFormat::parse(line)) entries.push_back(std::move(*entry));

        // The test uses the whole file's size, not the part read. The lines are written back
        // rather than the parsed entries, so a line that parse rejects still stays in the file.
        if (size > kCutBackBytes) {
            std::string kept;
            for (std::string_view line : lines) {
                kept += line;
                kept += '\n';
            }
            (void)runtime::replaceFileAtomically(file, kept);  // a failed cut-back keeps the longer file
        }
        return entries;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace vantor
