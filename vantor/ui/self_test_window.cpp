#include "vantor/ui/self_test_window.h"

#include <QLineEdit>
#include <QMetaObject>
#include <QThread>
#include <QWidget>
#include <type_traits>

namespace vantor::ui {

class SelfTestWindow::Widget : public QWidget {
public:
    Widget() : edit(new QLineEdit(this)) {
        setWindowTitle("vantor selftest");
        setFixedSize(480, 120);
        edit->setGeometry(10, 10, 440, 30);
        setFocusProxy(edit);
    }

    // Runs `work` on the widget's thread and waits for its result.
    template <class F>
    auto onWindowThread(F work) {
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

    QLineEdit* edit;
};

SelfTestWindow::SelfTestWindow() : widget_(std::make_unique<Widget>()) {}

SelfTestWindow::~SelfTestWindow() = default;

bool SelfTestWindow::makeForeground() {
    return widget_->onWindowThread([w = widget_.get()] {
        if (!w->isVisible()) w->show();
        if (!w->isActiveWindow()) {
            w->raise();
            w->activateWindow();
        }
        w->edit->setFocus();
        return w->isActiveWindow() && w->edit->hasFocus();
    });
}

void SelfTestWindow::setText(const std::u16string& text) {
    widget_->onWindowThread([&, w = widget_.get()] {
        w->edit->setText(QString::fromStdU16String(text));
        w->edit->end(false);
    });
}

void SelfTestWindow::selectAll() {
    widget_->onWindowThread([w = widget_.get()] { w->edit->selectAll(); });
}

std::u16string SelfTestWindow::text() {
    // The field is read as the Windows self-test reads it: at most 511 units.
    return widget_->onWindowThread(
        [w = widget_.get()] { return w->edit->text().left(511).toStdU16String(); });
}

void SelfTestWindow::requestClose() {
    QMetaObject::invokeMethod(
        widget_.get(), [w = widget_.get()] { w->close(); }, Qt::QueuedConnection);
}

}  // namespace vantor::ui
