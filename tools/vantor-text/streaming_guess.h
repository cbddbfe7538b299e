#pragma once
// guess over a spooled text of any length: the answer KeyboardLayoutConverter::autoConvert
// gives for the whole text, found in passes over the spool instead of with the whole text in
// memory: one to count, one per conversion tried (each stops at the first change), one to write.

#include <functional>
#include <optional>
#include <string_view>

#include "keyboard_layout_kit/keyboard_layout_converter.h"
#include "tools/vantor-text/streaming_conversion.h"
#include "tools/vantor-text/text_spool.h"

namespace vantor::text_tool {

class StreamingGuess {
public:
    struct Answer {
        LayoutRef from;
        LayoutRef to;
        // Text mixing Latin with one other script converts stretch by stretch between these
        // two; both null otherwise.
        LayoutRef latin;
        LayoutRef foreign;

        bool operator==(const Answer&) const = default;
    };
    using Output = std::function<void(std::u16string_view)>;

    StreamingGuess(const KeyboardLayoutConverter& converter, const TextSpool& spool);

    // Nothing when no conversion changes the text. Throws TextSpool::ReadBackError.
    std::optional<Answer> find() const;
    // The converted text, piece by piece, until `stop` says so. Throws TextSpool::ReadBackError.
    void write(const Answer& answer, const Output& out, const std::function<bool()>& stop = {}) const;

private:
    bool changesText(const Answer& answer) const;
    void convert(const Answer& answer, const StreamingConversion::Sink& sink,
                 const std::function<bool()>& stop) const;
    void convertMixed(const Answer& answer, StreamingConversion& conversion,
                      const std::function<bool()>& stop) const;

    const KeyboardLayoutConverter* converter_;
    const TextSpool* spool_;
};

}  // namespace vantor::text_tool
