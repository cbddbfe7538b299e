// The capture dialog's verdict on each key press.

#include "vantor/services/hotkeys/hotkey_capture.h"

#include <gtest/gtest.h>

#include "vantor/l10n/app_localizations_lookup.h"
#include "vantor/settings/app_settings.h"

namespace vantor {
namespace {

using Outcome = CaptureVerdict::Outcome;

// A press: modifiers as letters ("c" Ctrl, "s" Shift, "a" Alt, "w" Win), then the key.
CapturedKey press(std::string_view modifiers, std::int64_t usage, std::string label) {
    // Each letter is searched for on its own, so their order does not matter: "cas" and "sac" give
    // the same press. escape and modifierOnly stay false.
    CapturedKey key;
    key.control = modifiers.find('c') != std::string_view::npos;
    key.shift = modifiers.find('s') != std::string_view::npos;
    key.alt = modifiers.find('a') != std::string_view::npos;
    key.meta = modifiers.find('w') != std::string_view::npos;
    key.usage = usage;
    key.label = std::move(label);
    return key;
}

// Only the flag is set, because judge answers on it before it reads the modifiers, usage or label.
CapturedKey escape() {
    CapturedKey key;
    key.escape = true;
    return key;
}

// Shift is both the held modifier and the key itself. Without modifierOnly this press would be
// refused for lacking Ctrl, Alt or Win instead of being ignored.
CapturedKey shiftAlone() {
    CapturedKey key = press("s", 0x700E1, "Shift");
    key.modifierOnly = true;
    return key;
}

// One row of the table. errorLine is compared exactly, so it is empty for every outcome but
// refuse.
struct Case {
    const char* name;
    CapturedKey key;
    Outcome outcome;
    std::string errorLine;  // en
};

TEST(HotkeyCapture, JudgesEachPress) {
    const auto en = l10n::lookupAppLocalizations("en");
    // Ctrl+Shift+U belongs to "Convert to uppercase"; the label does not count.
    TakenHotkeys taken{{*AppSettings::hotkeyIdentity(defaultUpperHotkey()), "Convert to uppercase"}};
    // The two Ctrl+Alt rows differ in Shift, which must not lift the refusal. The taken row uses
    // the same modifiers as the accepted Ctrl+Shift+A, so only the key's usage sets them apart.
    const Case cases[] = {
        {"escape cancels", escape(), Outcome::cancel, ""},
        {"a modifier alone waits", shiftAlone(), Outcome::ignore, ""},
        {"Shift+A needs Ctrl, Alt or Win", press("s", 0x70004, "A"), Outcome::refuse,
         en->hotkeyCaptureNeedModifier()},
        {"a bare key needs a modifier", press("", 0x70004, "A"), Outcome::refuse,
         en->hotkeyCaptureNeedModifier()},
        {"Ctrl+Alt+key would take AltGr characters", press("ca", 0x70008, "E"), Outcome::refuse,
         en->hotkeyCaptureCtrlAlt()},
        {"Ctrl+Alt+Shift+key too", press("cas", 0x70008, "E"), Outcome::refuse, en->hotkeyCaptureCtrlAlt()},
        {"a taken chord names its owner, whatever its label", press("cs", 0x70018, "u"), Outcome::refuse,
         "Already used by Convert to uppercase"},
        {"Ctrl+Shift+A is accepted", press("cs", 0x70004, "A"), Outcome::accept, ""},
        {"Alt+key is accepted", press("a", 0x70004, "A"), Outcome::accept, ""},
        {"Win+Space is accepted", press("w", 0x7002C, "Space"), Outcome::accept, ""},
    };
    // A failed EXPECT does not stop the loop, so each message carries the row's name.
    for (const Case& c : cases) {
        const CaptureVerdict verdict = HotkeyCapture::judge(c.key, taken, *en);
        EXPECT_EQ(verdict.outcome, c.outcome) << c.name;
        EXPECT_EQ(verdict.errorLine, c.errorLine) << c.name;
        // The chord is present exactly when the press is accepted, so a refused one never reaches
        // the caller as a value to store.
        EXPECT_EQ(verdict.chord.has_value(), c.outcome == Outcome::accept) << c.name;
    }
}

TEST(HotkeyCapture, AcceptedChordKeepsModifiersKeyAndLabel) {
    const auto en = l10n::lookupAppLocalizations("en");
    // The label is empty on purpose: judge puts "?" in its place, while usage still identifies the
    // key. Nothing is taken here, so the lookup finds no owner.
    const CaptureVerdict verdict = HotkeyCapture::judge(press("cs", 0x70004, ""), {}, *en);
    ASSERT_TRUE(verdict.chord);
    // The first four values are control, shift, alt and meta, so this is Ctrl+Shift.
    EXPECT_EQ(*verdict.chord, (ChordHotkey{true, true, false, false, 0x70004, "?"}));
}

}  // namespace
}  // namespace vantor
