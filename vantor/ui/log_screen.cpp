#include "vantor/ui/log_screen.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>

#include "app_log_kit/app_logger.h"
#include "app_log_kit/log_filter_prefs.h"
#include "app_log_kit/log_line_format.h"
#include "app_ui_kit/sheets.h"
#include "runtime/atomic_file.h"
#include "runtime/debug_print.h"
#include "vantor/ui/main_window.h"
#include "vantor/ui/model/log_view.h"

namespace vantor::ui {
namespace {

const char* badge(AppLogLevel level) {
    switch (level) {
        case AppLogLevel::debug:
            return "·";
        case AppLogLevel::info:
            return "ℹ";
        case AppLogLevel::warning:
            return "⚠";
        case AppLogLevel::error:
            return "✕";
    }
    return "·";
}

const char* levelColour(AppLogLevel level) {
    switch (level) {
        case AppLogLevel::debug:
            return "#8A9099";
        case AppLogLevel::info:
            return "#326AFB";
        case AppLogLevel::warning:
            return "#E59E1B";
        case AppLogLevel::error:
            return "#DE3B3B";
    }
    return "#8A9099";
}

std::string levelTitle(AppLogLevel level, const l10n::AppLocalizations& t) {
    switch (level) {
        case AppLogLevel::debug:
            return t.appLogLevelDebug();
        case AppLogLevel::info:
            return t.appLogLevelInfo();
        case AppLogLevel::warning:
            return t.appLogLevelWarnings();
        case AppLogLevel::error:
            return t.appLogLevelErrors();
    }
    return {};
}

QPushButton* pill(const char* key, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(key);
    button->setProperty("filterPill", true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

LogScreen::LogScreen(MainWindow& window)
    : ScreenPage("logScreen", window.texts().appLog(), [&window] { window.pop(); }),
      window_(window),
      logger_(window.services().logger),
      burst_(window.services().loop, kRefreshDelayMs, [this] { refresh_(); }) {
    const auto& t = window.texts();
    addAction("searchButton", "⌕", t.appLogSearchHint(), [this] { openSearch(); });
    addAction("logMenu", "⋯", t.appLogClear(), [this] {
        std::vector<ChoiceOption> options = {{window_.texts().appLogClear(), "clear"}};
        Sheets::singleChoice(this, window_.texts().appLog(), options, std::nullopt,
                             [this](const std::string&) {
                                 if (logger_) logger_->clear();
                                 refresh_();
                                 Sheets::toast(this, window_.texts().appLogCleared());
                             });
    });

    subtitle_ = new QLabel(this);
    subtitle_->setObjectName("rowSubtitle");
    body()->insertWidget(0, subtitle_);

    searchRow_ = new QWidget(this);
    auto* searchLine = new QHBoxLayout(searchRow_);
    searchLine->setContentsMargins(0, 0, 0, 0);
    auto* closeSearch = new QPushButton(layoutDirection() == Qt::RightToLeft ? "→" : "←", searchRow_);
    closeSearch->setObjectName("closeSearch");
    closeSearch->setProperty("filterPill", true);
    search_ = new QLineEdit(searchRow_);
    search_->setObjectName("logSearch");
    search_->setPlaceholderText(QString::fromStdString(t.appLogSearchHint()));
    searchLine->addWidget(closeSearch);
    searchLine->addWidget(search_, 1);
    searchRow_->hide();
    body()->insertWidget(1, searchRow_);
    QObject::connect(closeSearch, &QPushButton::clicked, this, [this] { handleEscape(); });
    QObject::connect(search_, &QLineEdit::textChanged, this,
                     [this](const QString& text) { setQuery(text.toStdString()); });

    auto* pills = new QWidget(this);
    auto* pillRow = new QHBoxLayout(pills);
    pillRow->setContentsMargins(0, 0, 0, 0);
    levelsPill_ = pill("levelsPill", pills);
    levelsPill_->setToolTip(QString::fromStdString(t.appLogLevelsTitle()));
    labelsPill_ = pill("labelsPill", pills);
    labelsPill_->setToolTip(QString::fromStdString(t.appLogLabelsTitle()));
    orderPill_ = pill("orderPill", pills);
    pillRow->addWidget(levelsPill_);
    pillRow->addWidget(labelsPill_);
    pillRow->addWidget(orderPill_);
    pillRow->addStretch(1);
    body()->insertWidget(2, pills);
    QObject::connect(levelsPill_, &QPushButton::clicked, this, [this] { pickLevels_(); });
    QObject::connect(labelsPill_, &QPushButton::clicked, this, [this] { pickLabels_(); });
    QObject::connect(orderPill_, &QPushButton::clicked, this, [this] { flipOrder(); });

    list_ = new QListWidget(this);
    list_->setObjectName("logList");
    list_->setWordWrap(true);
    list_->setMinimumHeight(380);
    body()->insertWidget(3, list_, 1);
    QObject::connect(list_, &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* item) { showEntry(list_->row(item)); });
    empty_ = new QLabel(QString::fromStdString(t.appLogEmpty()), this);
    empty_->setObjectName("emptyHint");
    empty_->setAlignment(Qt::AlignCenter);
    body()->insertWidget(4, empty_);
    shareButton_ = new QPushButton(QString::fromStdString(t.share()), this);
    shareButton_->setObjectName("primaryButton");
    body()->insertWidget(5, shareButton_);
    QObject::connect(shareButton_, &QPushButton::clicked, this, [this] { share_(); });

    if (logger_) {
        listener_ = logger_->store().addListener([this] { burst_.changed(); });
        enabledListener_ = logger_->enabled().subscribe([this](const bool&) { refresh_(); });
    }
    refresh_();
    if (const auto store = window.services().settings.prefsStore()) {
        if (const auto saved = LogFilterPrefs(*store).load()) {
            filter_.levels = saved->filter.levels;
            filter_.labels = saved->filter.labels;
            newestFirst_ = saved->newestFirst;
            refresh_();
        }
    }
}

LogScreen::~LogScreen() {
    if (logger_ && listener_) logger_->store().removeListener(listener_);
    if (logger_ && enabledListener_) logger_->enabled().unsubscribe(enabledListener_);
}

int LogScreen::shownEntries() const {
    return list_->count();
}

void LogScreen::refresh_() {
    ++refreshes_;
    const auto& t = window_.texts();
    const std::vector<LogEntry> journal = logger_ ? logger_->store().entries() : std::vector<LogEntry>{};
    const LogView view(journal, filter_, newestFirst_);
    shownEntries_ = view.shown();
    list_->clear();
    for (const LogEntry& entry : shownEntries_) {
        auto* item = new QListWidgetItem(QString("%1  %2   %3\n%4")
                                             .arg(badge(entry.level()), QString::fromStdString(entry.label()),
                                                  QString::fromStdString(LogView::clock(entry.time())),
                                                  QString::fromStdString(entry.message())),
                                         list_);
        item->setForeground(QColor(levelColour(entry.level())));
        if (!filter_.query.empty()) item->setBackground(QColor(0xFF, 0xE0, 0x82, 60));
    }

    const bool on = logger_ && logger_->enabled().value();
    const std::string count = std::to_string(shownEntries_.size());
    std::string subtitle = on ? t.appLogEntriesTitle() + ": " + count : t.appLogLoggingOff() + " · " + count;
    if (const std::string span = view.timeSpan(); !span.empty()) subtitle += " · " + span;
    subtitle_->setText(QString::fromStdString(subtitle));
    list_->setVisible(!shownEntries_.empty());
    empty_->setVisible(shownEntries_.empty());

    std::string levels;
    AppLogLevel worst = AppLogLevel::debug;
    if (filter_.levels)
        for (const AppLogLevel level : kAppLogLevels)
            if (filter_.levels->count(level)) {
                levels += (levels.empty() ? "" : ", ") + levelTitle(level, t);
                worst = level;
            }
    levelsPill_->setText(QString::fromStdString(levels.empty() ? t.appLogAll() : levels));
    levelsPill_->setStyleSheet(filter_.levels ? QString("color: %1;").arg(levelColour(worst)) : QString());
    std::string labels;
    if (filter_.labels)
        for (const std::string& label : *filter_.labels) labels += (labels.empty() ? "" : ", ") + label;
    labelsPill_->setText(QString::fromStdString(labels.empty() ? t.appLogAll() : labels));
    orderPill_->setText(
        QString::fromStdString(newestFirst_ ? "↓ " + t.appLogNewestFirst() : "↑ " + t.appLogOldestFirst()));
}

void LogScreen::filterChanged_() {
    if (const auto store = window_.services().settings.prefsStore())
        LogFilterPrefs(*store).save(filter_, newestFirst_);
    refresh_();
}

void LogScreen::setLevels(const std::vector<std::string>& ticked) {
    std::set<AppLogLevel> levels;
    for (const std::string& name : ticked) levels.insert(parseLevelLeniently(name));
    filter_.levels = LogView::choiceAsFilter(levels, kAppLogLevels.size());
    filterChanged_();
}

void LogScreen::setLabels(const std::vector<std::string>& ticked) {
    const LogView view(logger_ ? logger_->store().entries() : std::vector<LogEntry>{}, filter_, newestFirst_);
    filter_.labels = LogView::choiceAsFilter(std::set<std::string>(ticked.begin(), ticked.end()),
                                             view.labelCounts().size());
    filterChanged_();
}

void LogScreen::flipOrder() {
    newestFirst_ = !newestFirst_;
    filterChanged_();
}

void LogScreen::openSearch() {
    searchRow_->show();
    search_->setFocus();
}

void LogScreen::setQuery(const std::string& query) {
    if (filter_.query == query) return;
    filter_.query = query;
    if (search_->text().toStdString() != query) search_->setText(QString::fromStdString(query));
    refresh_();  // the query is never remembered
}

bool LogScreen::handleEscape() {
    if (!searchRow_->isVisible()) return false;
    searchRow_->hide();
    setQuery({});
    return true;
}

void LogScreen::pickLevels_() {
    const auto& t = window_.texts();
    std::vector<ChoiceOption> options;
    std::vector<std::string> ticked;
    for (const AppLogLevel level : kAppLogLevels) {
        options.push_back({levelTitle(level, t), std::string(levelName(level))});
        if (filter_.levels && filter_.levels->count(level)) ticked.emplace_back(levelName(level));
    }
    QPointer<LogScreen> self(this);
    Sheets::multiChoice(this, t.appLogAll(), options, ticked, t.ok(),
                        [self](const std::vector<std::string>& values) {
                            if (self) self->setLevels(values);
                        });
}

void LogScreen::pickLabels_() {
    const auto& t = window_.texts();
    const LogView view(logger_ ? logger_->store().entries() : std::vector<LogEntry>{}, filter_, newestFirst_);
    std::vector<ChoiceOption> options;
    std::vector<std::string> ticked;
    for (const auto& [label, count] : view.labelCounts()) {
        options.push_back({label + "  (" + std::to_string(count) + ")", label});
        if (filter_.labels && filter_.labels->count(label)) ticked.push_back(label);
    }
    QPointer<LogScreen> self(this);
    Sheets::multiChoice(this, t.appLogLabelsTitle(), options, ticked, t.ok(),
                        [self](const std::vector<std::string>& values) {
                            if (self) self->setLabels(values);
                        });
}

void LogScreen::showEntry(int row) {
    if (row < 0 || row >= static_cast<int>(shownEntries_.size())) return;
    const LogEntry entry = shownEntries_[static_cast<std::size_t>(row)];
    const auto& t = window_.texts();
    QPointer<LogScreen> self(this);
    QDialog* sheet = Sheets::confirm(
        this, levelTitle(entry.level(), t),
        entry.fullText() + "\n\n" + entry.label() + " · " + LogView::fullTime(entry.time()), t.ok(), t.copy(),
        [self, entry](bool copy) {
            if (!self || !copy) return;
            QApplication::clipboard()->setText(QString::fromStdString(LogLineFormat::format(entry)));
            Sheets::toast(self, self->window_.texts().appLogCopied());
        });
    sheet->setObjectName("logEntrySheet");
}

std::string LogScreen::textToShare() const {
    if (!logger_) return {};
    if (LogView::filtering(filter_)) return LogView::lines(logger_->store().entries(), filter_);
    logger_->flush();
    const auto file = logger_->filePath();
    if (!file) return {};
    return runtime::readWholeFile(*file).value_or("");
}

void LogScreen::copyAll() {
    const std::string text = logger_ ? LogView::lines(logger_->store().entries(), filter_) : std::string();
    if (text.empty()) {
        Sheets::toast(this, window_.texts().appLogNothingToShare());
        return;
    }
    QApplication::clipboard()->setText(QString::fromStdString(text));
    Sheets::toast(this, window_.texts().appLogCopied());
}

void LogScreen::saveTo(const std::string& chosen) {
    const auto& t = window_.texts();
    std::filesystem::path path(chosen);
    if (!path.has_extension()) path += ".log";
    shareButton_->setEnabled(false);
    const std::string text = textToShare();
    const bool written = !text.empty() && !runtime::replaceFileAtomically(path, text);
    shareButton_->setEnabled(true);
    if (text.empty()) {
        Sheets::toast(this, t.appLogNothingToShare());
        return;
    }
    if (!written) {
        runtime::debugPrint("[file_saved] write failed");
        Sheets::info(this, "✕", t.appLogOpenFailed(), path.string(), t.ok(), "#DE3B3B");
        return;
    }
    const QString file = QString::fromStdString(path.string());
    QDialog* saved =
        Sheets::confirm(this, t.appLogFileSaved(), path.string(), t.appLogShowInFolder(), t.appLogOpenFile(),
                        [file](bool open) {
                            const QString target =
                                open ? file
                                     : QString::fromStdString(
                                           std::filesystem::path(file.toStdString()).parent_path().string());
                            QDesktopServices::openUrl(QUrl::fromLocalFile(target));
                        });
    saved->setObjectName("fileSavedSheet");
}

void LogScreen::chooseSaveFile_() {
    const auto& t = window_.texts();
    auto* dialog = new QFileDialog(this, QString::fromStdString(t.appLogSaveToFile()));
    dialog->setObjectName("logSaveDialog");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(QString::fromStdString(t.appLogFileTypeName()) + " (*.log *.txt)");
    const char* extension = LogView::filtering(filter_) ? ".txt" : ".log";
    dialog->selectFile(
        QString::fromStdString("vantor-log-" + LogView::stamp(LogTime::localNow()) + extension));
    QPointer<LogScreen> self(this);
    QObject::connect(dialog, &QFileDialog::fileSelected, this, [self](const QString& path) {
        if (self) self->saveTo(path.toStdString());
    });
    dialog->open();
}

void LogScreen::share_() {
    const auto& t = window_.texts();
    // This desktop has no system share facility: the journal is saved where the user says, or
    // copied.
    std::vector<ChoiceOption> options = {{t.appLogSaveToFile(), "save"}, {t.copy(), "copy"}};
    QPointer<LogScreen> self(this);
    Sheets::singleChoice(this, t.share(), options, std::nullopt, [self](const std::string& value) {
        if (!self) return;
        if (value == "save")
            self->chooseSaveFile_();
        else
            self->copyAll();
    });
}

}  // namespace vantor::ui
