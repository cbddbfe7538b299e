#include "vantor/ui/hotkey_paragraph.h"

namespace vantor::ui {

QString HotkeyParagraph::html(const std::string& formatted, const std::vector<std::string>& markers,
                              const std::vector<std::string>& labels, const std::vector<std::string>& links) {
    QString result;
    std::size_t start = 0;
    while (start < formatted.size()) {
        std::size_t next = std::string::npos;
        std::size_t which = 0;
        for (std::size_t i = 0; i < markers.size(); ++i) {
            const std::size_t at = formatted.find(markers[i], start);
            if (at < next) {
                next = at;
                which = i;
            }
        }
        const std::size_t end = next == std::string::npos ? formatted.size() : next;
        result += QString::fromStdString(formatted.substr(start, end - start)).toHtmlEscaped();
        if (next == std::string::npos) break;
        result += QString(
                      "<a href=\"%1\" style=\"text-decoration:none; color:#326AFB; font-weight:600;\">"
                      "&nbsp;%2&nbsp;</a>")
                      .arg(QString::fromStdString(links[which]),
                           QString::fromStdString(labels[which]).toHtmlEscaped());
        start = next + markers[which].size();
    }
    return result;
}

}  // namespace vantor::ui
