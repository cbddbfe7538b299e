#include "vantor/ui/self_test_window.h"

#include <QMetaObject>
#include <QThread>
#include <type_traits>

namespace vantor::ui {

SelfTestWindow::SelfTestWindow() : edit_(new QLineEdit(this)) {
    setWindowTitle("vantor selftest");
    setFixedSize(480, 120);
    edit_->setGeometry(10, 10, 440, 30);
    setFocusProxy(edit_);
}

template <class F>
auto SelfTestWindow::onWindowThread(F work) {
    using Result = std::invoke_result_t<F>;
    if (QThread::currentThread() == thread()) return work();
    if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(this, work, Qt::BlockingQueuedConnection);
    } else {
        Result result{};
        QMetaObject::invokeMethod(
            this, [&] { result = work(); }, Qt::BlockingQueuedConnection);
        return result;
    }
}

bool SelfTestWindow::makeForeground() {
    return onWindowThread([this] {
        if (!isVisible()) show();
        if (!isActiveWindow()) {
            raise();
            activateWindow();
        }
        edit_->setFocus();
        return isActiveWindow() && edit_->hasFocus();
    });
}

void SelfTestWindow::setText(const std::u16string& text) {
    onWindowThread([&] {
        edit_->setText(QString::fromStdU16String(text));
        edit_->end(false);
    });
}

void SelfTestWindow::selectAll() {
    onWindowThread([this] { edit_->selectAll(); });
}

std::u16string SelfTestWindow::text() {
    return onWindowThread([this] { return edit_->text().left(511).toStdU16String(); });
}

void SelfTestWindow::requestClose() {
    QMetaObject::invokeMethod(
        this, [this] { close(); }, Qt::QueuedConnection);
}

}  // namespace vantor::ui
