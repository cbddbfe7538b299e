// The conversion while typing in the live fixer, on the simulated desktop: the keys after a
// mid-word conversion land on the layout it selected, a rollback goes back to the keys as
// typed, and the word end then judges what the field holds.

#include <gtest/gtest.h>

#include "runtime/debug_print.h"
#include "test_support/fixer_harness.h"
#include "vantor/fixer/layout_fixer.h"

namespace vantor {
namespace {

using testing::FixerHarness;
using Edit = SimEdit;

struct Eager {
    Eager() {
        h.settings.setAutoConvertEager(true);
        h.settings.setTypingDiagnostics(true);
        fixer.start();
        h.loop.advance(50);
        h.desktop.openWindow(SimWindow{});
        h.loop.advance(50);
    }
    int traced(std::string_view fragment) const {
        int n = 0;
        for (const std::string& line : capture.lines()) n += line.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }

    runtime::DebugPrintCapture capture;
    FixerHarness h;
    LayoutFixer fixer{h.fixerCollaborators()};
};

TEST(EagerLive, TypedKeyByKey) {
    const struct {
        const char* name;
        const char* layout;  // the layout the user starts on
        std::u16string keys;
        std::u16string field;
        std::string layoutAfter;
        int conversions;  // mid-word
        int rollbacks;
    } cases[] = {
        // Converted after a few letters; the rest of the word is typed on the new layout.
        {"convert", "en", u"ghbdtn ", u"привет ", "ru", 1, 0},
        // On the Russian layout the keys give ашдуЖ; converted mid-word, the colon key then
        // gives a colon, which confirms the conversion.
        {"confirm by punctuation", "ru", u"file: ", u"file: ", "en", 1, 0},
        // Kuf looks like a wrong-layout Лга, but Лгаф cannot go on: back to the keys as typed,
        // and the word is not tried again.
        {"roll back and block", "en", u"Kufa, ", u"Kufa, ", "en", 1, 1},
        {"a right word", "en", u"hello ", u"hello ", "en", 0, 0},
    };
    for (const auto& c : cases) {
        Eager f;
        f.h.desktop.selectLayout(c.layout);
        f.h.desktop.typeKeys(c.keys, 40);
        f.h.loop.advance(500);
        EXPECT_EQ(f.h.desktop.fieldText(), c.field) << c.name;
        EXPECT_EQ(f.h.desktop.currentLayout().id, c.layoutAfter) << c.name;
        EXPECT_EQ(f.traced("] eagerConvert prefix="), c.conversions) << c.name;
        EXPECT_EQ(f.traced("] eagerRollback "), c.rollbacks) << c.name;
        EXPECT_FALSE(f.fixer.busy()) << c.name;
    }
}

TEST(EagerLive, AHyphenConvertsOnlyThePartAfterIt) {
    Eager f;
    f.h.desktop.selectLayout("ru");
    f.h.desktop.typeKeys(u"gj-", 40);  // по-
    f.h.loop.advance(100);
    f.h.desktop.selectLayout("en");  // the user switched by mistake
    f.h.desktop.typeKeys(u"heccrb ", 40);
    f.h.loop.advance(500);
    EXPECT_EQ(f.h.desktop.fieldText(), u"по-русски ");
    // Only the letters after the hyphen are erased and typed again; the head stays.
    const std::vector<Edit> edits{{Edit::Kind::backspace, u"", 6}, {Edit::Kind::typeText, u"русски", 0}};
    EXPECT_EQ(f.h.desktop.edits(), edits);
    EXPECT_EQ(f.traced("] eagerConvert prefix="), 1);
    EXPECT_EQ(f.h.desktop.currentLayout().id, "ru");
}

TEST(EagerLive, AKeyThatReachesTheFieldBeforeTheCaptureIsKept) {
    // The key after the one that triggers the conversion reaches the window before the host
    // begins capturing: the planned edit would erase it, so it is given up and planned again.
    Eager f;
    f.h.desktop.selectLayout("en");
    f.h.desktop.typeKeys(u"ghb", 40);
    f.h.desktop.typeBurst(u"dt");
    f.h.loop.advance(100);
    f.h.desktop.typeKeys(u"n ", 40);
    f.h.loop.advance(500);
    EXPECT_EQ(f.h.desktop.fieldText(), u"привет ");
    EXPECT_EQ(f.traced(" abandoned: key typed before the capture"), 1);
    EXPECT_FALSE(f.fixer.busy());
}

}  // namespace
}  // namespace vantor
