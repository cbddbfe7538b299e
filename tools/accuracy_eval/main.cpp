// accuracy_eval: how often the word-end correction restores words typed on the wrong layout,
// and how often it changes words typed correctly. A measuring tool: it prints a table and
// exits 0 whatever the figures are.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/accuracy_eval/fixer_typing.h"
#include "tools/accuracy_eval/typing_simulation.h"
#include "tools/accuracy_eval/typo_run.h"
#include "tools/shared/default_layouts.h"
#include "tools/shared/xkb_layout_source.h"

namespace {

namespace fs = std::filesystem;
using namespace vantor::accuracy;
using vantor::LayoutRef;

// What the command line asks for. An empty `layouts` means none were named, and each file then
// gets its own default.
struct Options {
    std::vector<fs::path> files;
    std::uint32_t seed = 20261214;
    int examples = 3;
    bool rules = false;              // also print the rules behind misses and false conversions
    bool eager = false;              // the correction also converts mid-word
    bool throughFixer = false;       // type key by key through the simulated desktop and the fixer
    bool spell = false;              // ... with the system spell checker answering it
    bool typos = false;              // the typo run: one typo in 5% of the words, the real spell checker
    std::vector<LayoutRef> layouts;  // --layouts: the correction's layouts for every file
};

// "en,ru-mac,ru" or "us,am(phonetic)" → the built-in layouts, else XKB layouts of those names;
// empty when a name is neither.
std::vector<LayoutRef> layoutsOf(const std::string& ids) {
    std::vector<LayoutRef> layouts;
    std::size_t start = 0;
    // Without a further comma, `comma` becomes the length of the string, so the last name is read
    // and `start` moves past the end. For "en,ru" `start` goes 0, 3, 6 and the loop stops, as 6 is
    // more than 5.
    while (start <= ids.size()) {
        std::size_t comma = std::min(ids.find(',', start), ids.size());
        LayoutRef layout = vantor::tools::layoutNamed(ids.substr(start, comma - start));
        // One unknown name discards the whole list, so an empty result is the single sign of
        // failure that `parse` has to check.
        if (!layout) return {};
        layouts.push_back(layout);
        start = comma + 1;
    }
    return layouts;
}

// Joins with commas and no spaces, the form that `layoutsOf` splits.
std::string idsOf(const std::vector<LayoutRef>& layouts) {
    std::string ids;
    for (const LayoutRef& layout : layouts) ids += (ids.empty() ? "" : ",") + layout->id;
    return ids;
}

// The correction's layouts for a file when --layouts names none: the tools' default set when it
// has the layouts the file's words are meant on; else the file's own pair, as a user of that
// language has its layout and no Russian one.
std::vector<LayoutRef> defaultLayoutsFor(const LanguageSetup& setup, const std::vector<LayoutRef>& defaults) {
    // One intended layout missing from the defaults is enough to switch to the file's own set.
    // With defaults of en and ru, a file meant on en and a third layout gets `setup.layouts`.
    for (const auto& [script, layout] : setup.intended)
        if (std::find(defaults.begin(), defaults.end(), layout) == defaults.end()) return setup.layouts;
    return defaults;
}

void usage() {
    std::cerr
        << "usage: accuracy_eval [--seed N] [--examples N] [--rules] [--eager] [--through-fixer [--spell]] "
           "[--layouts ID,ID,...] "
           "FILE_OR_DIR...\n"
        << "--layouts: the correction's layouts, built-in ids or XKB names such as am(phonetic) (default: "
        << vantor::tools::defaultLayoutIds()
        << ", as for vantor-text;\n"
           "  for a language without a layout there: en and that language's own layout).\n"
           "--eager: also convert while a word is typed, as the fixer does by default.\n"
           "--through-fixer: type every key into the simulated desktop and let the fixer correct it.\n"
           "--spell: with --through-fixer, the real spell checker answers the fixer (Nuspell).\n"
           "--typos: type the sentences right, with one typo (swap, drop, double, neighbour key) in 5%\n"
           "  of the words, through the fixer with the real spell checker; count the fixes.\n"
           "Each file holds sentences, one per line, named by language: ru.txt, en.txt,\n"
           "mixed_ru_en.txt, uk.txt, ... A directory stands for its .txt files.\n";
}

// Returns false for an unknown option, a value out of range, an unknown layout or no input files;
// `options` may be partly filled by then, and the caller prints the usage instead of using it.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option given last, without its value, fails this test and falls through to the branch
        // that rejects anything starting with a dash.
        if ((arg == "--seed" || arg == "--examples") && i + 1 < argc) {
            long value = std::strtol(argv[++i], nullptr, 10);
            // The upper bound is the largest 32-bit signed value, so the casts below keep the
            // number unchanged.
            if (value < 0 || value > 0x7FFFFFFF) return false;
            if (arg == "--seed") {
                options.seed = static_cast<std::uint32_t>(value);
            } else {
                options.examples = static_cast<int>(value);
            }
        } else if (arg == "--layouts" && i + 1 < argc) {
            options.layouts = layoutsOf(argv[++i]);
            if (options.layouts.empty()) return false;
        } else if (arg == "--rules") {
            options.rules = true;
        } else if (arg == "--eager") {
            options.eager = true;
        } else if (arg == "--through-fixer") {
            options.throughFixer = true;
        } else if (arg == "--spell") {
            options.spell = true;
        } else if (arg == "--typos") {
            options.typos = true;
        } else if (!arg.empty() && arg[0] == '-') {
            // Catches misspelt options before they can be taken for file names.
            return false;
        } else if (fs::is_directory(arg)) {
            std::vector<fs::path> found;
            for (const auto& entry : fs::directory_iterator(arg))
                if (entry.path().extension() == ".txt") found.push_back(entry.path());
            // A directory is listed in no particular order, so its files are sorted to keep the
            // rows in the same order from run to run. Subdirectories are not entered.
            std::sort(found.begin(), found.end());
            options.files.insert(options.files.end(), found.begin(), found.end());
        } else {
            options.files.emplace_back(arg);
        }
    }
    // A directory without .txt files adds nothing, so it can end here as a request without input.
    return !options.files.empty();
}

// A share of nothing is shown as "-", which keeps it apart from a real 0.00% and avoids dividing
// by zero. For example, 1 of 8 gives "12.50%".
std::string percent(std::uint64_t part, std::uint64_t whole) {
    if (whole == 0) return "-";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f%%",
                  100.0 * static_cast<double>(part) / static_cast<double>(whole));
    return buffer;
}

// The first three percentages but "recall" and "wrongcv" don't share a base: recall3+ and
// letters3+ are out of the mistyped words of 3+ letters, recall and wrongcv out of all mistyped
// words, and falsecv out of the words typed correctly. The widths repeat those of the heading in
// `main`, so a column changed here must change there as well. The casts make the counts fit %llu
// on platforms where the 64-bit type is another one.
void printRow(const std::string& name, char scenario, const Score& s) {
    std::printf("%-16s %c %8llu %9s %9s %9s %8s %8llu %9s\n", name.c_str(), scenario,
                static_cast<unsigned long long>(s.wrongWords3), percent(s.restored3, s.wrongWords3).c_str(),
                percent(s.lettersRestored3, s.wrongWords3).c_str(), percent(s.restored, s.wrongWords).c_str(),
                percent(s.wronglyConverted, s.wrongWords).c_str(),
                static_cast<unsigned long long>(s.correctWords),
                percent(s.falseConversions, s.correctWords).c_str());
}

// With `rules`, each example also names the rule behind it.
void printExamples(const char* title, const std::map<std::pair<std::string, std::string>, int>& examples,
                   int n, const std::map<std::pair<std::string, std::string>, std::string>* rules = nullptr) {
    // The map is ordered by its words, so its entries are copied with the count in front to be
    // ranked by how often they occurred.
    std::vector<std::pair<int, std::pair<std::string, std::string>>> sorted;
    for (const auto& [words, count] : examples) sorted.emplace_back(count, words);
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int i = 0; i < n && i < static_cast<int>(sorted.size()); ++i) {
        std::string rule;
        if (rules) {
            // Rules are kept under the same pair of words as the counts; a pair without an entry
            // is printed without a rule.
            auto it = rules->find(sorted[i].second);
            if (it != rules->end()) rule = " (" + it->second + ")";
        }
        std::printf("    %s x%d: %s -> %s%s\n", title, sorted[i].first, sorted[i].second.first.c_str(),
                    sorted[i].second.second.c_str(), rule.c_str());
    }
}

// Used both for the simulation and in the printed heading, so the two stay in step.
constexpr double kTypoSharePercent = 5.0;

void printTypoRow(const std::string& name, const TypoScore& s) {
    // The three outcomes are taken as exclusive, and what remains was left as typed. With 20 typo
    // words, 12 fixed right, 3 fixed wrong and 1 converted, 4 are left, shown as "20.00%". The
    // counts are unsigned, so the outcomes must not add up to more than the typo words.
    const std::uint64_t left = s.typoWords - s.fixedRight - s.fixedWrong - s.convertedWrong;
    std::printf("%-16s %7llu %8s %8s %8s %8s %9llu %8s %8s\n", name.c_str(),
                static_cast<unsigned long long>(s.typoWords), percent(s.fixedRight, s.typoWords).c_str(),
                percent(s.fixedWrong, s.typoWords).c_str(), percent(s.convertedWrong, s.typoWords).c_str(),
                percent(left, s.typoWords).c_str(), static_cast<unsigned long long>(s.correctWords),
                percent(s.correctChanged, s.correctWords).c_str(),
                percent(s.correctConverted, s.correctWords).c_str());
}

// The typo run: its own table, one row per file.
int runTypos(const Options& options, const std::vector<LayoutRef>& defaults) {
    std::printf(
        "typos: one typo in %.0f%% of the words (seed %u), typed through the fixer with Nuspell\n"
        "right: typo words restored as meant; wrong: fixed into another word; convert: changed by a\n"
        "layout conversion; left: kept as typed; correct: words typed right; changed: of those, changed\n"
        "by a typo fix; conv: changed by a layout conversion\n",
        kTypoSharePercent, options.seed);
    std::printf("%-16s %7s %8s %8s %8s %8s %9s %8s %8s\n", "file", "typos", "right", "wrong", "convert",
                "left", "correct", "changed", "conv");
    TypoScore total;
    for (const fs::path& file : options.files) {
        const std::string name = file.stem().string();
        std::optional<LanguageSetup> setup = setupFor(name);
        // A file whose name has no language setup is passed over without a row, whereas the main
        // table prints a note for it.
        if (!setup) continue;
        // Layouts named on the command line win over the defaults, for each file alike.
        setup = onLayouts(*setup,
                          options.layouts.empty() ? defaultLayoutsFor(*setup, defaults) : options.layouts);
        std::ifstream in(file, std::ios::binary);
        std::vector<std::string> sentences;
        for (std::string line; std::getline(in, line);) {
            // The file is read in binary, so lines ended by CR LF keep their CR; left in, it would
            // be typed as part of the last word.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            sentences.push_back(line);
        }
        const TypoScore score =
            evaluateTyposThroughFixer(sentences, *setup, options.seed, kTypoSharePercent, options.eager);
        printTypoRow(name, score);
        for (const auto& [kind, count] : score.typosByKind) {
            // A kind of typo that was never fixed may have no entry here, and counts as 0 right.
            const auto right = score.rightByKind.find(kind);
            std::printf("    %s: %llu, right %s\n", kind.c_str(), static_cast<unsigned long long>(count),
                        percent(right == score.rightByKind.end() ? 0 : right->second, count).c_str());
        }
        printExamples("wrong  ", score.wrongExamples, options.examples);
        printExamples("changed", score.changedExamples, options.examples);
        // Totals add up the counts, not the percentages, so a file with more words weighs more.
        total.add(score);
    }
    printTypoRow("TOTAL", total);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        usage();
        return 2;
    }
    // The typo run is a mode of its own and returns before the main table. It heeds the files,
    // layouts, seed, example count and --eager; --rules, --through-fixer and --spell make no
    // difference to it.
    if (options.typos) return runTypos(options, layoutsOf(vantor::tools::defaultLayoutIds()));
    std::printf(
        "s: a every word of a sentence mistyped, b 20%% of words mistyped (seeded), c typed correctly\n"
        "wrong3+: mistyped words of 3+ letters; recall3+: restored exactly; letters3+: letters restored;\n"
        "recall: all mistyped words restored; wrongcv: mistyped words changed into something else;\n"
        "correct: words typed correctly; falsecv: of those, changed\n");
    const std::vector<LayoutRef> defaults = layoutsOf(vantor::tools::defaultLayoutIds());
    // The set named above the table; it is also the yardstick for which files need a line of their
    // own about layouts.
    const std::vector<LayoutRef>& headline = options.layouts.empty() ? defaults : options.layouts;
    std::printf("layouts: %s%s\n", idsOf(headline).c_str(),
                options.layouts.empty()
                    ? " (a language without a layout here: en and its own, shown at its rows)"
                    : "");
    std::printf("%-16s %c %8s %9s %9s %9s %8s %8s %9s\n", "file", 's', "wrong3+", "recall3+", "letters3+",
                "recall", "wrongcv", "correct", "falsecv");
    // Keyed by the scenario's letter, so the total rows come out in the order a, b, c.
    std::map<char, Score> totals;
    for (const fs::path& file : options.files) {
        const std::string name = file.stem().string();
        std::optional<LanguageSetup> setup = setupFor(name);
        if (!setup) {
            std::printf("%-16s   (no layout pair for this name: skipped)\n", name.c_str());
            continue;
        }
        setup = onLayouts(*setup,
                          options.layouts.empty() ? defaultLayoutsFor(*setup, defaults) : options.layouts);
        // Shown just where the file's layouts differ from the heading, so that its figures aren't
        // read as belonging to the headline set.
        if (setup->layouts != headline)
            std::printf("%-16s   layouts %s\n", name.c_str(), idsOf(setup->layouts).c_str());
        std::ifstream in(file, std::ios::binary);
        std::vector<std::string> sentences;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            sentences.push_back(line);
        }
        // Each scenario replays the same sentences with the same seed, so the rows of a file
        // differ by what is mistyped and not by the material.
        for (Scenario scenario : {Scenario::wholeSentence, Scenario::someWords, Scenario::typedCorrectly}) {
            // Both paths yield the same kind of score, so everything below is shared. The spell
            // option reaches the fixer path alone; the text replay takes no such argument.
            Score score = options.throughFixer
                              ? evaluateThroughFixer(sentences, *setup, scenario, options.seed, options.eager,
                                                     options.spell)
                              : evaluate(sentences, *setup, scenario, options.seed, options.eager);
            printRow(name, scenarioLetter(scenario), score);
            // Points into this round's `score`, so it is good only until the end of the loop body;
            // null leaves the rules out of the examples.
            const auto* rules = options.rules ? &score.exampleRules : nullptr;
            printExamples("false", score.falseExamples, options.examples, rules);
            printExamples("miss ", score.missExamples, options.examples, rules);
            if (options.rules) {
                for (const auto& [rule, count] : score.falseRules)
                    std::printf("    false by %s: %d\n", rule.c_str(), count);
                for (const auto& [rule, count] : score.missRules)
                    std::printf("    miss by %s: %d\n", rule.c_str(), count);
            }
            // The first use of a letter creates an empty score to add to. Skipped files never get
            // here, so if all are skipped no total row is printed.
            totals[scenarioLetter(scenario)].add(score);
        }
    }
    for (const auto& [letter, score] : totals) printRow("TOTAL", letter, score);
    return 0;
}
