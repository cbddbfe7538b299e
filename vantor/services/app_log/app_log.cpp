#include "vantor/services/app_log/app_log.h"

#include <atomic>
#include <iostream>
#include <system_error>

#include "app_log_kit/journal_folder.h"
#include "prefs_kit/prefs_store.h"
#include "runtime/debug_print.h"
#include "vantor/services/app_log/fatal_error_capture.h"

namespace vantor {
namespace {

// The AppLog whose journal receives prints and crashes; one per process at a time.
std::atomic<AppLog*> g_running{nullptr};

void recordFatalToRunningJournal(const std::string& description) {
    if (AppLog* log = g_running.load()) log->recordFatal(description);
}

}  // namespace

AppLog::AppLog(runtime::EventLoop& loop, Dependencies dependencies)
    : loop_(loop), deps_(std::move(dependencies)) {
    if (!deps_.resolveFolder) deps_.resolveFolder = JournalFolder::defaultFolder;
    if (!deps_.openPrefs) deps_.openPrefs = [] { return PrefsStore::shared(PrefsStore::defaultFilePath()); };
    if (!deps_.clock) deps_.clock = LogTime::localNow;
    if (!deps_.opener) deps_.opener = std::make_shared<SystemFolderOpener>();
    logger_ = std::make_unique<AppLogger>(
        loop_, [this] { return folder_(); }, deps_.clock);
}

AppLog::~AppLog() {
    AppLog* self = this;
    g_running.compare_exchange_strong(self, nullptr);
    // The logger puts the previous print sink back and writes its buffer.
    logger_.reset();
}

const std::optional<std::filesystem::path>& AppLog::folder_() {
    if (!folderResolved_) {
        folderResolved_ = true;
        try {
            resolvedFolder_ = deps_.resolveFolder();
        } catch (const std::exception&) {
            resolvedFolder_.reset();
        }
        if (resolvedFolder_ && resolvedFolder_->empty()) resolvedFolder_.reset();
    }
    return resolvedFolder_;
}

std::optional<std::filesystem::path> AppLog::journalFolder() {
    return folder_();
}

bool AppLog::init() {
    if (initCalled_) return running_;
    initCalled_ = true;
    AppLog* none = nullptr;
    if (!g_running.compare_exchange_strong(none, this)) {
        std::cerr << "[AppLog] init failed: another journal is already running\n";
        return false;
    }
    try {
        initSteps_();
        running_ = true;
        return true;
    } catch (const std::exception& e) {
        std::cerr << "[AppLog] init failed: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "[AppLog] init failed: unknown exception\n";
    }
    goOnWithoutJournal_();
    return false;
}

void AppLog::goOnWithoutJournal_() {
    AppLog* self = this;
    g_running.compare_exchange_strong(self, nullptr);
    // A fresh logger that keeps nothing: the half-started one gives the print sink back.
    logger_ = std::make_unique<AppLogger>(
        loop_, [this] { return folder_(); }, deps_.clock);
    logger_->setEnabled(false);
}

void AppLog::initSteps_() {
    // 1. Crashes are journalled from here on.
    FatalErrorCapture::install(recordFatalToRunningJournal);

    // 2. The folder, also handed to the host for its capture log.
    const std::optional<std::filesystem::path> folder = folder_();

    // 3. Journals of the time before typed text was kept out of them must go first.
    std::optional<std::string> purgeFailure;
    if (folder) purgeFailure = JournalFolder::purgeTypedTextEra(*folder).failure;

    // 4. A journal of the older line format would not read back; move it aside. Like every
    // journal file error this one is not fatal: the next start tries again.
    if (folder) (void)JournalFolder::retireLegacyFile(*folder);

    // 5. The user's choice to keep a journal at all.
    std::optional<std::string> prefsFailure;
    try {
        prefs_ = deps_.openPrefs();
        if (prefs_)
            prefsFailure = logger_->restoreEnabled(*prefs_);
        else
            prefsFailure = "no preferences store";
    } catch (const std::exception& e) {
        prefsFailure = e.what();
    }

    // 6. The file sink settles its folder now rather than on the first line.
    (void)logger_->fileSink().folder();

    // 7. Only a purged folder may be read back: an older journal could hold typed text.
    if (!purgeFailure) logger_->replayPersisted();

    // 8. From here on every diagnostic line of the program is journalled.
    logger_->capturePrints("app");

    // 9.
    runtime::debugPrint("[AppLog] session start " + logger_->now().toIso());
    if (prefsFailure) runtime::debugPrint("[AppLog] error: settings not readable: " + *prefsFailure);
    if (purgeFailure) runtime::debugPrint("[AppLog] error: old journal not removed: " + *purgeFailure);
}

bool AppLog::openFolder() {
    const std::optional<std::filesystem::path> folder = folder_();
    if (!folder) return false;
    logger_->flush();
    // The folder may not exist yet when nothing has been written.
    std::error_code ec;
    std::filesystem::create_directories(*folder, ec);
    if (ec) return false;
    try {
        return deps_.opener->reveal(*folder);
    } catch (const std::exception& e) {
        runtime::debugPrint(std::string("[AppLog] open folder failed: ") + e.what());
        return false;
    }
}

void AppLog::recordFatal(const std::string& description) {
    // A crash on another thread than the loop's: the process is ending anyway, and a line in
    // the file is worth the risk of a torn one.
    logger_->error("app", "[AppLog] Uncaught: " + description);
    logger_->flush();
}

}  // namespace vantor
