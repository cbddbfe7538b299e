// vantor-text: the engine's layout conversion from the command line.

#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/vantor-text/commands.h"
#include "tools/vantor-text/fix_command.h"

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
    out << "--layouts picks the layouts to guess among (default en,ru-mac,ru).\n"
           "Exit codes: 0 done, 1 nothing converts, 2 bad arguments or input.\n";
}

int run(const std::vector<std::string>& args) {
    CommandIo io{std::cin, std::cout, std::cerr};
    std::string error;
    const std::optional<TextOptions> options = TextOptions::parse(args, error);
    if (!options) {
        std::cerr << "vantor-text: " << error << '\n';
        printUsage(std::cerr);
        return kExitUsage;
    }
    if (options->help) {
        printUsage(std::cout);
        return kExitOk;
    }
    for (const Command& command : kCommands)
        if (command.name == options->command) return command.run(*options, io);
    std::cerr << "vantor-text: " << (options->command.empty() ? "no command given" : "unknown command")
              << '\n';
    printUsage(std::cerr);
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::ios::sync_with_stdio(false);
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception&) {
        // Exception texts could carry input; report only that it failed.
        std::cerr << "vantor-text: internal error\n";
        return 3;
    }
}
