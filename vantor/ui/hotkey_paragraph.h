#pragma once
// A catalogue paragraph with the hotkeys it mentions drawn as clickable pills: the message is
// formatted with one marker character per hotkey, then each marker becomes its pill.

#include <QString>
#include <string>
#include <vector>

namespace vantor::ui {

class HotkeyParagraph {
public:
    // `markers` are the characters the message was formatted with, `labels` the pills' texts
    // and `links` what each pill's link says, in the same order.
    static QString html(const std::string& formatted, const std::vector<std::string>& markers,
                        const std::vector<std::string>& labels, const std::vector<std::string>& links);
};

}  // namespace vantor::ui
