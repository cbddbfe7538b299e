// Builds without ICU have no word dictionary: a run stays one piece, judged as a whole.
#include "vantor/core/plausibility/word_segmenter.h"

namespace vantor {

bool WordSegmenter::cuts(std::string_view) {
    return false;
}

std::vector<std::u16string_view> WordSegmenter::split(std::u16string_view, std::string_view) {
    return {};
}

}  // namespace vantor
