/*
 * Opens a blocking record stream on the null sink's monitor and measures the loudest sample in
 * stretches of it. The constructor connects, and each peakOver() call goes on where the one before
 * stopped reading, so calls split the recording into consecutive windows.
 */
#include "host/linux/tests/monitor_recorder.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "host/linux/pulse_format.h"
#include "host/linux/tests/pulse_server.h"

namespace vantor::linux_host::testing {

MonitorRecorder::MonitorRecorder(const std::string& server) {
    const PulseFormat format{PA_SAMPLE_S16LE, 44100, 1};
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    // In bytes: 4410 mono samples of two bytes, so data arrives in pieces of about 100 ms.
    attributes.fragsize = 4410 * 2;
    const std::string monitor = std::string(PulseServer::kSink) + ".monitor";
    int error = 0;
    simple_ = pa_simple_new(server.c_str(), "vantor-test", PA_STREAM_RECORD, monitor.c_str(), "monitor",
                            &format, nullptr, &attributes, &error);
}

MonitorRecorder::~MonitorRecorder() {
    if (simple_) pa_simple_free(simple_);
}

int MonitorRecorder::peakOver(int ms) {
    // 400 ms gives 17640 samples; the read below waits until all of them have arrived.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(44100 * ms / 1000));
    int error = 0;
    if (pa_simple_read(simple_, samples.data(), samples.size() * 2, &error) < 0) return -1;
    int peak = 0;
    // Widened to int first, so that -32768 has a positive counterpart.
    for (const std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

}  // namespace vantor::linux_host::testing
