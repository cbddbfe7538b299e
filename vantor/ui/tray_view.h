#pragma once
// The icon in the notification area, its tooltip and its menu, drawn from the tray decisions.
// A right click asks the host to remember the window the user was in, so that an operation
// chosen in the menu can give it the focus back.

#include <QObject>
#include <functional>
#include <memory>

#include "runtime/event_loop.h"
#include "vantor/services/tray/tray_icon_choice.h"
#include "vantor/services/tray/tray_menu.h"

class QMenu;
class QSystemTrayIcon;
class QTimer;
class QIcon;
class QImage;

namespace vantor {
class Automation;
}

namespace vantor::ui {

class TrayView {
public:
    struct Actions {
        std::function<void()> openWindow;
        std::function<void(TrayOp)> runOperation;
        std::function<void()> showAccessProblem;
        std::function<void()> showCompetitor;
        std::function<void()> offerUpdate;
        std::function<void()> quit;
        std::function<void()> messageClicked;
    };

    static constexpr int kFlashMs = 1000;
    static constexpr std::int64_t kReleaseDelayMs = 120;
    static constexpr int kMessageMs = 10000;

    TrayView(runtime::EventLoop& loop, Automation* automation, Actions actions);
    ~TrayView();
    TrayView(const TrayView&) = delete;
    TrayView& operator=(const TrayView&) = delete;

    void init(const TrayLabels& labels);
    void updateMenu(const TrayLabels& labels);
    void setAttention(bool attention, bool flash);
    void setLightTaskbar(bool light);
    // A notice from the icon (the desktop's notification service, else a balloon); false when
    // the desktop has no tray or cannot show messages.
    bool showMessage(const std::string& title, const std::string& body);

    QMenu* menu() const { return menu_.get(); }
    const std::vector<TrayMenuItem>& items() const { return items_; }
    TrayIconChoice icon() const { return icon_; }
    // The picture of an icon, the light variant made from the normal one by the tray's rule.
    static QImage picture(TrayIconChoice choice);

private:
    void rebuild_();
    void applyIcon_();
    void restartFlash_();
    void popUp_();
    void trigger_(const TrayMenuItem& item);

    runtime::EventLoop& loop_;
    Automation* automation_;
    Actions actions_;
    TrayLabels labels_;
    std::vector<TrayMenuItem> items_;
    bool initialised_ = false;
    bool attention_ = false;
    bool flash_ = false;
    bool phase_ = true;
    bool light_ = false;
    bool selectionMayExist_ = true;
    bool clicked_ = false;
    std::uint64_t generation_ = 0;
    TrayIconChoice icon_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> tray_;
    std::unique_ptr<QTimer> flashTimer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vantor::ui
