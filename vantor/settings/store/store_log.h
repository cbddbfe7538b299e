#pragma once
// Diagnostic lines of the preferences store and settings. Never given user text.

#include <iostream>
#include <string_view>

namespace vantor {

inline void storeLog(std::string_view line) {
    std::cerr << line << '\n';
}

}  // namespace vantor
