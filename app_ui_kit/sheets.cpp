/*
 * Builds modal dialogs and hands the user's answer to a callback. The builders share one path:
 * makeSheet() creates a frameless, self-deleting dialog, the builder fills a column and connects
 * the signals, and showOver() sizes, places and opens it without waiting. The returned pointer is
 * valid until the dialog has closed and been deleted, so it must not be kept past that. Dismissing
 * a choice or text sheet runs no callback, while confirm() reports a dismissal as false.
 */
#include "app_ui_kit/sheets.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app_ui_kit/toast.h"

namespace vantor::ui {
namespace {

constexpr int kSheetRadius = 14;

// Keeps the sheet's mask a rounded rectangle of its current size.
class RoundedMask : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A mask doesn't follow the widget's size, so it is rebuilt on a resize, and on show for a
        // dialog that got its size earlier.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            auto* widget = static_cast<QWidget*>(watched);
            QPainterPath path;
            path.addRoundedRect(QRectF(widget->rect()), kSheetRadius, kSheetRadius);
            widget->setMask(QRegion(path.toFillPolygon().toPolygon()));
        }
        return false;
    }
};

// A list exactly as tall as its rows (ten at most; more scroll), so no empty band stays below.
void fitRows(QListWidget* list, int cap) {
    // Polishing first applies the style, whose font and padding go into the row hint below.
    list->ensurePolished();
    const int rows = std::min(list->count(), 10);
    const int row = list->count() > 0 ? list->sizeHintForRow(0) : 0;
    // The first row's height stands for the others. Twelve rows of 30 with a 1-pixel frame give 10
    // * 30 + 2 + 2 = 304, unless cap is lower; an empty list keeps just the frame and the 2 extra
    // pixels.
    list->setFixedHeight(std::min(rows * row + 2 * list->frameWidth() + 2, cap));
}

QDialog* makeSheet(QWidget* parent, const char* name) {
    auto* sheet = new QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint);
    sheet->setObjectName(name);
    sheet->setProperty("sheet", true);
    // The deletion on close is deferred to the event loop, so a handler that calls accept() can
    // still finish its work afterwards.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    // Leaves 40 pixels of a narrow parent free: a width of 360 gives 320, and from 420 up it stays
    // at 380.
    if (parent) sheet->setMinimumWidth(std::min(parent->width() - 40, 380));
    Sheets::roundCorners(sheet);
    return sheet;
}

void showOver(QDialog* sheet, QWidget* parent) {
    // The position depends on the final size, so the layout must be applied first. A 300 by 200
    // sheet over a window centred at (500, 400) goes to (350, 300).
    sheet->adjustSize();
    if (parent) {
        const QWidget* window = parent->window();
        const QPoint centre = window->mapToGlobal(window->rect().center());
        sheet->move(centre.x() - sheet->width() / 2, centre.y() - sheet->height() / 2);
    }
    sheet->open();
}

QLabel* heading(const std::string& text, QWidget* parent) {
    auto* label = new QLabel(QString::fromStdString(text), parent);
    label->setObjectName("sheetTitle");
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

QDialog* Sheets::info(QWidget* parent, const std::string& icon, const std::string& title,
                      const std::string& text, const std::string& button, const std::string& iconColor) {
    QDialog* sheet = makeSheet(parent, "infoSheet");
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(24, 20, 24, 20);
    auto* iconLabel = new QLabel(QString::fromStdString(icon), sheet);
    iconLabel->setObjectName("sheetIcon");
    iconLabel->setAlignment(Qt::AlignCenter);
    // The colour is pasted into the style sheet as it is, so it must be written in style sheet
    // syntax.
    iconLabel->setStyleSheet(QString("color: %1;").arg(QString::fromStdString(iconColor)));
    column->addWidget(iconLabel);
    if (!title.empty()) column->addWidget(heading(title, sheet));
    auto* body = new QLabel(QString::fromStdString(text), sheet);
    body->setObjectName("sheetText");
    body->setWordWrap(true);
    body->setAlignment(Qt::AlignCenter);
    column->addWidget(body);
    auto* ok = new QPushButton(QString::fromStdString(button), sheet);
    ok->setObjectName("primaryButton");
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, sheet, &QDialog::accept);
    column->addWidget(ok);
    showOver(sheet, parent);
    return sheet;
}

QDialog* Sheets::confirm(QWidget* parent, const std::string& title, const std::string& text,
                         const std::string& cancel, const std::string& confirmText,
                         std::function<void(bool)> onAnswer) {
    QDialog* sheet = makeSheet(parent, "confirmSheet");
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(24, 20, 24, 20);
    if (!title.empty()) column->addWidget(heading(title, sheet));
    auto* body = new QLabel(QString::fromStdString(text), sheet);
    body->setObjectName("sheetText");
    body->setWordWrap(true);
    column->addWidget(body);
    auto* buttons = new QHBoxLayout();
    auto* no = new QPushButton(QString::fromStdString(cancel), sheet);
    no->setObjectName("secondaryButton");
    auto* yes = new QPushButton(QString::fromStdString(confirmText), sheet);
    yes->setObjectName("primaryButton");
    yes->setDefault(true);
    buttons->addWidget(no);
    buttons->addWidget(yes);
    column->addLayout(buttons);
    QObject::connect(yes, &QPushButton::clicked, sheet, &QDialog::accept);
    QObject::connect(no, &QPushButton::clicked, sheet, &QDialog::reject);
    // finished is emitted for both buttons and for Escape, so this one connection gives one answer
    // per closing. Connecting the callback to the buttons would miss Escape.
    QObject::connect(sheet, &QDialog::finished, sheet,
                     [onAnswer](int result) { onAnswer(result == QDialog::Accepted); });
    showOver(sheet, parent);
    return sheet;
}

QDialog* Sheets::singleChoice(QWidget* parent, const std::string& title,
                              const std::vector<ChoiceOption>& options,
                              const std::optional<std::string>& selected,
                              std::function<void(const std::string&)> onPick) {
    QDialog* sheet = makeSheet(parent, "choiceSheet");
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(16, 16, 16, 16);
    column->addWidget(heading(title, sheet));
    auto* list = new QListWidget(sheet);
    list->setObjectName("choiceList");
    for (const ChoiceOption& option : options) {
        // No selection, or one that matches no option, marks nothing. If values repeat, every
        // match gets the mark and the last one becomes current.
        const bool current = selected && *selected == option.value;
        auto* item =
            new QListWidgetItem(QString::fromStdString((current ? "✓  " : "     ") + option.title), list);
        // The value travels with the item, since the shown text has the mark or padding in front.
        item->setData(Qt::UserRole, QString::fromStdString(option.value));
        if (current) list->setCurrentItem(item);
    }
    // Leaves the sheet room for its heading and margins: a 700-pixel window gives 700 * 8 / 10 -
    // 60 = 500.
    fitRows(list, parent ? parent->window()->height() * 8 / 10 - 60 : 600);
    column->addWidget(list);
    QObject::connect(list, &QListWidget::itemClicked, sheet, [sheet, onPick](QListWidgetItem* item) {
        const std::string value = item->data(Qt::UserRole).toString().toStdString();
        // The sheet closes before the callback runs, so onPick can open another one without this
        // one still in front.
        sheet->accept();
        onPick(value);
    });
    // Activating an item from the keyboard is a different signal from a click, so it is passed on
    // to the handler above.
    QObject::connect(list, &QListWidget::itemActivated, sheet,
                     [list](QListWidgetItem* item) { Q_EMIT list->itemClicked(item); });
    showOver(sheet, parent);
    return sheet;
}

QDialog* Sheets::multiChoice(QWidget* parent, const std::string& title,
                             const std::vector<ChoiceOption>& options, const std::vector<std::string>& ticked,
                             const std::string& done,
                             std::function<void(const std::vector<std::string>&)> onDone) {
    QDialog* sheet = makeSheet(parent, "multiChoiceSheet");
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(16, 16, 16, 16);
    column->addWidget(heading(title, sheet));
    auto* list = new QListWidget(sheet);
    list->setObjectName("choiceList");
    for (const ChoiceOption& option : options) {
        auto* item = new QListWidgetItem(QString::fromStdString(option.title), list);
        item->setData(Qt::UserRole, QString::fromStdString(option.value));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // A ticked value that matches no option gets no item, so it will be missing from the
        // answer.
        const bool on = std::find(ticked.begin(), ticked.end(), option.value) != ticked.end();
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    // A click anywhere on an item ticks it, not only on its box.
    QObject::connect(list, &QListWidget::itemClicked, sheet, [](QListWidgetItem* item) {
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    // Takes 40 pixels more off than singleChoice(), as a button has to fit below the list: a
    // 700-pixel window gives 460.
    fitRows(list, parent ? parent->window()->height() * 8 / 10 - 100 : 600);
    column->addWidget(list);
    auto* ok = new QPushButton(QString::fromStdString(done), sheet);
    ok->setObjectName("primaryButton");
    ok->setDefault(true);
    column->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, sheet, [sheet, list, onDone] {
        std::vector<std::string> values;
        // The answer follows the order of the list, not that of `ticked`, and it may be empty.
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                values.push_back(list->item(i)->data(Qt::UserRole).toString().toStdString());
        sheet->accept();
        onDone(values);
    });
    showOver(sheet, parent);
    return sheet;
}

QDialog* Sheets::text(QWidget* parent, const std::string& title, const std::string& hint,
                      const std::string& submit, std::function<void(const std::string&)> onText) {
    QDialog* sheet = makeSheet(parent, "textSheet");
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(24, 20, 24, 20);
    column->addWidget(heading(title, sheet));
    auto* field = new QLineEdit(sheet);
    field->setObjectName("sheetField");
    field->setPlaceholderText(QString::fromStdString(hint));
    column->addWidget(field);
    auto* ok = new QPushButton(QString::fromStdString(submit), sheet);
    ok->setObjectName("primaryButton");
    // textChanged fires on a change, not for the initial empty field, so the disabled start is set
    // by hand.
    ok->setEnabled(false);
    column->addWidget(ok);
    QObject::connect(field, &QLineEdit::textChanged, ok,
                     [ok](const QString& value) { ok->setEnabled(!value.trimmed().isEmpty()); });
    auto submitText = [sheet, field, onText] {
        const QString value = field->text().trimmed();
        // Enter in the field comes here without the button, so the button's disabled state doesn't
        // stop a blank text; this check does. "  ab " is sent as "ab".
        if (value.isEmpty()) return;
        sheet->accept();
        onText(value.toStdString());
    };
    QObject::connect(ok, &QPushButton::clicked, sheet, submitText);
    QObject::connect(field, &QLineEdit::returnPressed, sheet, submitText);
    showOver(sheet, parent);
    field->setFocus();
    return sheet;
}

void Sheets::roundCorners(QDialog* sheet) {
    // Off screen (tests) nothing is composed, and the platform refuses masks.
    if (QGuiApplication::platformName() == "offscreen") return;
    // The filter belongs to the sheet and is deleted with it. The mask is first set at the next
    // resize or show, so call this before the sheet opens.
    sheet->installEventFilter(new RoundedMask(sheet));
}

QWidget* Sheets::toast(QWidget* parent, const std::string& text) {
    return Toast::show(parent, QString::fromStdString(text));
}

}  // namespace vantor::ui
