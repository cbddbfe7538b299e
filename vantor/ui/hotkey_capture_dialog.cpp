#include "vantor/ui/hotkey_capture_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app_ui_kit/sheets.h"
#include "keyboard_layout_kit/key_codes.h"

namespace vantor::ui {
namespace {

bool isModifierKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_CapsLock:
        case Qt::Key_unknown:
            return true;
        default:
            return false;
    }
}

}  // namespace

HotkeyCaptureDialog::HotkeyCaptureDialog(QWidget* parent, const l10n::AppLocalizations& texts,
                                         TakenHotkeys taken)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), texts_(texts), taken_(std::move(taken)) {
    Sheets::roundCorners(this);
    setObjectName("captureDialog");
    setProperty("sheet", true);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    auto* title = new QLabel(QString::fromStdString(texts.hotkeyCustom()), this);
    title->setObjectName("sheetTitle");
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    auto* icon = new QLabel("⌨", this);
    icon->setObjectName("sheetIcon");
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    auto* prompt = new QLabel(QString::fromStdString(texts.hotkeyCapturePrompt()), this);
    prompt->setAlignment(Qt::AlignCenter);
    prompt->setWordWrap(true);
    column->addWidget(prompt);
    error_ = new QLabel(this);
    error_->setObjectName("captureError");
    error_->setAlignment(Qt::AlignCenter);
    error_->setWordWrap(true);
    error_->hide();
    column->addWidget(error_);
    auto* cancel = new QPushButton(QString::fromStdString(texts.cancel()), this);
    cancel->setObjectName("secondaryButton");
    cancel->setFocusPolicy(Qt::NoFocus);
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    column->addWidget(cancel);
    setMinimumWidth(360);
}

QString HotkeyCaptureDialog::errorLine() const {
    return error_->isHidden() ? QString() : error_->text();
}

CapturedKey HotkeyCaptureDialog::describe(const QKeyEvent& event) {
    CapturedKey key;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    key.control = modifiers.testFlag(Qt::ControlModifier);
    key.shift = modifiers.testFlag(Qt::ShiftModifier);
    key.alt = modifiers.testFlag(Qt::AltModifier);
    key.meta = modifiers.testFlag(Qt::MetaModifier);
    key.escape = event.key() == Qt::Key_Escape;
    key.modifierOnly = isModifierKey(event.key());
    // X key codes are evdev codes plus 8, and below 89 an evdev code is the key's PC scan code.
    const int evdev = static_cast<int>(event.nativeScanCode()) - 8;
    if (evdev > 0 && evdev < 89) {
        if (const auto physical = physicalKeyOfScanCode(evdev)) key.usage = *physical;
    }
    if (event.key() == Qt::Key_Space) {
        key.label = "Space";
    } else if (event.key() >= Qt::Key_Space && event.key() <= Qt::Key_AsciiTilde) {
        key.label = QString(QChar(event.key())).toUpper().toStdString();
    } else {
        key.label = QKeySequence(event.key()).toString().trimmed().toStdString();
    }
    if (key.usage == 0 && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        key.usage = keyboardUsage(static_cast<std::uint16_t>(0x04 + (event.key() - Qt::Key_A)));
    return key;
}

bool HotkeyCaptureDialog::event(QEvent* event) {
    // Tab and Escape must reach the capture, not move the focus or close the dialog unasked.
    if (event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QDialog::event(event);
}

void HotkeyCaptureDialog::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (finished_) return;
    const CaptureVerdict verdict = HotkeyCapture::judge(describe(*event), taken_, texts_);
    switch (verdict.outcome) {
        case CaptureVerdict::Outcome::ignore:
            break;
        case CaptureVerdict::Outcome::cancel:
            finished_ = true;
            reject();
            break;
        case CaptureVerdict::Outcome::refuse:
            error_->setText(QString::fromStdString(verdict.errorLine));
            error_->show();
            break;
        case CaptureVerdict::Outcome::accept:
            finished_ = true;
            if (done_) done_(*verdict.chord);
            accept();
            break;
    }
}

}  // namespace vantor::ui
