// Arbitrary interleavings of the user and app never lose or duplicate a key, leave a hold or a
// capture behind, or leave an edit unanswered.

#include "host/sim/tests/sim_input_storm.h"

#include <gtest/gtest.h>

#include <random>

namespace vantor::testing {
namespace {

TEST(SimInputStorm, SeededSequencesKeepEveryKeyAndAnswerEveryCall) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        std::vector<std::uint8_t> bytes(2 * (10 + random() % 60));
        for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
        const StormOutcome o = runInputStorm(bytes.data(), bytes.size());
        ASSERT_TRUE(o.sound()) << "seed " << seed << ": user key-downs " << o.userKeyDowns << ", reported "
                               << o.reportedKeyDowns << ", calls " << o.callsSent << "/" << o.callsAnswered
                               << (o.holdLeft ? ", hold left" : "") << (o.captureLeft ? ", capture left" : "")
                               << (o.queueLeft ? ", queue left" : "");
    }
}

}  // namespace
}  // namespace vantor::testing
