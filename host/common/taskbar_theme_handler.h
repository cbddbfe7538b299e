#pragma once
// The host's end of "vantor/taskbar_theme": whether the taskbar is light, sent when app starts
// listening and again when the desktop's colour settings change to a different value.

#include <functional>
#include <optional>
#include <string_view>

#include "runtime/event_channel.h"
#include "runtime/messenger.h"

namespace vantor {

class TaskbarThemeHandler {
public:
    // Reads the desktop's setting now: true while the taskbar is light.
    using ReadFn = std::function<bool()>;

    TaskbarThemeHandler(runtime::Messenger& messenger, ReadFn read);
    ~TaskbarThemeHandler();
    TaskbarThemeHandler(const TaskbarThemeHandler&) = delete;
    TaskbarThemeHandler& operator=(const TaskbarThemeHandler&) = delete;

    // The desktop's settings changed; `area` names what changed ("ImmersiveColorSet" for the
    // colours). Other areas are not read.
    void settingsChanged(std::u16string_view area);

private:
    runtime::EventChannel channel_;
    ReadFn read_;
    std::optional<runtime::EventSink> sink_;
    std::optional<bool> last_;
};

}  // namespace vantor
