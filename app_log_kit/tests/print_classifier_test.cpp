#include "app_log_kit/print_classifier.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(PrintClassifier, LabelComesFromTheTag) {
    const struct {
        const char* line;
        const char* label;
    } cases[] = {
        {"[LF] idle <5 latin>", "fixer"},
        {"[LayoutFixer] convert failed: x", "fixer"},
        {"[KeyEventStream] drop", "fixer"},
        {"[Native] hook", "native"},
        {"[Automation] typeText", "native"},
        {"[Hud] show", "native"},
        {"[Update] notify ", "update"},
        {"[UpdateCheck] ok", "update"},
        {"[UpdateInstaller] run", "update"},
        {"[UpdatePrefetch] go", "update"},
        {"[Window] size", "window"},
        {"[WindowHeight] 300", "window"},
        {"[Settings] duplicate hotkey #", "app"},
        {"[LF2] digits end the tag", "fixer"},
        {"[LFX] a longer tag is another tag", "app"},
        {"no tag", "app"},
        {" [LF] not at the start", "app"},
        {"[] empty", "app"},
        {"", "app"},
    };
    for (const auto& c : cases) EXPECT_EQ(PrintClassifier::labelOf(c.line, "app"), c.label) << c.line;
    EXPECT_EQ(PrintClassifier::labelOf("[Other] x", "host"), "host");
}

TEST(PrintClassifier, FailureWordsMakeAWarning) {
    const struct {
        const char* line;
        AppLogLevel level;
    } cases[] = {
        {"[Update] check failed: timeout", AppLogLevel::warning},
        {"[X] ERROR in y", AppLogLevel::warning},
        {"[X] Exception: z", AppLogLevel::warning},
        {"[X] file not written", AppLogLevel::warning},
        {"error", AppLogLevel::warning},
        {"[X] (failed)", AppLogLevel::warning},
        {"[X] errors: 0", AppLogLevel::info},
        {"[X] unfailed", AppLogLevel::info},
        {"[X] failed_twice", AppLogLevel::info},
        {"[X] not  written", AppLogLevel::info},
        {"[X] idle", AppLogLevel::info},
        {"", AppLogLevel::info},
    };
    for (const auto& c : cases) EXPECT_EQ(PrintClassifier::levelOf(c.line), c.level) << c.line;
}

}  // namespace
}  // namespace vantor
