#pragma once
// Layout switching for app: the host lists the layouts and carries out the switch, answering
// only once it has taken effect.

#include "keyboard_layout_kit/input_source_port.h"
#include "vantor/services/automation/automation.h"

namespace vantor {

class AutomationInputSource final : public InputSourcePort {
public:
    explicit AutomationInputSource(Automation& automation) : automation_(automation) {}

    runtime::Task<std::vector<InputSourceEntry>> installedLayouts() override {
        return automation_.inputSources();
    }
    runtime::Task<bool> activate(std::string id) override {
        return automation_.selectKeyboardLayout(std::move(id));
    }

private:
    Automation& automation_;
};

}  // namespace vantor
