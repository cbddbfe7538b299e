// fix: standard input as the automatic word-end correction would leave it had it been typed
// key by key. Streams in bounded memory; whitespace passes through byte for byte.

#include "tools/vantor-text/fix_command.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "runtime/utf.h"
#include "tools/vantor-text/utf8_prefix.h"
#include "vantor/core/judgement/personal_lexicon.h"
#include "vantor/core/judgement/typed_text_replay.h"
#include "vantor/core/judgement/word_end_session.h"

namespace vantor::text_tool {

int runFix(const TextOptions& options, CommandIo& io) {
    const bool explain = options.explain;
    if (!options.texts.empty()) {
        io.err << "vantor-text: fix reads standard input and takes no text arguments\n";
        return kExitUsage;
    }
    const std::optional<KeyboardLayoutConverter> converter = converterFor(options, io);
    if (!converter) return kExitUsage;
    const PersonalLexicon lexicon = PersonalLexicon::empty(*converter);
    WordEndSession session(*converter, lexicon);
    TypedTextReplay::ReportSink sink;
    if (explain) {
        sink = [&io](const TypedTextReplay::WordReport& report) {
            io.err << report.shape << ' ' << ruleName(report.rule) << ' '
                   << (report.converted ? "converted" : "kept") << '\n';
        };
    }
    TypedTextReplay replay(session, TypedTextReplay::Options{options.eager}, sink);

    std::string pending;
    std::string buffer(std::max<std::size_t>(io.chunkBytes, 1), '\0');
    std::u16string out;
    for (;;) {
        io.in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<std::size_t>(io.in.gcount());
        if (got == 0) break;
        pending.append(buffer.data(), got);
        const std::size_t complete = completeUtf8Prefix(pending);
        const std::optional<std::u16string> text =
            runtime::utf8ToUtf16(std::string_view(pending).substr(0, complete));
        if (!text) {
            io.out.flush();
            io.err << "vantor-text: the input is not valid UTF-8\n";
            return kExitUsage;
        }
        pending.erase(0, complete);
        out.clear();
        replay.feed(*text, out);
        io.out << runtime::utf16ToUtf8(out);
        if (!io.out) return kExitOk;  // the program reports the failed output on the way out
    }
    // An error is not the end of the input: what was read so far is not the whole text.
    if (io.in.bad()) return inputFailed(io);
    if (!pending.empty()) {
        io.out.flush();
        io.err << "vantor-text: the input is not valid UTF-8\n";
        return kExitUsage;
    }
    out.clear();
    replay.finish(out);
    io.out << runtime::utf16ToUtf8(out);
    io.out.flush();
    return kExitOk;
}

}  // namespace vantor::text_tool
