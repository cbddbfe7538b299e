#pragma once
// Records what a test's PulseAudio null sink plays, through its monitor, from the moment it is
// made: a test hears whether a sound came out.

#include <pulse/simple.h>

#include <string>

namespace vantor::linux_host::testing {

class MonitorRecorder {
public:
    // Anything this loud on the monitor was played; the null sink is otherwise all zeros.
    static constexpr int kHeard = 2000;

    explicit MonitorRecorder(const std::string& server);
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    bool ok() const { return simple_ != nullptr; }
    // The loudest sample of the next `ms` milliseconds the sink played; -1 when reading failed.
    int peakOver(int ms);

private:
    pa_simple* simple_ = nullptr;
};

}  // namespace vantor::linux_host::testing
