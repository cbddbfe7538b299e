#include "vantor/ui/replacement_sheet.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "app_ui_kit/sheets.h"

namespace vantor::ui {

ReplacementSheet::ReplacementSheet(QWidget* parent, const l10n::AppLocalizations& texts,
                                   std::optional<std::pair<std::string, std::string>> pair,
                                   const std::string& prefilled)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), texts_(texts) {
    Sheets::roundCorners(this);
    setObjectName("replacementSheet");
    setProperty("sheet", true);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setMinimumWidth(380);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    auto* title = new QLabel(
        QString::fromStdString(pair ? texts.replacementsEditTitle() : texts.replacementsAddTitle()), this);
    title->setObjectName("sheetTitle");
    column->addWidget(title);
    auto field = [&](const std::string& label, const std::string& value, QLabel*& error) {
        column->addWidget(new QLabel(QString::fromStdString(label), this));
        auto* edit = new QLineEdit(QString::fromStdString(value), this);
        column->addWidget(edit);
        error = new QLabel(this);
        error->setObjectName("captureError");
        error->hide();
        column->addWidget(error);
        return edit;
    };
    abbreviation_ = field(texts.replacementAbbrLabel(), pair ? pair->first : "", abbreviationError_);
    expansion_ = field(texts.replacementExpansionLabel(), pair ? pair->second : prefilled, expansionError_);
    auto* buttons = new QHBoxLayout();
    auto* cancel = new QPushButton(QString::fromStdString(texts.cancel()), this);
    cancel->setObjectName("secondaryButton");
    auto* ok = new QPushButton("✓", this);
    ok->setObjectName("primaryButton");
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    column->addLayout(buttons);
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    QObject::connect(ok, &QPushButton::clicked, this, [this] { submit_(); });
    QObject::connect(abbreviation_, &QLineEdit::returnPressed, expansion_,
                     [this] { expansion_->setFocus(); });
    QObject::connect(expansion_, &QLineEdit::returnPressed, this, [this] { submit_(); });
    initialAbbreviation_ = abbreviation_->text();
    initialExpansion_ = expansion_->text();
    abbreviation_->setFocus();
}

bool ReplacementSheet::edited() const {
    return abbreviation_->text() != initialAbbreviation_ || expansion_->text() != initialExpansion_;
}

void ReplacementSheet::reject() {
    if (!edited()) {
        QDialog::reject();
        return;
    }
    if (asking_) return;
    asking_ = true;
    QPointer<ReplacementSheet> self(this);
    QDialog* question = Sheets::confirm(this, {}, texts_.discardChangesQuestion(), texts_.cancel(),
                                        texts_.ok(), [self](bool discard) {
                                            if (!self) return;
                                            self->asking_ = false;
                                            if (discard) self->QDialog::reject();
                                        });
    question->setObjectName("discardSheet");
}

std::string ReplacementSheet::abbreviationError(const QString& text, const l10n::AppLocalizations& texts) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return texts.fieldRequired();
    for (const QChar c : trimmed)
        if (c.isSpace()) return texts.replacementAbbrOneWord();
    return {};
}

void ReplacementSheet::submit_() {
    const std::string first = abbreviationError(abbreviation_->text(), texts_);
    const std::string second =
        expansion_->text().trimmed().isEmpty() ? texts_.fieldRequired() : std::string();
    abbreviationError_->setText(QString::fromStdString(first));
    abbreviationError_->setVisible(!first.empty());
    expansionError_->setText(QString::fromStdString(second));
    expansionError_->setVisible(!second.empty());
    if (!first.empty() || !second.empty()) return;
    const std::string abbreviation = abbreviation_->text().trimmed().toStdString();
    const std::string expansion = expansion_->text().trimmed().toStdString();
    accept();
    if (done_) done_(abbreviation, expansion);
}

}  // namespace vantor::ui
