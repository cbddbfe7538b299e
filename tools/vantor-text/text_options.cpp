/*
 * Splits the command-line words into a TextOptions, then turns those options into what a command
 * works with: a converter over the listed layouts, one layout, or the spooled text. The parser
 * reports only through its error string, while the later helpers write their own message to io.err
 * and return an empty result, so a caller just tests the result. Layout ids are looked up after
 * parsing, so a successful parse does not mean that they exist.
 */
#include "tools/vantor-text/text_options.h"

#include <istream>
#include <ostream>

#include "runtime/utf.h"
#include "tools/shared/xkb_layout_source.h"

namespace vantor::text_tool {

std::optional<TextOptions> TextOptions::parse(const std::vector<std::string>& args, std::string& error) {
    TextOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moving i forward makes the loop skip the value. The next word is taken whatever it looks
        // like: `--from --to` sets from to "--to". `arg` stays bound to the option's own word,
        // which the choice between from and to relies on afterwards.
        const auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                error = "option " + arg + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            options.help = true;
        } else if (!optionsEnded && arg == "--explain") {
            options.explain = true;
        } else if (!optionsEnded && arg == "--eager") {
            options.eager = true;
        } else if (!optionsEnded && arg == "--layouts") {
            if (!value(options.layouts)) return std::nullopt;
        } else if (!optionsEnded && (arg == "--from" || arg == "--to")) {
            std::string id;
            if (!value(id)) return std::nullopt;
            (arg == "--from" ? options.from : options.to) = id;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-' && arg != "-") {
            error = "unknown option";
            return std::nullopt;
        } else if (options.command.empty()) {
            options.command = arg;
        } else {
            options.texts.push_back(arg);
        }
    }
    return options;
}

std::string printableId(const std::string& id) {
    // The limit counts bytes. "de-neo" is echoed, but "de(neo)" is not, because of its
    // parentheses.
    if (id.empty() || id.size() > 32) return "(not shown)";
    for (char c : id) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (!plain) return "(not shown)";
    }
    return id;
}

std::optional<KeyboardLayoutConverter> converterFor(const TextOptions& options, CommandIo& io) {
    std::vector<LayoutRef> layouts;
    std::size_t start = 0;
    // Empty items are skipped. For "us,,ru" (6 bytes) start goes 0, 3, 4 and then 7, which ends
    // the loop.
    while (start <= options.layouts.size()) {
        std::size_t end = options.layouts.find(',', start);
        if (end == std::string::npos) end = options.layouts.size();
        const std::string id = options.layouts.substr(start, end - start);
        if (!id.empty()) {
            LayoutRef layout = tools::layoutNamed(id);
            if (!layout) {
                io.err << "vantor-text: unknown layout id " << printableId(id) << " in --layouts\n";
                return std::nullopt;
            }
            layouts.push_back(std::move(layout));
        }
        start = end + 1;
    }
    // Reached for an empty list and for one made of commas alone.
    if (layouts.empty()) {
        io.err << "vantor-text: --layouts names no layout\n";
        return std::nullopt;
    }
    return KeyboardLayoutConverter(std::move(layouts));
}

LayoutRef layoutFor(const std::optional<std::string>& id, const char* option, CommandIo& io) {
    if (!id) {
        io.err << "vantor-text: " << option << " ID is required\n";
        return nullptr;
    }
    LayoutRef layout = tools::layoutNamed(*id);
    if (!layout) io.err << "vantor-text: unknown layout id " << printableId(*id) << " for " << option << "\n";
    return layout;
}

std::optional<TextSpool> spoolText(const TextOptions& options, CommandIo& io) {
    std::optional<TextSpool> spool = options.texts.empty()
                                         ? TextSpool::ofStream(io.in, io.chunkBytes)
                                         : TextSpool::ofArguments(options.texts, io.chunkBytes);
    // Both factories return a spool even when they fail, so the optional is filled here and only
    // the status tells success.
    switch (spool->status()) {
        case TextSpool::Status::ok:
            return spool;
        case TextSpool::Status::notUtf8:
            io.err << "vantor-text: the input is not valid UTF-8\n";
            break;
        case TextSpool::Status::readFailed:
            inputFailed(io);
            break;
        case TextSpool::Status::storeFailed:
            io.err << "vantor-text: cannot keep a temporary copy of the input\n";
            break;
    }
    return std::nullopt;
}

int inputFailed(CommandIo& io) {
    // Results already written come out before the message when both streams go to the same place.
    io.out.flush();
    io.err << "vantor-text: cannot read the input\n";
    return kExitUsage;
}

}  // namespace vantor::text_tool
