#pragma once
// The app's journal service: owns the one AppLogger of the program and wires it up at start-up
// (crash capture, journal folder housekeeping, the `enabled` preference, the tail of the last
// session, capture of every diagnostic print). Lives on the app's event loop.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app_log_kit/app_logger.h"
#include "runtime/event_loop.h"
#include "vantor/services/app_log/folder_opener.h"

namespace vantor {

class PrefsStore;

class AppLog {
public:
    // What the service stands on; every part can be replaced (tests use a temporary folder, a
    // preferences file of their own, a ManualLoop, a fixed clock and a fake opener).
    struct Dependencies {
        // The journal folder; nothing when there is none. Default: JournalFolder::defaultFolder.
        LogFileSink::FolderResolver resolveFolder;
        // The preferences holding "app_log_kit.enabled". Default: the program's shared store.
        std::function<std::shared_ptr<PrefsStore>()> openPrefs;
        // Local time of entries. Default: LogTime::localNow.
        AppLogger::Clock clock;
        // Default: SystemFolderOpener.
        std::shared_ptr<FolderOpener> opener;
    };

    AppLog(runtime::EventLoop& loop, Dependencies dependencies = {});
    // Stops capturing prints and crashes, and writes what is still buffered.
    ~AppLog();
    AppLog(const AppLog&) = delete;
    AppLog& operator=(const AppLog&) = delete;

    // Start-up of the journal. Only the first call does anything, and only one AppLog of the
    // process at a time runs (prints and crashes have one journal). True when the journal runs;
    // on an unexpected failure "[AppLog] init failed: " goes to the console and the app goes on
    // without a journal.
    bool init();
    bool running() const { return running_; }

    AppLogger& logger() { return *logger_; }
    // The journal folder, resolved on first need; nothing when there is none.
    std::optional<std::filesystem::path> journalFolder();

    // Shows the journal folder in the file manager, after writing what is buffered. False when
    // there is no folder or it could not be shown.
    bool openFolder();

    // Writes an entry for an exception that ends the process (type and description only) to
    // the running journal at once. Called by the terminate handler; public for the same use
    // in other last-chance paths.
    void recordFatal(const std::string& description);

private:
    const std::optional<std::filesystem::path>& folder_();
    void initSteps_();
    void goOnWithoutJournal_();

    runtime::EventLoop& loop_;
    Dependencies deps_;
    bool folderResolved_ = false;
    std::optional<std::filesystem::path> resolvedFolder_;
    std::unique_ptr<AppLogger> logger_;
    std::shared_ptr<PrefsStore> prefs_;
    bool initCalled_ = false;
    bool running_ = false;
};

}  // namespace vantor
