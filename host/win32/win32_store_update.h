#pragma once
// The host's end of "app_ui_kit/store_update". Updates come from the store only for a program
// installed as a store package; this program is installed from its own setup, so every call
// answers that no package exists, with the system's own failure text.

#include <string>

#include "runtime/messenger.h"
#include "runtime/method_channel.h"

namespace vantor::win32 {

class Win32StoreUpdate {
public:
    explicit Win32StoreUpdate(runtime::Messenger& messenger);
    ~Win32StoreUpdate();
    Win32StoreUpdate(const Win32StoreUpdate&) = delete;
    Win32StoreUpdate& operator=(const Win32StoreUpdate&) = delete;

    // "0x%08X " and the system's message for the code, trailing white space removed.
    static std::string failureText(long code);

private:
    runtime::MethodChannel channel_;
};

}  // namespace vantor::win32
