#pragma once
// The app's sheets: modal cards over the window that answer through a callback (they never
// block the event loop). Each has an object name ("infoSheet", "choiceSheet", ...) so that
// tests and the screenshot tour can find the one that is open.

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantor::ui {

struct ChoiceOption {
    std::string title;
    std::string value;
};

class Sheets {
public:
    // An icon, an optional title, the text and one button; Enter and Escape close it too.
    static QDialog* info(QWidget* parent, const std::string& icon, const std::string& title,
                         const std::string& text, const std::string& button,
                         const std::string& iconColor = "#6E8398");
    // Two buttons: `onAnswer(true)` for confirm (also Enter), false for cancel (also Escape).
    static QDialog* confirm(QWidget* parent, const std::string& title, const std::string& text,
                            const std::string& cancel, const std::string& confirmText,
                            std::function<void(bool)> onAnswer);
    // A list of options with the current one checked; a click answers and closes.
    static QDialog* singleChoice(QWidget* parent, const std::string& title,
                                 const std::vector<ChoiceOption>& options,
                                 const std::optional<std::string>& selected,
                                 std::function<void(const std::string&)> onPick);
    // A list of options to tick and a button that answers with the ticked values.
    static QDialog* multiChoice(QWidget* parent, const std::string& title,
                                const std::vector<ChoiceOption>& options,
                                const std::vector<std::string>& ticked, const std::string& done,
                                std::function<void(const std::vector<std::string>&)> onDone);
    // One text field; answers with the trimmed text, refusing a blank one.
    static QDialog* text(QWidget* parent, const std::string& title, const std::string& hint,
                         const std::string& submit, std::function<void(const std::string&)> onText);
    // Gives a frameless sheet rounded corners: nothing of the square behind them shows.
    static void roundCorners(QDialog* sheet);
    // A short message at the bottom of the window that goes away after two seconds or at the
    // first pointer press (see Toast).
    static QWidget* toast(QWidget* parent, const std::string& text);
};

}  // namespace vantor::ui
