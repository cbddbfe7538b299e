#pragma once
// One desktop as the program sees it: the six concerns handed to the host's channels, and the
// keyboard watch that the desktop's input events are given to.

#include "host/common/host_backend.h"
#include "host/common/key_hook.h"

namespace vantor {

class PlatformDesktop {
public:
    PlatformDesktop() = default;
    virtual ~PlatformDesktop() = default;
    PlatformDesktop(const PlatformDesktop&) = delete;
    PlatformDesktop& operator=(const PlatformDesktop&) = delete;

    virtual HostBackend backend() = 0;
    // Call on the loop, before the host listens; null detaches before the watch goes away.
    virtual void attachHook(KeyHook* hook) = 0;
};

}  // namespace vantor
