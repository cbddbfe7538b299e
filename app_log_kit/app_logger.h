#pragma once
// The journal: every entry goes to the in-memory store (for the log screen) and to the journal
// file. It also captures every diagnostic print of the program once capturePrints() is called.
// Lives on the app's event loop; prints from other threads are moved onto it.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app_log_kit/log_entry.h"
#include "app_log_kit/log_file_sink.h"
#include "app_log_kit/log_store.h"
#include "runtime/debug_print.h"
#include "runtime/event_loop.h"
#include "runtime/observable.h"

namespace vantor {

class PrefsStore;

class AppLogger {
public:
    static constexpr std::string_view kEnabledKey = "app_log_kit.enabled";
    using Clock = std::function<LogTime()>;

    AppLogger(runtime::EventLoop& loop, LogFileSink::FolderResolver resolveFolder,
              Clock clock = LogTime::localNow);
    // Puts the previous print sink back and writes what is still buffered.
    ~AppLogger();
    AppLogger(const AppLogger&) = delete;
    AppLogger& operator=(const AppLogger&) = delete;

    LogStore& store() { return store_; }
    LogFileSink& fileSink() { return sink_; }
    const runtime::Observable<bool>& enabled() const { return enabled_; }

    // Reads "app_log_kit.enabled" (true when absent) and keeps the preferences for later
    // changes. A failure text when they could not be read.
    std::optional<std::string> restoreEnabled(PrefsStore& prefs);
    // When the value changes: updates the observable and writes the preference.
    void setEnabled(bool value);

    // Called for every entry passed to add(), before anything else.
    void setEntryCallback(std::function<void(const LogEntry&)> callback) {
        entryCallback_ = std::move(callback);
    }

    // An info entry labelled "log".
    void log(std::string message);
    void error(std::string label, std::string message, std::optional<std::string> error = std::nullopt,
               std::optional<std::string> stack = std::nullopt);
    void add(LogEntry entry);

    // A printed diagnostic line: label from its tag, level from failure words.
    void addPrinted(std::string_view line, std::string_view defaultLabel);

    // Loads the journal's tail back into the store without writing it again; how many entries.
    std::size_t replayPersisted();

    // Replaces the program's print sink by one that first hands the line to the previous sink
    // (so the console still shows it) and then, while enabled, journals it.
    void capturePrints(std::string defaultLabel = "app");

    // Empties the store and deletes the file; true when the file is gone.
    bool clear();
    void flush() { sink_.flush(); }
    std::optional<std::filesystem::path> filePath() { return sink_.filePath(); }

    LogTime now() const { return clock_(); }

private:
    void record_(LogEntry entry);

    runtime::EventLoop& loop_;
    Clock clock_;
    LogStore store_;
    LogFileSink sink_;
    runtime::Observable<bool> enabled_{true};
    PrefsStore* prefs_ = nullptr;
    bool replaying_ = false;
    std::function<void(const LogEntry&)> entryCallback_;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for work posted from other threads
    bool capturing_ = false;
    std::thread::id loopThread_;
    runtime::DebugPrintSink previousSink_;
};

}  // namespace vantor
