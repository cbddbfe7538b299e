#include "vantor/ui/log_screen.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "app_log_kit/app_logger.h"
#include "app_ui_kit/sheets.h"
#include "vantor/ui/main_window.h"

namespace vantor::ui {
namespace {

QString clock(const LogTime& time) {
    return QString("%1:%2:%3.%4")
        .arg(time.hour, 2, 10, QChar('0'))
        .arg(time.minute, 2, 10, QChar('0'))
        .arg(time.second, 2, 10, QChar('0'))
        .arg(time.microsecond / 1000, 3, 10, QChar('0'));
}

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

}  // namespace

LogScreen::LogScreen(MainWindow& window)
    : ScreenPage("logScreen", window.texts().appLog(), [&window] { window.pop(); }),
      window_(window),
      logger_(window.services().logger),
      burst_(window.services().loop, kRefreshDelayMs, [this] { refresh_(); }) {
    subtitle_ = new QLabel(this);
    subtitle_->setObjectName("rowSubtitle");
    body()->insertWidget(0, subtitle_);
    list_ = new QListWidget(this);
    list_->setObjectName("logList");
    list_->setWordWrap(true);
    list_->setMinimumHeight(420);
    body()->insertWidget(1, list_, 1);
    empty_ = new QLabel(QString::fromStdString(window.texts().appLogEmpty()), this);
    empty_->setObjectName("emptyHint");
    empty_->setAlignment(Qt::AlignCenter);
    body()->insertWidget(2, empty_);
    addAction("clearLog", "⋯", window.texts().appLogClear(), [this] {
        std::vector<ChoiceOption> options = {{window_.texts().appLogClear(), "clear"}};
        Sheets::singleChoice(this, window_.texts().appLog(), options, std::nullopt,
                             [this](const std::string&) {
                                 if (logger_) logger_->clear();
                                 refresh_();
                                 Sheets::toast(this, window_.texts().appLogCleared());
                             });
    });
    if (logger_) listener_ = logger_->store().addListener([this] { burst_.changed(); });
    refresh_();
}

LogScreen::~LogScreen() {
    if (logger_ && listener_) logger_->store().removeListener(listener_);
}

int LogScreen::shownEntries() const {
    return list_->count();
}

void LogScreen::refresh_() {
    ++refreshes_;
    list_->clear();
    std::vector<LogEntry> entries;
    if (logger_) entries = logger_->store().entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const QString text = QString("%1  %2   %3\n%4")
                                 .arg(badge(it->level()), QString::fromStdString(it->label()),
                                      clock(it->time()), QString::fromStdString(it->message()));
        list_->addItem(text);
    }
    const auto& t = window_.texts();
    const bool on = logger_ && logger_->enabled().value();
    const std::string count = std::to_string(entries.size());
    subtitle_->setText(QString::fromStdString(on ? t.appLogEntriesTitle() + ": " + count
                                                 : t.appLogLoggingOff() + " · " + count));
    list_->setVisible(!entries.empty());
    empty_->setVisible(entries.empty());
}

}  // namespace vantor::ui
