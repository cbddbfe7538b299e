#include "app_log_kit/log_file_sink.h"

#include <fstream>
#include <string_view>
#include <system_error>

#include "app_log_kit/log_line_format.h"
#include "runtime/utf.h"
#include "vantor/settings/store/atomic_file.h"

namespace vantor {

namespace fs = std::filesystem;

namespace {

bool isBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r\f\v") == std::string_view::npos;
}

}  // namespace

LogFileSink::LogFileSink(runtime::EventLoop& loop, FolderResolver resolveFolder)
    : _loop(loop), _resolveFolder(std::move(resolveFolder)) {}

LogFileSink::~LogFileSink() {
    if (_timer) _loop.cancelTimer(*_timer);
    _timer.reset();
    flush();
}

const std::optional<fs::path>& LogFileSink::_folder() {
    if (!_resolved) {
        _resolved = true;
        try {
            if (_resolveFolder) _resolvedFolder = _resolveFolder();
        } catch (const std::exception&) {
            _resolvedFolder.reset();
        }
        if (_resolvedFolder && _resolvedFolder->empty()) _resolvedFolder.reset();
    }
    return _resolvedFolder;
}

void LogFileSink::append(const LogEntry& entry) {
    LogLineFormat::appendLine(_buffer, entry);
    if (entry.level() >= AppLogLevel::warning || _buffer.size() > kFlushThreshold) {
        flush();
        return;
    }
    if (!_timer) {
        _timer = _loop.startTimer(kFlushDelayMs, [this] {
            _timer.reset();
            flush();
        });
    }
}

void LogFileSink::flush() {
    if (_timer) {
        _loop.cancelTimer(*_timer);
        _timer.reset();
    }
    if (_buffer.empty()) return;
    std::string text;
    text.swap(_buffer);
    _write(text);
}

void LogFileSink::_write(const std::string& text) {
    const auto& folder = _folder();
    if (!folder) return;
    std::error_code ec;
    fs::create_directories(*folder, ec);
    std::ofstream out(*folder / kFileName, std::ios::binary | std::ios::app);
    if (!out) return;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
}

bool LogFileSink::clear() {
    if (_timer) {
        _loop.cancelTimer(*_timer);
        _timer.reset();
    }
    _buffer.clear();
    const auto& folder = _folder();
    if (!folder) return false;
    std::error_code ec;
    fs::remove(*folder / kFileName, ec);
    return !ec;
}

std::optional<fs::path> LogFileSink::folder() {
    flush();
    return _folder();
}

std::optional<fs::path> LogFileSink::filePath() {
    auto dir = folder();
    if (!dir) return std::nullopt;
    return *dir / kFileName;
}

std::vector<LogEntry> LogFileSink::replayTail() {
    try {
        flush();
        const auto& folder = _folder();
        if (!folder) return {};
        const fs::path file = *folder / kFileName;
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) return {};
        const std::uintmax_t size = fs::file_size(file, ec);
        if (ec) return {};

        std::ifstream in(file, std::ios::binary);
        if (!in) return {};
        const std::uintmax_t readSize = size > kReplayBytes ? kReplayBytes : size;
        if (size > kReplayBytes) in.seekg(static_cast<std::streamoff>(size - kReplayBytes));
        std::string raw(static_cast<std::size_t>(readSize), '\0');
        in.read(raw.data(), static_cast<std::streamsize>(raw.size()));
        raw.resize(static_cast<std::size_t>(in.gcount()));
        in.close();
        if (size > kReplayBytes) {
            // The read most likely began inside a line: drop up to and including the cut line.
            auto firstBreak = raw.find('\n');
            raw.erase(0, firstBreak == std::string::npos ? raw.size() : firstBreak + 1);
        }
        // Damaged bytes become U+FFFD rather than losing the line.
        const std::string text = runtime::utf16ToUtf8(runtime::utf8ToUtf16Lossy(raw));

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
        if (lines.size() > kReplayLines) lines.erase(lines.begin(), lines.end() - kReplayLines);

        std::vector<LogEntry> entries;
        entries.reserve(lines.size());
        for (std::string_view line : lines)
            if (auto entry = LogLineFormat::parse(line)) entries.push_back(std::move(*entry));

        if (size > kCutBackBytes) {
            std::string kept;
            for (std::string_view line : lines) {
                kept += line;
                kept += '\n';
            }
            replaceFileAtomically(file, kept);
        }
        return entries;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace vantor
