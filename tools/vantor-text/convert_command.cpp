// convert: key by key from one layout to another, streamed in bounded memory.

#include <ostream>

#include "runtime/utf.h"
#include "tools/vantor-text/commands.h"
#include "tools/vantor-text/streaming_conversion.h"

namespace vantor::text_tool {

int runConvert(const TextOptions& options, CommandIo& io) {
    const LayoutRef from = layoutFor(options.from, "--from", io);
    if (!from) return kExitUsage;
    const LayoutRef to = layoutFor(options.to, "--to", io);
    if (!to) return kExitUsage;
    const std::optional<TextSpool> text = spoolText(options, io);
    if (!text) return kExitUsage;
    const KeyboardLayoutConverter converter({from, to});
    StreamingConversion conversion(converter, [&io](std::u16string_view, std::u16string_view converted) {
        io.out << runtime::utf16ToUtf8(converted);
    });
    TextSpool::Reader reader = text->reader();
    // A failed output stops the work; the program reports it on the way out.
    for (std::u16string_view piece = reader.next(); !piece.empty() && io.out; piece = reader.next())
        conversion.push(*from, *to, piece);
    conversion.finish();
    io.out << '\n';
    return kExitOk;
}

}  // namespace vantor::text_tool
