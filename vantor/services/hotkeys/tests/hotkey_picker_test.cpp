// The picker's options, the hotkeys other actions already use, and what a choice leads to.

#include <gtest/gtest.h>

#include "vantor/l10n/app_localizations_lookup.h"
#include "vantor/services/hotkeys/hotkey_picker_options.h"
#include "vantor/settings/app_settings.h"

namespace vantor {
namespace {

// The catalogue is made at the first call and kept for the whole run, so the returned reference
// stays valid between tests.
const l10n::AppLocalizations& en() {
    static const auto texts = l10n::lookupAppLocalizations("en");
    return *texts;
}

// Follows the order of kHotkeyActions, because taken pairs the two by index. A default-constructed
// hotkey is Double Shift, which belongs to "Fix layout".
std::array<LayoutSwitchHotkey, 5> defaults() {
    return {LayoutSwitchHotkey(), defaultUpperHotkey(), defaultLowerHotkey(), defaultTranslitHotkey(),
            defaultAddReplacementHotkey()};
}

// Flattens the rows to text so that one comparison checks titles, order and the current mark
// together.
std::vector<std::string> titles(const std::vector<HotkeyOption>& options) {
    std::vector<std::string> result;
    for (const auto& option : options) result.push_back(option.title + (option.current ? " [x]" : ""));
    return result;
}

TEST(HotkeyPicker, LabelsNameEveryKindOfHotkey) {
    EXPECT_EQ(HotkeyText::label(LayoutSwitchHotkey(), en()), "Double Shift");
    EXPECT_EQ(HotkeyText::label(DisabledHotkey{}, en()), "Disabled");
    EXPECT_EQ(HotkeyText::label(defaultUpperHotkey(), en()), "Ctrl+Shift+U");
    // The fields run control, shift, alt, meta, but the text puts Alt before Shift.
    ChordHotkey all{true, true, true, true, 0x70004, "A"};
    EXPECT_EQ(HotkeyText::label(all, en()), "Ctrl+Alt+Shift+Win+A");
}

TEST(HotkeyPicker, TakenHotkeysAreTheOtherFourAndSkipDisabledOnes) {
    auto hotkeys = defaults();
    // Index 2 is the lowercase action. Of the five hotkeys, upper is left out as the edited one
    // and lower as disabled, which leaves three.
    hotkeys[2] = DisabledHotkey{};
    const TakenHotkeys taken = HotkeyPickerOptions::taken(HotkeyAction::upper, hotkeys, en());
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken.at("doubleShift"), "Fix layout");
    for (const auto& [identity, owner] : taken) EXPECT_NE(owner, "Convert to uppercase") << identity;
}

TEST(HotkeyPicker, OptionsListTheCurrentChordOnlyWhenItIsNotAPreset) {
    const auto taken = HotkeyPickerOptions::taken(HotkeyAction::upper, defaults(), en());
    // The current chord comes after the four presets and before the two closing rows.
    EXPECT_EQ(titles(HotkeyPickerOptions::options(defaultUpperHotkey(), taken, en())),
              (std::vector<std::string>{"Double Shift · Fix layout", "Double Ctrl", "Double Alt", "Pause",
                                        "Ctrl+Shift+U [x]", "Custom shortcut…", "Disabled"}));
    // Double Shift and Pause each have a preset row already, so choosing either as the current
    // hotkey adds none and the count stays at six.
    EXPECT_EQ(HotkeyPickerOptions::options(LayoutSwitchHotkey(), taken, en()).size(), 6u);
    EXPECT_EQ(HotkeyPickerOptions::options(HotkeyPickerOptions::pausePreset(), taken, en()).size(), 6u);
    const auto disabled = HotkeyPickerOptions::options(DisabledHotkey{}, taken, en());
    // The disabled row comes last and is marked through isDisabled, not by comparing serialized
    // forms.
    EXPECT_TRUE(disabled.back().current);
}

TEST(HotkeyPicker, ChoosingDecidesBetweenStoringRefusingAndCapturing) {
    const auto taken = HotkeyPickerOptions::taken(HotkeyAction::upper, defaults(), en());
    const auto options = HotkeyPickerOptions::options(defaultUpperHotkey(), taken, en());

    // The indexes belong to the seven-row list that a custom chord gives: 0 is Double Shift, 1
    // Double Ctrl, 5 the capture row and 6 "Disabled". With a preset as the current hotkey the
    // last two would be 4 and 5.
    const HotkeyChoice shift = HotkeyPickerOptions::choose(options[0], taken, en());
    EXPECT_EQ(shift.outcome, HotkeyChoice::Outcome::refuse);
    EXPECT_EQ(shift.reason, "Already used by Fix layout");

    const HotkeyChoice ctrl = HotkeyPickerOptions::choose(options[1], taken, en());
    EXPECT_EQ(ctrl.outcome, HotkeyChoice::Outcome::store);
    EXPECT_EQ(ctrl.hotkey, LayoutSwitchHotkey(DoubleModifierHotkey{DoubleModifier::control}));

    EXPECT_EQ(HotkeyPickerOptions::choose(options[5], taken, en()).outcome,
              HotkeyChoice::Outcome::openCapture);
    // Disabling is stored without an owner check getting in the way, since "Disabled" has no
    // identity to look up.
    EXPECT_EQ(HotkeyPickerOptions::choose(options[6], taken, en()).outcome, HotkeyChoice::Outcome::store);
}

}  // namespace
}  // namespace vantor
