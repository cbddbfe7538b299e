#pragma once
// Keyboard layouts on Windows: the installed list named as the registry names them, each
// layout's character table by translating its keys, and switching the foreground window's
// layout with an input-language change request.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/common/layout_backend.h"

namespace vantor::win32 {

class Win32Layouts final : public LayoutBackend {
public:
    // Where the layouts' names are kept: a root key (an HKEY) and the path below it.
    struct Registry {
        void* root = nullptr;
        std::wstring path;
    };
    // HKEY_LOCAL_MACHINE "SYSTEM\CurrentControlSet\Control\Keyboard Layouts".
    static Registry systemRegistry();

    explicit Win32Layouts(Registry registry = systemRegistry());

    std::vector<InstalledLayoutInfo> installedLayouts() override;
    std::vector<LayoutCharTable> layoutTables() override;
    bool canSwitchLayouts() const override { return true; }
    std::optional<std::string> activeLayout() override;
    void requestLayout(const std::string& id) override;

    // The list entries of these layout handles, named from `registry`: its display name, else
    // its text, else its language, then made distinct.
    static std::vector<InstalledLayoutInfo> describe(const std::vector<std::uint64_t>& handles,
                                                     const Registry& registry);
    // The localized name of a language, or its identifier as four hexadecimal digits.
    static std::u16string languageName(std::uint16_t langId);
    // One layout's character table (an HKL), its dead keys with what they compose.
    static LayoutCharTable tableOf(void* layout);
    // The table position of a key's scan code, if the table has the key.
    static std::optional<std::size_t> positionOfScan(unsigned scan);

private:
    Registry registry_;
};

}  // namespace vantor::win32
