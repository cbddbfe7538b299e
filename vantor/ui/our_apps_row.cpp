#include "vantor/ui/our_apps_row.h"

#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

#include "app_ui_kit/settings_list_row.h"
#include "app_ui_kit/sheets.h"
#include "runtime/debug_print.h"
#include "vantor/ui/main_window.h"
#include "vantor/ui/model/our_apps.h"

namespace vantor::ui {
namespace {

// Round logos: a coloured disc with the name's last word's initial.
void paintLogo(QPainter& painter, const QRect& place, const OurApp& app, const QColor& ring) {
    painter.setPen(QPen(ring, 2));
    painter.setBrush(QColor::fromRgb(app.logoColor));
    painter.drawEllipse(place.adjusted(1, 1, -1, -1));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(place.height() / 2);
    painter.setFont(font);
    const QString name = QString::fromStdString(app.name);
    painter.drawText(place, Qt::AlignCenter, name.section(' ', -1).left(1));
}

class Logos : public QWidget {
public:
    Logos(std::vector<OurApp> apps, QWidget* parent) : QWidget(parent), apps_(std::move(apps)) {
        setObjectName("ourAppsLogos");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const int count = static_cast<int>(apps_.size());
        setFixedSize(count == 0 ? 0 : OurAppsRow::kLogoSize + (count - 1) * OurAppsRow::kLogoStep,
                     OurAppsRow::kLogoSize);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        for (std::size_t i = 0; i < apps_.size(); ++i) {
            const int offset = static_cast<int>(i) * OurAppsRow::kLogoStep;
            const int x = rtl ? width() - OurAppsRow::kLogoSize - offset : offset;
            paintLogo(painter, QRect(x, 0, OurAppsRow::kLogoSize, OurAppsRow::kLogoSize), apps_[i],
                      palette().color(QPalette::Base));
        }
    }

private:
    std::vector<OurApp> apps_;
};

QPixmap logoPicture(const OurApp& app) {
    QPixmap picture(OurAppsRow::kLogoSize * 2, OurAppsRow::kLogoSize * 2);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paintLogo(painter, QRect(0, 0, OurAppsRow::kLogoSize, OurAppsRow::kLogoSize), app, Qt::transparent);
    return picture;
}

// The first address that opens wins; a failure of all is only logged.
void openApp(MainWindow& window, const OurApp& app) {
#ifdef _WIN32
    constexpr bool kStoreApplication = true;
#else
    constexpr bool kStoreApplication = false;
#endif
    const auto& opener = window.services().openUrl;
    for (const std::string& link : OurApps::links(app, kStoreApplication)) {
        if (opener ? opener(link) : QDesktopServices::openUrl(QUrl(QString::fromStdString(link)))) return;
        runtime::debugPrint("[OurApps] cannot open " + link);
    }
}

}  // namespace

QWidget* OurAppsRow::create(MainWindow& window, QWidget* parent) {
    auto* group = new QWidget(parent);
    group->setObjectName("rowGroup");
    group->setAttribute(Qt::WA_StyledBackground);
    auto* rows = new QVBoxLayout(group);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* row = new SettingsListRow("ourApps", "▦", OurApps::title(window.texts().localeName()), group);
    row->addTrailingWidget(new Logos(OurApps::all(), row));
    row->setChevron();
    row->onClick([&window] { openSheet(window); });
    rows->addWidget(row);
    return group;
}

QDialog* OurAppsRow::openSheet(MainWindow& window) {
    const std::string language = window.texts().localeName();
    auto* sheet = new QDialog(&window, Qt::Dialog | Qt::FramelessWindowHint);
    sheet->setObjectName("ourAppsSheet");
    sheet->setProperty("sheet", true);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setMinimumWidth(std::min(window.width() - 40, 380));
    Sheets::roundCorners(sheet);
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(16, 16, 16, 16);
    auto* title = new QLabel(QString::fromStdString(OurApps::title(language)), sheet);
    title->setObjectName("sheetTitle");
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    QPointer<QDialog> guard(sheet);
    for (const OurApp& app : OurApps::all()) {
        auto* row = new SettingsListRow("ourApp_" + app.id, "", app.name, sheet);
        row->setSubtitle(OurApps::description(app, language));
        if (auto* icon = row->findChild<QLabel*>("rowIcon")) icon->setPixmap(logoPicture(app));
        row->setChevron();
        row->onClick([&window, guard, app] {
            if (guard) guard->accept();
            openApp(window, app);
        });
        column->addWidget(row);
    }
    sheet->adjustSize();
    const QPoint centre = window.mapToGlobal(window.rect().center());
    sheet->move(centre.x() - sheet->width() / 2, centre.y() - sheet->height() / 2);
    sheet->open();
    return sheet;
}

}  // namespace vantor::ui
