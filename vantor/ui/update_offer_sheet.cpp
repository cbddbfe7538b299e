#include "vantor/ui/update_offer_sheet.h"

#include <QDesktopServices>
#include <QDialog>
#include <QUrl>

#include "app_ui_kit/sheets.h"
#include "runtime/debug_print.h"
#include "vantor/services/updates/update_offers.h"
#include "vantor/ui/main_window.h"

namespace vantor::ui {

QDialog* UpdateOfferSheet::show(MainWindow& window, const UpdateInfo& update) {
    const auto& texts = window.texts();
    const std::string version = update.versionText(texts.betaLabel());
    std::string body = version;
    if (update.date) body += "\n" + texts.releasedOnLabel(*update.date);
    if (!update.notes.empty()) {
        body += "\n\n" + texts.whatsNewLabel();
        for (const std::string& note : update.notes) body += "\n• " + note;
    }
    runtime::debugPrint("[Update] offer sheet " + update.version + " (" + std::to_string(update.build) + ")" +
                        (update.debug ? " debug" : ""));
    QDialog* sheet = Sheets::info(window.topScreen(), "⬆", texts.updateAvailableLabel(), body,
                                  texts.downloadLabel(), "#326AFB");
    sheet->setObjectName("updateOfferSheet");
    UpdateOffers* offers = window.services().updates;
    QObject::connect(sheet, &QDialog::finished, sheet, [offers, update](int result) {
        if (offers) offers->dismiss(update);
        if (result == QDialog::Accepted && !update.page.empty())
            QDesktopServices::openUrl(QUrl(QString::fromStdString(update.page)));
    });
    return sheet;
}

}  // namespace vantor::ui
