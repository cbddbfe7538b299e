#pragma once
// Records a key chord for a hotkey: every key press of the window goes to it; a refused chord
// leaves the reason on the error line and the dialog waits for the next one.

#include <QDialog>
#include <functional>

#include "vantor/l10n/app_localizations.h"
#include "vantor/services/hotkeys/hotkey_capture.h"

class QLabel;

namespace vantor::ui {

class HotkeyCaptureDialog : public QDialog {
public:
    HotkeyCaptureDialog(QWidget* parent, const l10n::AppLocalizations& texts, TakenHotkeys taken);

    void onChord(std::function<void(const ChordHotkey&)> done) { done_ = std::move(done); }
    QString errorLine() const;
    // The toolkit's key press as the capture rule sees it.
    static CapturedKey describe(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    const l10n::AppLocalizations& texts_;
    TakenHotkeys taken_;
    QLabel* error_;
    bool finished_ = false;
    std::function<void(const ChordHotkey&)> done_;
};

}  // namespace vantor::ui
