#include <ostream>

#include "tools/vantor-text/commands.h"

namespace vantor::text_tool {

int runConvert(const TextOptions& options, CommandIo& io) {
    const LayoutRef from = layoutFor(options.from, "--from", io);
    if (!from) return kExitUsage;
    const LayoutRef to = layoutFor(options.to, "--to", io);
    if (!to) return kExitUsage;
    const std::optional<std::u16string> text = readText(options, io);
    if (!text) return kExitUsage;
    const KeyboardLayoutConverter converter({from, to});
    writeLine(io.out, converter.convert(*text, *from, *to));
    return kExitOk;
}

}  // namespace vantor::text_tool
