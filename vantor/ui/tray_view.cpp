#include "vantor/ui/tray_view.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSystemTrayIcon>
#include <QTimer>

#include "runtime/debug_print.h"
#include "runtime/spawn.h"
#include "vantor/services/automation/automation.h"

namespace vantor::ui {

TrayView::TrayView(runtime::EventLoop& loop, Automation* automation, Actions actions)
    : loop_(loop),
      automation_(automation),
      actions_(std::move(actions)),
      menu_(std::make_unique<QMenu>()),
      tray_(std::make_unique<QSystemTrayIcon>()),
      flashTimer_(std::make_unique<QTimer>()) {
    menu_->setObjectName("trayMenu");
    flashTimer_->setInterval(kFlashMs);
    QObject::connect(flashTimer_.get(), &QTimer::timeout, [this] {
        phase_ = !phase_;
        applyIcon_();
    });
    QObject::connect(tray_.get(), &QSystemTrayIcon::activated,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger) {
                             if (actions_.openWindow) actions_.openWindow();
                         } else if (reason == QSystemTrayIcon::Context) {
                             popUp_();
                         }
                     });
    QObject::connect(tray_.get(), &QSystemTrayIcon::messageClicked, [this] {
        if (actions_.messageClicked) actions_.messageClicked();
    });
}

bool TrayView::showMessage(const std::string& title, const std::string& body) {
    if (!tray_->isVisible() || !QSystemTrayIcon::isSystemTrayAvailable() ||
        !QSystemTrayIcon::supportsMessages())
        return false;
    tray_->showMessage(QString::fromStdString(title), QString::fromStdString(body),
                       QIcon(QPixmap::fromImage(picture(TrayIconChoice{}))), kMessageMs);
    return true;
}

TrayView::~TrayView() {
    *alive_ = false;
    flashTimer_->stop();
    tray_->hide();
}

void TrayView::init(const TrayLabels& labels) {
    labels_ = labels;
    tray_->setToolTip("Vantor");
    restartFlash_();
    applyIcon_();
    initialised_ = true;
    rebuild_();
    tray_->show();
}

void TrayView::updateMenu(const TrayLabels& labels) {
    if (labels == labels_ && initialised_) return;
    labels_ = labels;
    if (!initialised_) return;
    tray_->setToolTip("Vantor");
    rebuild_();
}

void TrayView::setAttention(bool attention, bool flash) {
    const bool effectiveFlash = attention && flash;
    if (attention == attention_ && effectiveFlash == flash_) return;
    attention_ = attention;
    flash_ = effectiveFlash;
    if (!initialised_) return;
    restartFlash_();
    applyIcon_();
}

void TrayView::setLightTaskbar(bool light) {
    if (light == light_) return;
    light_ = light;
    if (initialised_) applyIcon_();
}

void TrayView::rebuild_() {
    items_ = TrayMenu::items(labels_, selectionMayExist_);
    menu_->clear();
    for (const TrayMenuItem& item : items_) {
        if (item.separator()) {
            menu_->addSeparator();
            continue;
        }
        QAction* action = menu_->addAction(QString::fromStdString(item.text));
        action->setObjectName(QString::fromStdString(item.key));
        action->setEnabled(item.enabled);
        QObject::connect(action, &QAction::triggered, [this, item] {
            clicked_ = true;
            trigger_(item);
        });
    }
}

void TrayView::trigger_(const TrayMenuItem& item) {
    auto call = [](const std::function<void()>& action) {
        if (action) action();
    };
    switch (item.command) {
        case TrayCommand::showAccessProblem:
            call(actions_.showAccessProblem);
            break;
        case TrayCommand::showCompetitor:
            call(actions_.showCompetitor);
            break;
        case TrayCommand::offerUpdate:
            call(actions_.offerUpdate);
            break;
        case TrayCommand::runOperation:
            if (actions_.runOperation) actions_.runOperation(item.op);
            break;
        case TrayCommand::openSettings:
            call(actions_.openWindow);
            break;
        case TrayCommand::quit:
            call(actions_.quit);
            break;
        case TrayCommand::none:
            break;
    }
}

void TrayView::restartFlash_() {
    phase_ = true;
    if (flash_)
        flashTimer_->start();
    else
        flashTimer_->stop();
}

QImage TrayView::picture(TrayIconChoice choice) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0xE8, 0xE8, 0xE8), 2.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(2.5, 5.5, 27, 21), 4, 4);
        QFont font = painter.font();
        font.setPixelSize(15);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(0xE8, 0xE8, 0xE8));
        painter.drawText(QRectF(2, 5, 28, 22), Qt::AlignCenter, "V");
        if (choice.kind == TrayIconKind::attention) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0xDE, 0x3B, 0x3B));
            painter.drawEllipse(QRectF(20, 0, 12, 12));
        }
    }
    if (!choice.lightVariant) return image;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The rule works on plain colour values, so the premultiplied form is undone first.
            const QColor colour = QColor::fromRgba(line[x]);
            const Rgba lit = TrayIconRule::lightPixel(
                {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                 static_cast<std::uint8_t>(colour.blue()), static_cast<std::uint8_t>(colour.alpha())});
            line[x] = qRgba(lit.r, lit.g, lit.b, lit.a);
        }
    }
    return image;
}

void TrayView::applyIcon_() {
    icon_ = TrayIconRule::choose(attention_, flash_, phase_, light_);
    tray_->setIcon(QIcon(QPixmap::fromImage(picture(icon_))));
}

void TrayView::popUp_() {
    const std::uint64_t generation = ++generation_;
    auto alive = alive_;
    auto show = [](TrayView* self, std::uint64_t generation,
                   std::shared_ptr<bool> alive) -> runtime::Task<void> {
        bool prepared = false;
        if (self->automation_) {
            co_await self->automation_->rememberForegroundWindow();
            if (!*alive) co_return;
            // This desktop never knows whether something is selected: operations stay enabled.
            co_await self->automation_->selectionState();
            if (!*alive || generation != self->generation_) co_return;
            prepared = co_await self->automation_->prepareTrayMenu();
            if (!*alive || generation != self->generation_) co_return;
        }
        self->clicked_ = false;
        self->menu_->popup(QCursor::pos());
        if (!prepared) co_return;
        QObject::connect(
            self->menu_.get(), &QMenu::aboutToHide, self->menu_.get(),
            [self, generation, alive] {
                self->loop_.startTimer(kReleaseDelayMs, [self, generation, alive] {
                    if (!*alive || generation != self->generation_ || self->clicked_) return;
                    runtime::spawn(self->loop_, self->automation_->releaseTrayMenu());
                });
            },
            Qt::SingleShotConnection);
    };
    runtime::spawn(loop_, show(this, generation, alive));
}

}  // namespace vantor::ui
