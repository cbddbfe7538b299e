#pragma once
// The simulated desktop as the system that switches keyboard layouts: lets the layout
// switching of app run against it.

#include "host/sim/sim_desktop.h"
#include "keyboard_layout_kit/input_source_port.h"

namespace vantor {

class SimInputSourcePort final : public InputSourcePort {
public:
    explicit SimInputSourcePort(SimDesktop& desktop) : desktop_(desktop) {}

    std::vector<std::uint64_t> installedLayouts() override { return desktop_.layoutHandles(); }
    std::optional<std::uint64_t> foregroundWindow() override {
        const auto hwnd = desktop_.foregroundHwnd();
        if (!hwnd) return std::nullopt;
        return static_cast<std::uint64_t>(*hwnd);
    }
    void postInputLanguageChangeRequest(std::uint64_t window, std::uint64_t layout) override {
        desktop_.requestInputLanguage(static_cast<std::int64_t>(window), layout);
    }

private:
    SimDesktop& desktop_;
};

}  // namespace vantor
