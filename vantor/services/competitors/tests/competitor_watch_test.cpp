// Running layout switchers found from process names in a folder laid out as /proc is.

#include "vantor/services/competitors/competitor_watch.h"

#include <gtest/gtest.h>

#include "test_support/temp_folder.h"
#include "vantor/services/competitors/switcher_process_scan.h"

namespace vantor {
namespace {

TEST(SwitcherProcessScan, KnowsSwitchersByWholeNameOrWineExecutable) {
    struct Case {
        const char* name;
        bool switcher;
    };
    const Case cases[] = {
        {"xneur", true},           {"gxneur", true},      {"XNeur", true},   {"punto.exe", true},
        {"PuntoSwitcher.e", true}, {"caramba.exe", true}, {"vantor", false}, {"xneurotic", false},
        {"bash", false},           {"", false},           {".exe", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SwitcherProcessScan::isKnownSwitcher(c.name), c.switcher) << c.name;
}

TEST(SwitcherProcessScan, ReadsTheNamesOfProcessFoldersOnly) {
    testing::TempFolder proc;
    testing::writeBytes(proc / "1" / "comm", "systemd\n");
    testing::writeBytes(proc / "4242" / "comm", "xneur\n");
    testing::writeBytes(proc / "77" / "comm", "punto.exe\n");
    testing::writeBytes(proc / "78" / "comm", "punto.exe\n");
    testing::writeBytes(proc / "self" / "comm", "xneur\n");  // not a process folder
    testing::writeBytes(proc / "cpuinfo", "xneur\n");        // not a folder at all
    std::filesystem::create_directories(proc / "900");       // ended while we read: no comm
    EXPECT_EQ(SwitcherProcessScan::run(proc.path()),
              (std::vector<std::string>{"punto.exe", "punto.exe", "xneur"}))
        << "two instances count twice, in process order";
    EXPECT_TRUE(SwitcherProcessScan::run(proc / "missing").empty());
}

TEST(CompetitorWatch, RefreshPublishesWhatTheScanFinds) {
    std::vector<std::string> running = {"xneur"};
    CompetitorWatch watch([&running] { return running; });
    int notified = 0;
    watch.running().subscribe([&notified](const auto&) { ++notified; });
    watch.refresh();
    watch.refresh();
    EXPECT_EQ(watch.running().value(), running);
    EXPECT_EQ(notified, 1) << "the same list again notifies nobody";
    running.clear();
    watch.refresh();
    EXPECT_TRUE(watch.running().value().empty());
    EXPECT_EQ(CompetitorWatch::joinedNames({"xneur", "punto.exe"}), "xneur, punto.exe");
}

}  // namespace
}  // namespace vantor
