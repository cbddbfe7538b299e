#include "vantor/services/app_log/app_log.h"

#include <atomic>
#include <iostream>
#include <system_error>

#include "app_log_kit/journal_folder.h"
#include "runtime/debug_print.h"
#include "vantor/services/app_log/fatal_error_capture.h"
#include "vantor/settings/store/prefs_store.h"

namespace vantor {
namespace {

// The AppLog whose journal receives prints and crashes; one per process at a time.
std::atomic<AppLog*> g_running{nullptr};

void recordFatalToRunningJournal(const std::string& description) {
    if (AppLog* log = g_running.load()) log->recordFatal(description);
}

}  // namespace

AppLog::AppLog(runtime::EventLoop& loop, Dependencies dependencies)
    : _loop(loop), _deps(std::move(dependencies)) {
    if (!_deps.resolveFolder) _deps.resolveFolder = JournalFolder::defaultFolder;
    if (!_deps.openPrefs) _deps.openPrefs = [] { return PrefsStore::shared(PrefsStore::defaultFilePath()); };
    if (!_deps.clock) _deps.clock = LogTime::localNow;
    if (!_deps.opener) _deps.opener = std::make_shared<SystemFolderOpener>();
    _logger = std::make_unique<AppLogger>(
        _loop, [this] { return _folder(); }, _deps.clock);
}

AppLog::~AppLog() {
    AppLog* self = this;
    g_running.compare_exchange_strong(self, nullptr);
    // The logger puts the previous print sink back and writes its buffer.
    _logger.reset();
}

const std::optional<std::filesystem::path>& AppLog::_folder() {
    if (!_folderResolved) {
        _folderResolved = true;
        try {
            _resolvedFolder = _deps.resolveFolder();
        } catch (const std::exception&) {
            _resolvedFolder.reset();
        }
        if (_resolvedFolder && _resolvedFolder->empty()) _resolvedFolder.reset();
    }
    return _resolvedFolder;
}

std::optional<std::filesystem::path> AppLog::journalFolder() {
    return _folder();
}

bool AppLog::init() {
    if (_initCalled) return _running;
    _initCalled = true;
    AppLog* none = nullptr;
    if (!g_running.compare_exchange_strong(none, this)) {
        std::cerr << "[AppLog] init failed: another journal is already running\n";
        return false;
    }
    try {
        _initSteps();
        _running = true;
        return true;
    } catch (const std::exception& e) {
        std::cerr << "[AppLog] init failed: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "[AppLog] init failed: unknown exception\n";
    }
    _goOnWithoutJournal();
    return false;
}

void AppLog::_goOnWithoutJournal() {
    AppLog* self = this;
    g_running.compare_exchange_strong(self, nullptr);
    // A fresh logger that keeps nothing: the half-started one gives the print sink back.
    _logger = std::make_unique<AppLogger>(
        _loop, [this] { return _folder(); }, _deps.clock);
    _logger->setEnabled(false);
}

void AppLog::_initSteps() {
    // 1. Crashes are journalled from here on.
    FatalErrorCapture::install(recordFatalToRunningJournal);

    // 2. The folder, also handed to the host for its capture log.
    const std::optional<std::filesystem::path> folder = _folder();

    // 3. Journals of the time before typed text was kept out of them must go first.
    std::optional<std::string> purgeFailure;
    if (folder) purgeFailure = JournalFolder::purgeTypedTextEra(*folder).failure;

    // 4. A journal of the older line format would not read back; move it aside. Like every
    // journal file error this one is not fatal: the next start tries again.
    if (folder) (void)JournalFolder::retireLegacyFile(*folder);

    // 5. The user's choice to keep a journal at all.
    std::optional<std::string> prefsFailure;
    try {
        _prefs = _deps.openPrefs();
        if (_prefs)
            prefsFailure = _logger->restoreEnabled(*_prefs);
        else
            prefsFailure = "no preferences store";
    } catch (const std::exception& e) {
        prefsFailure = e.what();
    }

    // 6. The file sink settles its folder now rather than on the first line.
    (void)_logger->fileSink().folder();

    // 7. Only a purged folder may be read back: an older journal could hold typed text.
    if (!purgeFailure) _logger->replayPersisted();

    // 8. From here on every diagnostic line of the program is journalled.
    _logger->capturePrints("app");

    // 9.
    runtime::debugPrint("[AppLog] session start " + _logger->now().toIso());
    if (prefsFailure) runtime::debugPrint("[AppLog] error: settings not readable: " + *prefsFailure);
    if (purgeFailure) runtime::debugPrint("[AppLog] error: old journal not removed: " + *purgeFailure);
}

bool AppLog::openFolder() {
    const std::optional<std::filesystem::path> folder = _folder();
    if (!folder) return false;
    _logger->flush();
    // The folder may not exist yet when nothing has been written.
    std::error_code ec;
    std::filesystem::create_directories(*folder, ec);
    if (ec) return false;
    try {
        return _deps.opener->reveal(*folder);
    } catch (const std::exception& e) {
        runtime::debugPrint(std::string("[AppLog] open folder failed: ") + e.what());
        return false;
    }
}

void AppLog::recordFatal(const std::string& description) {
    // A crash on another thread than the loop's: the process is ending anyway, and a line in
    // the file is worth the risk of a torn one.
    _logger->error("app", "[AppLog] Uncaught: " + description);
    _logger->flush();
}

}  // namespace vantor
