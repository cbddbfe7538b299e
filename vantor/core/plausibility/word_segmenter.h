#pragma once
// Cuts a run of letters written without spaces (Thai) into its words with the system's
// dictionary of that language. A build without such a dictionary cuts nothing.

#include <string>
#include <string_view>
#include <vector>

namespace vantor {

class WordSegmenter {
public:
    WordSegmenter() = delete;

    // The pieces of `text` between the dictionary's word boundaries, in order, covering the whole
    // text; empty when no dictionary for the language is available or the text is empty.
    // Whether `split` can cut the language's text at all (only Thai is written without spaces).
    static bool cuts(std::string_view language);

    static std::vector<std::u16string_view> split(std::u16string_view text, std::string_view language);
};

}  // namespace vantor
