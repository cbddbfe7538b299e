// guess: the layout the text was typed on and the text converted from it, streamed in bounded
// memory.

#include <ostream>

#include "runtime/utf.h"
#include "tools/vantor-text/commands.h"
#include "tools/vantor-text/streaming_guess.h"

namespace vantor::text_tool {

int runGuess(const TextOptions& options, CommandIo& io) {
    const std::optional<KeyboardLayoutConverter> converter = converterFor(options, io);
    if (!converter) return kExitUsage;
    const std::optional<TextSpool> text = spoolText(options, io);
    if (!text) return kExitUsage;
    const StreamingGuess guess(*converter, *text);
    const std::optional<StreamingGuess::Answer> answer = guess.find();
    if (!answer) {
        io.out << "nothing converts\n";
        return kExitNothing;
    }
    // A failed output stops the work; the program reports it on the way out.
    guess.write(
        *answer, [&io](std::u16string_view converted) { io.out << runtime::utf16ToUtf8(converted); },
        [&io] { return !io.out; });
    io.out << '\t' << answer->from->id << '\t' << answer->to->id << '\n';
    return kExitOk;
}

}  // namespace vantor::text_tool
