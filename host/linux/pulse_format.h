#pragma once
// PulseAudio's description of a sample format (encoding, rate, channels), under a name that
// says what it is.

#include <pulse/sample.h>

namespace vantor::linux_host {

using PulseFormat = pa_sample_spec;

}  // namespace vantor::linux_host
