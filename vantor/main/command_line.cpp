#include "vantor/main/command_line.h"

#include <algorithm>

#include "vantor/services/file_open/file_open.h"

namespace vantor {

CommandLine CommandLine::fromMain(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) line.args.emplace_back(argv[i] ? argv[i] : "");
    return line;
}

bool CommandLine::has(std::string_view option) const {
    return std::find(args.begin(), args.end(), option) != args.end();
}

std::optional<std::string> CommandLine::firstDictionaryFile() const {
    const auto file = std::find_if(args.begin(), args.end(), FileOpen::isDictionaryFile);
    if (file == args.end()) return std::nullopt;
    return *file;
}

}  // namespace vantor
