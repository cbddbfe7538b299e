#pragma once
// The form for one replacement: a one-word shortcut and the text it expands to, both required.

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "vantor/l10n/app_localizations.h"

class QLabel;
class QLineEdit;

namespace vantor::ui {

class ReplacementSheet : public QDialog {
public:
    // `pair` when editing; `prefilled` is the expansion offered for a new pair.
    ReplacementSheet(QWidget* parent, const l10n::AppLocalizations& texts,
                     std::optional<std::pair<std::string, std::string>> pair, const std::string& prefilled);

    void onSubmit(std::function<void(const std::string&, const std::string&)> done) {
        done_ = std::move(done);
    }
    // The field's error, or empty when it is valid.
    static std::string abbreviationError(const QString& text, const l10n::AppLocalizations& texts);
    // Whether a field differs from what the sheet opened with.
    bool edited() const;

    // Closing with edits asks first whether to throw them away.
    void reject() override;

private:
    void submit_();

    const l10n::AppLocalizations& texts_;
    QLineEdit* abbreviation_;
    QLineEdit* expansion_;
    QLabel* abbreviationError_;
    QLabel* expansionError_;
    std::function<void(const std::string&, const std::string&)> done_;
    QString initialAbbreviation_;
    QString initialExpansion_;
    bool asking_ = false;
};

}  // namespace vantor::ui
