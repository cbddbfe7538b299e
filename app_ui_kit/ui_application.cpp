/*
 * Keeps QApplication behind a private struct, so callers need no Qt header; an instance must exist
 * before run().
 */
#include "app_ui_kit/ui_application.h"

#include <QApplication>
#include <QMetaObject>

namespace vantor::ui {

struct UiApplication::Impl {
    Impl(int& argc, char** argv) : app(argc, argv) {}
    QApplication app;
};

UiApplication::UiApplication(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {}

UiApplication::~UiApplication() = default;

void UiApplication::keepRunningWithoutWindows() {
    QApplication::setQuitOnLastWindowClosed(false);
}

int UiApplication::run() {
    return QApplication::exec();
}

void UiApplication::quit(int code) {
    // Queued, so exit() runs on the application's thread, and a quit() that comes before run()
    // takes effect once the loop starts. Without an application it does nothing.
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}

}  // namespace vantor::ui
