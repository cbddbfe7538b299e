#pragma once
// The XKB groups of the X server as the host's installed layouts: one layout per group, its
// id the XKB layout name ("us", "ru", "us(intl)"), its language the Windows identifier of that
// name, its character table read from the server's keymap. Switching locks the group.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/common/layout_backend.h"
#include "host/x11/x11_connection.h"
#include "host/x11/xkb_keymap.h"

namespace vantor::x11 {

class X11Layouts final : public LayoutBackend {
public:
    explicit X11Layouts(const std::string& displayName);
    ~X11Layouts() override;

    bool ok() const { return keymap_ != nullptr; }
    const XkbKeymap& keymap() const { return *keymap_; }
    const std::vector<std::string>& ids() const { return ids_; }
    std::optional<std::size_t> groupOf(const std::string& id) const;
    // The locked group of the core keyboard.
    std::size_t currentGroup();
    bool capsLockOn();

    std::vector<InstalledLayoutInfo> installedLayouts() override;
    std::vector<LayoutCharTable> layoutTables() override;
    bool canSwitchLayouts() const override { return true; }
    std::optional<std::string> activeLayout() override;
    void requestLayout(const std::string& id) override;

    // "us,ru" from the server's rules names into one name per group ("us", "ru(phonetic)").
    static std::vector<std::string> groupNames(const std::string& layouts, const std::string& variants);

private:
    X11Connection connection_;
    std::unique_ptr<XkbKeymap> keymap_;
    std::vector<std::string> ids_;
};

}  // namespace vantor::x11
