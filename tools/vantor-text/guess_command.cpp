#include <ostream>

#include "runtime/utf.h"
#include "tools/vantor-text/commands.h"

namespace vantor::text_tool {

int runGuess(const TextOptions& options, CommandIo& io) {
    const std::optional<KeyboardLayoutConverter> converter = converterFor(options, io);
    if (!converter) return kExitUsage;
    const std::optional<std::u16string> text = readText(options, io);
    if (!text) return kExitUsage;
    const std::optional<KeyboardLayoutConversion> conversion = converter->autoConvert(*text);
    if (!conversion) {
        io.out << "nothing converts\n";
        return kExitNothing;
    }
    io.out << runtime::utf16ToUtf8(conversion->text) << '\t' << conversion->from->id << '\t'
           << conversion->to->id << '\n';
    return kExitOk;
}

}  // namespace vantor::text_tool
