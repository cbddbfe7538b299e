// How a start decides between running, waiting for a relaunch, leaving quietly and handing
// over to the program already running.

#include "vantor/main/command_line.h"

#include <gtest/gtest.h>

#include "host/x11/single_instance.h"
#include "test_support/temp_folder.h"
#include "vantor/main/instance_claim.h"

namespace vantor {
namespace {

CommandLine line(std::vector<std::string> args) {
    return CommandLine{std::move(args)};
}

// The first path contains "--selftest" and still counts as a file, because an option has to be the
// whole argument.
TEST(CommandLineTest, OptionsAreWholeArgumentsAndTheFirstDictionaryFileIsHandedOver) {
    const CommandLine l = line({"/home/u/--selftest-notes.vtd", "--autostart", "/x/B.VTD", "/x/c.vtd"});
    EXPECT_FALSE(l.selfTest());
    EXPECT_TRUE(l.autostart());
    EXPECT_FALSE(l.relaunch());
    EXPECT_EQ(l.firstDictionaryFile(), "/home/u/--selftest-notes.vtd");
    EXPECT_EQ(line({"--relaunch"}).firstDictionaryFile(), std::nullopt);
    // The program's own name is dropped: four entries in argv leave three arguments.
    const char* argv[] = {"vantor", "--selftest", "--runs", "3"};
    EXPECT_EQ(CommandLine::fromMain(4, argv).args, (std::vector<std::string>{"--selftest", "--runs", "3"}));
}

// One row: the arguments of the later start, when the running program lets go of the lock, and the
// outcome expected from both.
struct ClaimCase {
    const char* name;
    std::vector<std::string> args;
    int freedAfterTries;  // the running program ends after this many relaunch tries; -1 never
    bool runHere;
    bool handedOver;
    int sleeps;
};

class InstanceClaimTest : public ::testing::TestWithParam<ClaimCase> {};

// Two SingleInstance objects with the same folder and name compete for one lock inside this
// process; destroying the first plays the end of the running program.
TEST_P(InstanceClaimTest, ASecondStart) {
    const ClaimCase& c = GetParam();
    testing::TempFolder folder;
    auto running = std::make_unique<x11::SingleInstance>(folder.path(), "i");
    ASSERT_TRUE(running->tryLock());
    x11::SingleInstance second(folder.path(), "i");
    std::vector<runtime::Value> handed;
    int sleeps = 0;
    const auto claim = InstanceClaim::decide([&second] { return second.tryLock(); }, line(c.args),
                                             [&](const runtime::Value& request) {
                                                 handed.push_back(request);
                                                 return true;
                                             },
                                             [&](int ms) {
                                                 EXPECT_EQ(ms, InstanceClaim::kRelaunchPauseMs);
                                                 // With 7, the seventh pause frees the lock and the
                                                 // next try takes it, so the count stays at 7. The
                                                 // count starts from 1 here, so -1 never matches.
                                                 if (++sleeps == c.freedAfterTries) running.reset();
                                             });
    EXPECT_EQ(claim.runHere, c.runHere) << claim.why;
    // The lock must be held exactly when the start is to run here; one that defers must not keep
    // it.
    EXPECT_EQ(second.held(), c.runHere);
    EXPECT_EQ(handed.size(), c.handedOver ? 1u : 0u);
    EXPECT_EQ(sleeps, c.sleeps);
}

// The two rows with 100 pauses pin the limit on waiting for a lock that is never freed. They
// differ only in --autostart, which turns the hand-over into a silent exit.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstanceClaimTest,
    ::testing::Values(
        ClaimCase{"plain start activates the running one", {}, -1, false, true, 0},
        ClaimCase{"autostart leaves without a word", {"--autostart"}, -1, false, false, 0},
        ClaimCase{"relaunch waits and takes over", {"--relaunch"}, 7, true, false, 7},
        ClaimCase{"relaunch that never sees the lock free hands over", {"--relaunch"}, -1, false, true, 100},
        ClaimCase{"relaunch from autostart gives up quietly",
                  {"--relaunch", "--autostart"},
                  -1,
                  false,
                  false,
                  100}),
    [](const auto& info) {
        std::string name = info.param.name;
        // Test names cannot hold spaces, so "autostart leaves without a word" becomes
        // "autostart_leaves_without_a_word". The cast is needed because isalnum is undefined for
        // negative values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(InstanceClaimFirst, TheFirstStartRunsAndTheRequestCarriesTheFile) {
    testing::TempFolder folder;
    x11::SingleInstance first(folder.path(), "i");
    // The lock is free, so neither the hand-over nor the pause may be reached, and both are passed
    // as null.
    EXPECT_TRUE(
        InstanceClaim::decide([&first] { return first.tryLock(); }, line({"/a.vtd"}), nullptr, nullptr)
            .runHere);
    x11::SingleInstance second(folder.path(), "i");
    runtime::Value handed;
    // "x" is no dictionary file and "/b.vtd" comes second, so the request names "/a.VTD", its case
    // kept.
    InstanceClaim::decide([&second] { return second.tryLock(); }, line({"x", "/a.VTD", "/b.vtd"}),
                          [&](const runtime::Value& request) {
                              handed = request;
                              return false;
                          },
                          nullptr);
    EXPECT_EQ(handed.stringEntry("command"), "activate");
    EXPECT_EQ(handed.stringEntry("path"), "/a.VTD");
}

}  // namespace
}  // namespace vantor
