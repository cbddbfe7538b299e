/*
 * Measures typo correction by typing planned sentences into a simulated desktop and comparing the
 * resulting field text with what was meant. plan() settles every typo up front from the seed;
 * evaluateTyposThroughFixer() then types the sentences one per line through a single harness and
 * fixer, so the field text keeps growing and each sentence is read from its own start offset.
 * Words are matched by position, which is why the word counts before and after must agree.
 */
#include "tools/accuracy_eval/typo_run.h"

#include <memory>
#include <random>

#include "runtime/utf.h"
#include "test_support/fixer_harness.h"
#include "tools/accuracy_eval/fixer_typing.h"
#include "tools/accuracy_eval/typo_maker.h"
#include "vantor/core/plausibility/word_plausibility.h"
#include "vantor/fixer/layout_fixer.h"

namespace vantor::accuracy {

namespace {

constexpr std::int64_t kMsPerKey = 25;

// The three vectors run in parallel, one entry per word. An empty typo[i] means typed[i] equals
// meant[i].
struct TypoSentence {
    std::vector<std::u16string> meant, typed;
    std::vector<std::optional<TypoKind>> typo;
};

// The share applies to the draw, not to the outcome: a chosen word that is too short, has no
// single script or has no intended layout stays correct. At 20 percent, about 20 of 100 words are
// chosen, and fewer may end up with a typo.
std::vector<TypoSentence> plan(const std::vector<std::string>& sentences, const LanguageSetup& setup,
                               std::uint32_t seed, double sharePercent) {
    std::mt19937 random(seed);
    std::bernoulli_distribution chosen(sharePercent / 100.0);
    std::vector<TypoSentence> planned;
    for (const std::string& sentence : sentences) {
        std::optional<std::u16string> line = runtime::utf8ToUtf16(sentence);
        // Sentences that are not valid UTF-8 or are empty are left out without using up a random
        // draw.
        if (!line || line->empty()) continue;
        TypoSentence s;
        s.meant = splitSpaces(*line);
        s.typed = s.meant;
        s.typo.assign(s.meant.size(), std::nullopt);
        for (std::size_t i = 0; i < s.meant.size(); ++i) {
            if (!chosen(random)) continue;
            const std::optional<Script> script = WordPlausibility::singleScript(s.meant[i]);
            if (!script) continue;
            const auto layout = setup.intended.find(*script);
            if (layout == setup.intended.end()) continue;
            if (std::optional<Typo> typo = TypoMaker::introduce(s.meant[i], *layout->second, random)) {
                s.typed[i] = std::move(typo->typed);
                s.typo[i] = typo->kind;
            }
        }
        planned.push_back(std::move(s));
    }
    return planned;
}

}  // namespace

void TypoScore::add(const TypoScore& o) {
    typoWords += o.typoWords;
    fixedRight += o.fixedRight;
    fixedWrong += o.fixedWrong;
    convertedWrong += o.convertedWrong;
    correctWords += o.correctWords;
    correctChanged += o.correctChanged;
    correctConverted += o.correctConverted;
    // A key missing on this side starts at zero, so kinds and examples seen in only one of the two
    // scores are kept.
    for (const auto& [k, n] : o.typosByKind) typosByKind[k] += n;
    for (const auto& [k, n] : o.rightByKind) rightByKind[k] += n;
    for (const auto& [k, n] : o.wrongExamples) wrongExamples[k] += n;
    for (const auto& [k, n] : o.changedExamples) changedExamples[k] += n;
}

TypoScore evaluateTyposThroughFixer(const std::vector<std::string>& sentences, const LanguageSetup& setup,
                                    std::uint32_t seed, double sharePercent, bool eager) {
    auto converter = std::make_shared<const KeyboardLayoutConverter>(setup.layouts);
    testing::FixerHarness::Options options;
    options.layouts = installedFor(setup);
    options.realSpellChecker = true;
    testing::FixerHarness h(options);
    h.settings.setAutoConvertEager(eager);
    // Declared after the harness, so it is destroyed first, while the collaborators it got from
    // the harness still exist.
    LayoutFixer fixer(h.fixerCollaborators(), converter);
    startTyping(h, fixer);

    TypoScore score;
    for (TypoSentence& s : plan(sentences, setup, seed, sharePercent)) {
        // Taken before the first key of the sentence, so the text of earlier sentences stays out
        // of this one's result.
        const std::size_t start = h.desktop.fieldText().size();
        for (std::size_t i = 0; i < s.typed.size(); ++i) {
            // The layout follows the script of the word as meant, so the typo is the only mistake
            // in the typing. A word without a single script, or one with no intended layout, is
            // typed on whatever layout is current.
            if (const std::optional<Script> script = WordPlausibility::singleScript(s.meant[i]))
                if (const auto found = setup.intended.find(*script); found != setup.intended.end())
                    h.desktop.selectLayout(found->second->id);
            h.desktop.typeChars(s.typed[i], kMsPerKey);
            // Every word gets a separator after it, the last one a newline, so the last word is
            // ended like the others before it is scored.
            h.desktop.typeChars(i + 1 < s.typed.size() ? u" " : u"\n", kMsPerKey);
            h.loop.advance(100);
        }
        // Simulated time moves on once more before the field is read, leaving room for work still
        // scheduled on the loop.
        h.loop.advance(300);
        std::u16string output = h.desktop.fieldText().substr(start);
        if (!output.empty() && output.back() == u'\n') output.pop_back();
        std::vector<std::u16string> got = splitSpaces(output);
        // Once the counts differ, positions no longer pair up. The whole sentence is filled with
        // "?" instead of comparing words with the wrong partners.
        if (got.size() != s.meant.size()) got.assign(s.meant.size(), u"?");  // a lost or extra space
        for (std::size_t i = 0; i < s.meant.size(); ++i) {
            // A typo fix keeps the script; a layout conversion changes it.
            const bool converted =
                WordPlausibility::singleScript(got[i]) != WordPlausibility::singleScript(s.typed[i]);
            const auto example =
                std::make_pair(runtime::utf16ToUtf8(s.typed[i]), runtime::utf16ToUtf8(got[i]));
            if (!s.typo[i]) {
                ++score.correctWords;
                if (got[i] != s.meant[i] && converted) {
                    ++score.correctConverted;
                } else if (got[i] != s.meant[i]) {
                    ++score.correctChanged;
                    ++score.changedExamples[example];
                }
                continue;
            }
            const std::string kind = TypoMaker::name(*s.typo[i]);
            ++score.typoWords;
            ++score.typosByKind[kind];
            // The meant word is tested first, so a correct result counts as right however it came
            // about. A word still as typed adds only to typoWords; the misses are therefore
            // typoWords minus fixedRight, fixedWrong and convertedWrong.
            if (got[i] == s.meant[i]) {
                ++score.fixedRight;
                ++score.rightByKind[kind];
            } else if (got[i] != s.typed[i] && converted) {
                ++score.convertedWrong;
            } else if (got[i] != s.typed[i]) {
                ++score.fixedWrong;
                ++score.wrongExamples[example];
            }
        }
    }
    return score;
}

}  // namespace vantor::accuracy
