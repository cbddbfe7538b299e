#include "tools/vantor-text/streaming_guess.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/utf.h"
#include "tools/vantor-text/mixed_segmenter.h"

namespace vantor::text_tool {

namespace {

// What the counting pass learns about the whole text.
struct TextStats {
    std::vector<std::int64_t> counts;  // per layout, as KeyboardLayoutConverter::layoutCounts
    bool hasLatin = false;
    std::optional<Script> other;  // the first non-Latin script
    bool twoOthers = false;       // a second non-Latin script came too
    bool lastLatin = false;       // the last letter's script
};

// The layout of `script` with the highest count, ties to the earliest; -1 when there is none.
int bestOfScript(const std::vector<LayoutRef>& layouts, const std::vector<std::int64_t>& counts,
                 Script script) {
    int best = -1;
    for (std::size_t i = 0; i < layouts.size(); ++i)
        if (layouts[i]->script == script && (best < 0 || counts[i] > counts[static_cast<std::size_t>(best)]))
            best = static_cast<int>(i);
    return best;
}

TextStats statsOf(const KeyboardLayoutConverter& converter, const TextSpool& spool) {
    TextStats stats;
    stats.counts.assign(converter.layouts().size(), 0);
    TextSpool::Reader reader = spool.reader();
    for (std::u16string_view piece = reader.next(); !piece.empty(); piece = reader.next()) {
        const std::vector<int> counts = converter.layoutCounts(piece);
        for (std::size_t i = 0; i < counts.size(); ++i) stats.counts[i] += counts[i];
        for (const runtime::CodePoint cp : runtime::CodePoints(piece)) {
            const std::optional<Script> script = scriptOfRune(cp.value);
            if (!script) continue;
            stats.lastLatin = *script == Script::latin;
            if (stats.lastLatin) {
                stats.hasLatin = true;
            } else if (!stats.other) {
                stats.other = script;
            } else if (*stats.other != *script) {
                stats.twoOthers = true;
            }
        }
    }
    return stats;
}

}  // namespace

StreamingGuess::StreamingGuess(const KeyboardLayoutConverter& converter, const TextSpool& spool)
    : converter_(&converter), spool_(&spool) {}

std::optional<StreamingGuess::Answer> StreamingGuess::find() const {
    const std::vector<LayoutRef>& layouts = converter_->layouts();
    if (spool_->size() == 0 || layouts.size() < 2) return std::nullopt;
    const TextStats stats = statsOf(*converter_, *spool_);

    // Latin mixed with one other script: each stretch back to the other layout.
    if (stats.hasLatin && stats.other && !stats.twoOthers) {
        const int latin = bestOfScript(layouts, stats.counts, Script::latin);
        const int foreign = bestOfScript(layouts, stats.counts, *stats.other);
        if (latin >= 0 && foreign >= 0) {
            const LayoutRef& l = layouts[static_cast<std::size_t>(latin)];
            const LayoutRef& f = layouts[static_cast<std::size_t>(foreign)];
            const Answer mixed{stats.lastLatin ? l : f, stats.lastLatin ? f : l, l, f};
            if (changesText(mixed)) return mixed;
        }
    }

    // Otherwise the whole text from the layout that claims it most to each layout of another
    // script, most claimed first; the first that changes the text wins.
    std::size_t source = 0;
    for (std::size_t i = 1; i < layouts.size(); ++i)
        if (stats.counts[i] > stats.counts[source]) source = i;
    if (stats.counts[source] == 0) return std::nullopt;
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < layouts.size(); ++i)
        if (layouts[i]->script != layouts[source]->script) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&stats](std::size_t a, std::size_t b) { return stats.counts[a] > stats.counts[b]; });
    for (std::size_t target : order) {
        const Answer whole{layouts[source], layouts[target], nullptr, nullptr};
        if (changesText(whole)) return whole;
    }
    return std::nullopt;
}

void StreamingGuess::write(const Answer& answer, const Output& out, const std::function<bool()>& stop) const {
    convert(
        answer, [&out](std::u16string_view, std::u16string_view converted) { out(converted); }, stop);
}

bool StreamingGuess::changesText(const Answer& answer) const {
    // A piece converts exactly as it does inside the whole text, so the text stays the same when
    // every piece does; and one changed piece cannot be made up for by the others, which would
    // take the pieces' lengths shifting. So the text changes exactly when a piece does.
    bool changed = false;
    convert(
        answer,
        [&changed](std::u16string_view original, std::u16string_view converted) {
            if (original != converted) changed = true;
        },
        [&changed] { return changed; });
    return changed;
}

void StreamingGuess::convert(const Answer& answer, const StreamingConversion::Sink& sink,
                             const std::function<bool()>& stop) const {
    StreamingConversion conversion(*converter_, sink);
    if (answer.latin) {
        convertMixed(answer, conversion, stop);
    } else {
        TextSpool::Reader reader = spool_->reader();
        for (std::u16string_view piece = reader.next(); !piece.empty(); piece = reader.next()) {
            conversion.push(*answer.from, *answer.to, piece);
            if (stop && stop()) return;
        }
    }
    conversion.finish();
}

void StreamingGuess::convertMixed(const Answer& answer, StreamingConversion& conversion,
                                  const std::function<bool()>& stop) const {
    // One reader finds the stretches, a second one, lagging behind, reads them again to convert
    // them once it is known where the characters between letters belong.
    TextSpool::Reader stretches = spool_->reader();
    bool runLatin = false;
    std::uint64_t runBytes = 0;
    const auto drain = [&] {
        const KeyboardLayout& latin = *answer.latin;
        const KeyboardLayout& foreign = *answer.foreign;
        while (runBytes > 0) {
            const std::u16string_view piece = stretches.next(runBytes);
            if (piece.empty()) break;
            runBytes -= stretches.lastBytes();
            conversion.push(runLatin ? latin : foreign, runLatin ? foreign : latin, piece);
        }
        runBytes = 0;
    };
    MixedSegmenter segmenter(*answer.latin, *answer.foreign, [&](bool latin, std::uint64_t bytes) {
        if (runBytes > 0 && latin != runLatin) drain();
        runLatin = latin;
        runBytes += bytes;
        if (runBytes >= spool_->chunkBytes()) drain();
    });
    TextSpool::Reader scan = spool_->reader();
    for (std::u16string_view piece = scan.next(); !piece.empty(); piece = scan.next()) {
        segmenter.feed(piece);
        if (stop && stop()) return;
    }
    segmenter.finish();
    drain();
}

}  // namespace vantor::text_tool
