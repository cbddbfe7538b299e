#pragma once
// How a printed diagnostic line becomes a journal entry: its bracketed tag names the area
// (the label) and failure words raise its level.

#include <string>
#include <string_view>

#include "app_log_kit/app_log_level.h"

namespace vantor {

class PrintClassifier {
public:
    // From the first `^\[([A-Za-z]+)` of the line: "fixer", "native", "update" or "window" for
    // the tags of those areas; `defaultLabel` for any other tag or none.
    static std::string labelOf(std::string_view line, std::string_view defaultLabel);
    // warning when the line holds one of the words failed, error, exception or "not written"
    // (any case, as whole words); info otherwise.
    static AppLogLevel levelOf(std::string_view line);
};

}  // namespace vantor
