// The target window of the X11 tests: one QLineEdit, driven over stdin and answering on
// stdout, one line each. Commands:
//   text               -> "text <the line edit's text>"
//   clear / select     -> "ok" (empties it / selects all of it)
//   keys               -> "keys <Return and Tab presses seen, with S+ C+ A+ for modifiers>"
//   setclip TEXT N     -> "ok": CLIPBOARD gets TEXT and N bytes of image/png
//   clip               -> "clip <png size> <png checksum> <text>"
//   focus              -> "focus <1 when the window has the focus>"
//   watch              -> "ok"; from then on every change of the text is told at once as
//                         "changed <monotonic clock in microseconds> <text>" (for timing)
//   geometry           -> "geometry <x> <y> <width> <height>" of the line edit on the screen
// At start it shows the window, takes the focus and prints "ready". With --password the line
// edit hides what is typed, as a password field does.

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

QByteArray pngBytes(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + 7) & 0xFF);
    return bytes;
}

unsigned checksum(const QByteArray& bytes) {
    unsigned sum = 2166136261u;
    for (const char c : bytes) sum = (sum ^ static_cast<unsigned char>(c)) * 16777619u;
    return sum;
}

// Records Return and Tab as the line edit receives them, modifiers included.
class KeyLog : public QObject {
public:
    std::string log;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Tab ||
                key->key() == Qt::Key_Backtab) {
                std::string entry;
                if (key->modifiers() & Qt::ShiftModifier) entry += "S+";
                if (key->modifiers() & Qt::ControlModifier) entry += "C+";
                if (key->modifiers() & Qt::AltModifier) entry += "A+";
                entry += key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ? "Tab" : "Return";
                if (!log.empty()) log += ",";
                log += entry;
                return true;  // Tab would move the focus away
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

void reply(const std::string& line) {
    std::cout << line << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLineEdit edit;
    if (QCoreApplication::arguments().contains("--password")) edit.setEchoMode(QLineEdit::Password);
    KeyLog keyLog;
    edit.installEventFilter(&keyLog);
    edit.setWindowTitle("line edit peer");
    edit.resize(400, 40);
    edit.show();
    edit.activateWindow();
    edit.setFocus();

    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            app.quit();
            return;
        }
        const std::string command = line.substr(0, line.find(' '));
        const std::string rest = line.size() > command.size() ? line.substr(command.size() + 1) : "";
        if (command == "text") {
            reply("text " + edit.text().toStdString());
        } else if (command == "clear") {
            edit.clear();
            keyLog.log.clear();
            reply("ok");
        } else if (command == "select") {
            edit.selectAll();
            reply("ok");
        } else if (command == "keys") {
            reply("keys " + keyLog.log);
        } else if (command == "watch") {
            QObject::connect(&edit, &QLineEdit::textChanged, [](const QString& text) {
                const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                                    std::chrono::steady_clock::now().time_since_epoch())
                                    .count();
                reply("changed " + std::to_string(us) + " " + text.toStdString());
            });
            reply("ok");
        } else if (command == "geometry") {
            const QPoint origin = edit.mapToGlobal(QPoint(0, 0));
            reply("geometry " + std::to_string(origin.x()) + " " + std::to_string(origin.y()) + " " +
                  std::to_string(edit.width()) + " " + std::to_string(edit.height()));
        } else if (command == "focus") {
            edit.activateWindow();
            edit.setFocus();
            reply(std::string("focus ") + (edit.hasFocus() && edit.isActiveWindow() ? "1" : "0"));
        } else if (command == "setclip") {
            const std::size_t space = rest.rfind(' ');
            auto* data = new QMimeData;
            data->setText(QString::fromStdString(rest.substr(0, space)));
            data->setData("image/png", pngBytes(std::stoi(rest.substr(space + 1))));
            QGuiApplication::clipboard()->setMimeData(data);
            reply("ok");
        } else if (command == "clip") {
            const QMimeData* data = QGuiApplication::clipboard()->mimeData();
            const QByteArray png = data ? data->data("image/png") : QByteArray();
            const QString text = data ? data->text() : QString();
            reply("clip " + std::to_string(png.size()) + " " + std::to_string(checksum(png)) + " " +
                  text.toStdString());
        } else {
            reply("unknown");
        }
    });
    // Ready once the window is shown and the event loop runs.
    QTimer::singleShot(0, [&] {
        edit.activateWindow();
        edit.setFocus();
        reply("ready");
    });
    return app.exec();
}
