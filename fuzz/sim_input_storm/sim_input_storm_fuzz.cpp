// libFuzzer target: any interleaving of user keys, clicks, time and app's hold, capture and
// edit calls on the simulated desktop keeps every key and answers every call.

#include <cstdint>
#include <cstdlib>

#include "host/sim/tests/sim_input_storm.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    const vantor::testing::StormOutcome outcome = vantor::testing::runInputStorm(data, size);
    if (!outcome.sound()) std::abort();
    return 0;
}
