// Both ends of "vantor/file_open": the host's queue before app is ready, and app's pick of the
// start-up arguments.

#include "vantor/services/file_open/file_open.h"

#include <gtest/gtest.h>

#include "host/common/file_open_handler.h"
#include "runtime/manual_loop.h"
#include "runtime/spawn.h"

namespace vantor {
namespace {

// Both ends share one manual loop, so nothing travels between them until a test advances it. The
// loop and the link are declared first because host and app are built from them and must be
// destroyed before them.
struct FileOpenTest : ::testing::Test {
    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link{loop};
    FileOpenHandler host{link.host()};
    FileOpen app{link.app()};
    std::vector<std::string> seen;

    FileOpenTest() {
        app.pending().subscribe([this](const std::optional<std::string>& path) {
            if (path) seen.push_back(*path);
        });
    }
    // Starts init and runs the work that is due, so the ready call and the host's reply to it are
    // over on return.
    void init(std::vector<std::string> args) {
        runtime::spawn(loop, app.init(std::move(args)));
        loop.advance(0);
    }
};

TEST_F(FileOpenTest, PathsHandedOverBeforeReadyArriveInOrderAfterIt) {
    host.deliver("/home/u/a.vtd");
    host.deliver("");
    host.deliver("/home/u/b.VTD");
    // Running the loop here shows that the paths wait for the ready call, not merely for the loop
    // to turn.
    loop.advance(0);
    EXPECT_TRUE(seen.empty());
    init({});
    EXPECT_TRUE(host.ready());
    EXPECT_EQ(seen, (std::vector<std::string>{"/home/u/a.vtd", "/home/u/b.VTD"}));
    host.deliver("/home/u/c.vtd");
    loop.advance(0);
    EXPECT_EQ(seen.back(), "/home/u/c.vtd");
}

TEST_F(FileOpenTest, ASecondReadyDeliversNothingAgain) {
    host.deliver("/a.vtd");
    init({});
    // Announces ready once more on the same object; the queued path was handed over the first time
    // and must not come twice.
    runtime::spawn(loop, app.init({}));
    loop.advance(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"/a.vtd"}));
}

TEST_F(FileOpenTest, TheLastDictionaryArgumentWinsWhateverItsCase) {
    // The search runs from the back: ".vtd.bak" and "notes.txt" fail the ending test, so it stops
    // at "/x/Two.Vtd" and never reaches one.vtd.
    init({"--autostart", "/x/one.vtd", "notes.txt", "/x/Two.Vtd", ".vtd.bak"});
    EXPECT_EQ(app.pending().value(), "/x/Two.Vtd");
    EXPECT_EQ(seen.size(), 1u) << "an earlier argument is replaced before anyone is told";
}

TEST(FileOpenAlone, AHostWithoutTheChannelIsFine) {
    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link{loop};
    FileOpen app{link.app()};
    // Nobody answers the ready call here. pending is set before that call, so the argument
    // survives its failure.
    runtime::spawn(loop, app.init(std::vector<std::string>{"a.vtd"}));
    loop.advance(0);
    EXPECT_EQ(app.pending().value(), "a.vtd");
}

}  // namespace
}  // namespace vantor
