// A tray operation against the simulated desktop: it runs on the window the user was in, and
// is called off with a notice when that window cannot be given the focus back.

#include "vantor/services/tray/tray_operation_runner.h"

#include <gtest/gtest.h>

#include "host/sim/tests/sim_harness.h"
#include "runtime/spawn.h"
#include "runtime/utf.h"
#include "vantor/l10n/app_localizations_lookup.h"

namespace vantor {
namespace {

struct RunnerFixture {
    testing::SimHarness sim;
    Automation automation{sim.link.app()};
    std::unique_ptr<l10n::AppLocalizations> texts = l10n::lookupAppLocalizations("ru");
    std::vector<TrayOp> ran;
    TrayOperationRunner runner{
        sim.loop,
        automation,
        {[this] { return texts->hudTrayWindowLost(); }, [this](TrayOp op) { ran.push_back(op); }}};

    std::optional<TrayRunOutcome> run(TrayOp op) {
        auto outcome = std::make_shared<std::optional<TrayRunOutcome>>();
        runtime::spawn(sim.loop,
                       [](TrayOperationRunner& r, TrayOp o,
                          std::shared_ptr<std::optional<TrayRunOutcome>> out) -> runtime::Task<void> {
                           *out = co_await r.run(o);
                       }(runner, op, outcome));
        sim.loop.runUntilEmpty();
        return *outcome;
    }
};

TEST(TrayOperationRunner, RunsOnTheRememberedWindowAfterTheFocusSettles) {
    RunnerFixture f;
    runtime::spawn(f.sim.loop, f.automation.rememberForegroundWindow());
    f.sim.loop.runUntilIdle();
    const std::int64_t start = f.sim.loop.nowMs();
    const auto outcome = f.run(TrayOp::upper);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->ran);
    EXPECT_EQ(f.ran, std::vector<TrayOp>{TrayOp::upper});
    EXPECT_GE(f.sim.loop.nowMs() - start, TrayOperationRunner::kSettleMs);
    EXPECT_TRUE(f.sim.desktop.hudTexts().empty());
}

TEST(TrayOperationRunner, ALostWindowStopsTheOperationWithANotice) {
    RunnerFixture f;
    f.sim.faults.fail("restoreForegroundWindow");  // the window is gone, or the host refused
    const auto outcome = f.run(TrayOp::fixLayout);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->ran);
    EXPECT_TRUE(f.ran.empty()) << "keys must not go to whatever window has the focus now";
    ASSERT_EQ(f.sim.desktop.hudTexts().size(), 1u);
    EXPECT_EQ(runtime::utf16ToUtf8(f.sim.desktop.hudTexts()[0]), f.texts->hudTrayWindowLost());
    EXPECT_TRUE(f.sim.desktop.edits().empty());
}

}  // namespace
}  // namespace vantor
