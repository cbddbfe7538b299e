// The vantor program on a private X server, as a user runs it: it starts, later starts defer
// to it, the self-test passes against it, it ends cleanly on SIGTERM, and its journal holds
// none of the words typed in the session.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "host/x11/tests/child_process.h"
#include "host/x11/tests/session_bus.h"
#include "host/x11/tests/xvfb_server.h"
#include "test_support/temp_folder.h"

#ifndef VANTOR_PROGRAM_PATH
#error "the tests need the program's path"
#endif

namespace vantor {
namespace {

using x11::testing::ChildProcess;
using x11::testing::SessionBus;
using x11::testing::XvfbServer;

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!server_.ok()) GTEST_SKIP() << "Xvfb did not start";
        ASSERT_TRUE(bus_.ok()) << "the session bus did not start";
        for (const char* folder : {"runtime", "config", "data", "tmp"})
            std::filesystem::create_directories(home_ / folder);
        std::filesystem::permissions(home_ / "runtime", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
    }

    std::vector<std::string> environment() const {
        return {"DISPLAY=" + server_.display(),
                "HOME=" + home_.path().string(),
                "XDG_RUNTIME_DIR=" + (home_ / "runtime").string(),
                "XDG_CONFIG_HOME=" + (home_ / "config").string(),
                "XDG_DATA_HOME=" + (home_ / "data").string(),
                "TMPDIR=" + (home_ / "tmp").string(),
                "VANTOR_ACCEPT_INJECTED=1",
                "QT_QPA_PLATFORM=xcb",
                bus_.environmentEntry()};
    }

    std::unique_ptr<ChildProcess> start(std::vector<std::string> args) const {
        args.insert(args.begin(), VANTOR_PROGRAM_PATH);
        return std::make_unique<ChildProcess>(args, environment());
    }

    static bool saysItRuns(ChildProcess& program) {
        for (auto line = program.readLine(20000); line; line = program.readLine(20000))
            if (*line == "vantor: running") return true;
        return false;
    }

    // Starts the program and waits until it says it runs.
    std::unique_ptr<ChildProcess> startProgram() const {
        auto program = start({});
        EXPECT_TRUE(saysItRuns(*program)) << "the program never said it runs";
        return program;
    }

    // A start that is expected to end by itself: its first line of output and exit status.
    std::pair<std::string, int> runOnce(std::vector<std::string> args) const {
        auto child = start(std::move(args));
        const std::string line = child->readLine(30000).value_or("");
        return {line, child->wait()};
    }

    std::string journal() const { return home_.read("data/vantor/logs/vantor.log"); }
    std::string report() const { return home_.read("tmp/vantor_selftest.log"); }

    XvfbServer server_;
    // The session's bus, as a desktop has one.
    SessionBus bus_{server_.display()};
    testing::TempFolder home_;
};

TEST_F(ProgramTest, SelfTestPassesAgainstTheRunningProgramAndTheJournalHoldsNoTypedWord) {
    auto program = startProgram();
    auto selfTest = start({"--selftest", "--runs", "3"});
    EXPECT_EQ(selfTest->wait(), 0) << report();
    const std::string text = report();
    EXPECT_NE(text.find("main app running (LL-hook in chain): yes"), std::string::npos) << text;
    const std::regex summary("summary S[1-7] [^\n]*: pass=3 fail=0");
    EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), summary), std::sregex_iterator()),
              7)
        << text;
    EXPECT_NE(text.find("=== done: total failures = 0 ==="), std::string::npos);

    EXPECT_EQ(program->terminate(), 0) << "SIGTERM ends the program the clean way";
    const std::string log = journal();
    EXPECT_NE(log.find("[Window] quit"), std::string::npos) << log;
    for (const char* word : {"jnkflrf", "отладк", "privet", "привет", "PRIVET", "moskv", "москв", "vjcrdf"})
        EXPECT_EQ(log.find(word), std::string::npos) << "the journal holds a typed word: " << word;
}

TEST_F(ProgramTest, LaterStartsDeferToTheRunningProgram) {
    auto program = startProgram();
    EXPECT_EQ(runOnce({"/home/u/Lists.VTD"}),
              std::make_pair(std::string("vantor: handed over to the running program"), 0));
    EXPECT_EQ(runOnce({"--autostart"}),
              std::make_pair(std::string("vantor: already running (autostart)"), 0));
    // The relaunch takes over once the running program has ended.
    auto relaunch = start({"--relaunch"});
    EXPECT_EQ(program->terminate(), 0);
    EXPECT_TRUE(saysItRuns(*relaunch));
    EXPECT_EQ(relaunch->terminate(), 0);
    EXPECT_NE(journal().find("[Instance] a later start asked for a file"), std::string::npos) << journal();
}

TEST_F(ProgramTest, WhenTheDisplayGoesAwayTheProgramEndsAtOnce) {
    auto program = startProgram();
    server_.stop();
    // Not a crash on the way out: the exit status says so.
    EXPECT_EQ(program->wait(), 1);
}

TEST_F(ProgramTest, SelfTestWithoutTheProgramRunsTheInjectorScenariosOnly) {
    auto selfTest = start({"--selftest", "--runs", "0", "--delay", "-5"});
    EXPECT_EQ(selfTest->wait(), 0) << report();
    const std::string text = report();
    EXPECT_NE(text.find("delay=0 settle=0 runs=1 ==="), std::string::npos) << text;
    EXPECT_NE(text.find("main app running (LL-hook in chain): no"), std::string::npos);
    EXPECT_NE(text.find("-- S4-S7 e2e: SKIP (main app not running)"), std::string::npos);
    EXPECT_NE(text.find("summary S3 replace (backspace+typeText): pass=1 fail=0"), std::string::npos);
}

TEST_F(ProgramTest, WithoutADisplayItSaysSoAndEnds) {
    auto child = std::make_unique<ChildProcess>(std::vector<std::string>{VANTOR_PROGRAM_PATH},
                                                std::vector<std::string>{"DISPLAY="});
    EXPECT_EQ(child->readLine(10000), std::nullopt) << "the message goes to standard error";
    EXPECT_EQ(child->wait(), 1);
}

}  // namespace
}  // namespace vantor
