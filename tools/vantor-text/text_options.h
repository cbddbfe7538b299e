#pragma once
// The command line of vantor-text, shared by every subcommand: options, the converter's
// layouts, and reading the text from arguments or standard input.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "keyboard_layout_kit/keyboard_layout_converter.h"
#include "tools/shared/default_layouts.h"
#include "tools/vantor-text/text_spool.h"

namespace vantor::text_tool {

// Exit codes of the program.
inline constexpr int kExitOk = 0;
inline constexpr int kExitNothing = 1;  // ran fine, but there was nothing to report
inline constexpr int kExitUsage = 2;    // bad arguments, bad input, or input or output failed

struct TextOptions {
    std::string command;
    std::string layouts = tools::defaultLayoutIds();
    std::optional<std::string> from;
    std::optional<std::string> to;
    std::vector<std::string> texts;  // positional arguments after the command
    bool help = false;
    bool explain = false;  // fix: one line per word on stderr, shapes only
    bool eager = false;    // fix: also convert mid-word, as the fixer does by default

    // Reads argv (without the program name). Options may come before or after the command;
    // "--" ends the options. Nothing on error, with the reason in `error`.
    static std::optional<TextOptions> parse(const std::vector<std::string>& args, std::string& error);
};

struct CommandIo {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    std::size_t chunkBytes = TextSpool::kChunkBytes;  // how much of the input is read at a time
};

// The converter over --layouts; nothing (after a message on err) when an id is unknown or
// the list is empty.
std::optional<KeyboardLayoutConverter> converterFor(const TextOptions& options, CommandIo& io);

// A catalogue layout by id for --from / --to; null after a message on err.
LayoutRef layoutFor(const std::optional<std::string>& id, const char* option, CommandIo& io);

// The text to work on: the arguments joined by spaces, or standard input without its final
// line break. Nothing (after a message on err) when it is not valid UTF-8 or cannot be read.
std::optional<TextSpool> spoolText(const TextOptions& options, CommandIo& io);

// The message for input that cannot be read; returns the exit code.
int inputFailed(CommandIo& io);

// An id as it may appear in a message: only short, plain identifiers are echoed.
std::string printableId(const std::string& id);

}  // namespace vantor::text_tool
