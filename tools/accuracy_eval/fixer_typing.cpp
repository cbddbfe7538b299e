/*
 * Replays planned sentences as key presses on a simulated desktop and scores the text left in its
 * field. The installed layouts are derived from the language setup, the fixer is started on a
 * harness, and each word is then typed on its intended or its wrong layout. Time passes only when
 * the harness's loop is advanced, so the pauses between keys and words give the fixer its chance
 * to act.
 */
#include "tools/accuracy_eval/fixer_typing.h"

#include <memory>

#include "keyboard_layout_kit/keyboard_input_source.h"
#include "test_support/fixer_harness.h"
#include "vantor/core/plausibility/word_plausibility.h"
#include "vantor/fixer/layout_fixer.h"

namespace vantor::accuracy {

namespace {

constexpr std::int64_t kMsPerKey = 25;

}  // namespace

// The fixer starts first and gets 50 ms of virtual time, then the new window gets as long, so both
// have settled before the first key is typed.
void startTyping(testing::FixerHarness& h, LayoutFixer& fixer) {
    fixer.start();
    h.loop.advance(50);
    h.desktop.openWindow(SimWindow{});
    h.desktop.setJobDurationMs(1);
    h.loop.advance(50);
}

std::vector<SimLayout> installedFor(const LanguageSetup& setup) {
    std::vector<LayoutRef> layouts;
    // Skips a layout already in the list, since the intended and wrong maps may share layouts.
    auto add = [&](const LayoutRef& layout) {
        for (const LayoutRef& have : layouts)
            if (have == layout) return;
        layouts.push_back(layout);
    };
    // Latin goes first whatever its place in the map; the loop below meets it again and `add`
    // drops it.
    if (const auto latin = setup.intended.find(Script::latin); latin != setup.intended.end())
        add(latin->second);
    for (const auto& [script, layout] : setup.intended) add(layout);
    for (const auto& [script, layout] : setup.wrong) add(layout);
    std::vector<SimLayout> installed;
    for (const LayoutRef& layout : layouts) {
        // A primary language of 0x19 gives 0x0419 and the handle 0x04190419; a layout without one
        // falls back to 0x09, so 0x04090409.
        const std::uint32_t language =
            0x0400u | KeyboardInputSource::primaryLanguageId(*layout).value_or(0x09);
        installed.push_back(SimLayout{layout, (language << 16) | language, u""});
    }
    return installed;
}

Score evaluateThroughFixer(const std::vector<std::string>& sentences, const LanguageSetup& setup,
                           Scenario scenario, std::uint32_t seed, bool eager, bool spell) {
    auto converter = std::make_shared<const KeyboardLayoutConverter>(setup.layouts);
    testing::FixerHarness::Options options;
    options.layouts = installedFor(setup);
    options.realSpellChecker = spell;
    testing::FixerHarness h(options);
    h.settings.setAutoConvertEager(eager);
    // Declared after the harness, so it is destroyed before the collaborators it uses.
    LayoutFixer fixer(h.fixerCollaborators(), converter);
    startTyping(h, fixer);

    Score score;
    for (PlannedSentence& p : planSentences(sentences, setup, scenario, seed, *converter)) {
        // The field keeps the earlier sentences, so this marks where the new one begins.
        const std::size_t start = h.desktop.fieldText().size();
        for (std::size_t i = 0; i < p.typed.size(); ++i) {
            // Each word starts on the layout its keys were typed on, as in the text replay.
            const std::optional<Script> script = WordPlausibility::singleScript(p.meant[i]);
            // A word without one single script is typed on whatever layout is current.
            if (script) {
                const auto& layouts = p.wrong[i] ? setup.wrong : setup.intended;
                if (const auto found = layouts.find(*script); found != layouts.end())
                    h.desktop.selectLayout(found->second->id);
            }
            h.desktop.typeChars(p.typed[i], kMsPerKey);
            h.desktop.typeChars(i + 1 < p.typed.size() ? u" " : u"\n", kMsPerKey);
            // Lets a correction of this word land before the next word's layout is selected and
            // its keys arrive.
            h.loop.advance(100);
        }
        h.loop.advance(300);
        std::u16string output = h.desktop.fieldText().substr(start);
        if (!output.empty() && output.back() == u'\n') output.pop_back();
        std::vector<std::u16string> got = splitSpaces(output);
        // Words are compared by position, so with a different count they no longer line up; the
        // whole sentence is then scored as unrecognised words instead of being matched against its
        // neighbours.
        if (got.size() != p.meant.size()) got.assign(p.meant.size(), u"?");  // a lost or extra space
        score.addSentence(
            TypedSentence{std::move(p.meant), std::move(p.typed), std::move(got), std::move(p.wrong), {}});
    }
    return score;
}

}  // namespace vantor::accuracy
