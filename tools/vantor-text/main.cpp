// vantor-text: the engine's layout conversion from the command line.

#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/vantor-text/commands.h"
#include "tools/vantor-text/fix_command.h"
#include "vantor/core/plausibility/word_data.h"

namespace {

using namespace vantor::text_tool;

struct Command {
    std::string_view name;
    std::string_view usage;
    int (*run)(const TextOptions&, CommandIo&);
};

// One row per subcommand.
constexpr Command kCommands[] = {
    {"convert", "convert --from ID --to ID [TEXT...]   convert key by key (stdin when no TEXT)", runConvert},
    {"guess",
     "guess [TEXT...]                        guess the layout; prints text, from, to (tab-separated)",
     runGuess},
    {"fix",
     "fix [--explain] [--eager]             stdin as the word-end correction would leave it\n"
     "                                       (--eager: also convert mid-word, as typed)",
     runFix},
};

void printUsage(std::ostream& out) {
    out << "usage: vantor-text [--layouts ID,ID,...] COMMAND ...\n";
    for (const Command& command : kCommands) out << "  vantor-text " << command.usage << '\n';
    out << "--layouts picks the layouts to guess among (default " << vantor::tools::defaultLayoutIds()
        << ").\n"
           "Exit codes: 0 done, 1 nothing converts, 2 bad arguments or input, or the input could not\n"
           "be read or the output not written.\n";
}

// Output goes through a buffer, so a full disk often shows only at the flush:
// every way out passes here.
int finishOutput(CommandIo& io, int code) {
    io.out.flush();
    if (io.out) return code;
    io.err << "vantor-text: cannot write the output\n";
    return kExitUsage;
}

int run(const std::vector<std::string>& args, CommandIo& io) {
    std::string error;
    const std::optional<TextOptions> options = TextOptions::parse(args, error);
    if (!options) {
        std::cerr << "vantor-text: " << error << '\n';
        printUsage(std::cerr);
        return kExitUsage;
    }
    if (options->help) {
        printUsage(io.out);
        return kExitOk;
    }
    for (const Command& command : kCommands) {
        if (command.name != options->command) continue;
        try {
            return command.run(*options, io);
        } catch (const TextSpool::ReadBackError& error) {
            io.err << "vantor-text: " << error.what() << '\n';
            return kExitUsage;
        }
    }
    std::cerr << "vantor-text: " << (options->command.empty() ? "no command given" : "unknown command")
              << '\n';
    printUsage(std::cerr);
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Unsynchronised streams also report read errors (a directory as input) instead of
        // taking them for the end of the input.
        std::ios::sync_with_stdio(false);
        CommandIo io{std::cin, std::cout, std::cerr};
        return finishOutput(io, run(std::vector<std::string>(argv + 1, argv + argc), io));
    } catch (const vantor::WordDataError& error) {
        // Names the word data file and what is wrong with it; never the input.
        std::cerr << "vantor-text: " << error.what() << '\n';
        return 3;
    } catch (const std::exception&) {
        // Exception texts could carry input; report only that it failed.
        std::cerr << "vantor-text: internal error\n";
        return 3;
    }
}
