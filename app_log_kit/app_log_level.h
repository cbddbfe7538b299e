#pragma once
// The levels of journal entries, in rising order.

#include <array>
#include <string_view>

namespace vantor {

enum class AppLogLevel { debug, info, warning, error };

inline constexpr std::array<AppLogLevel, 4> kAppLogLevels = {AppLogLevel::debug, AppLogLevel::info,
                                                             AppLogLevel::warning, AppLogLevel::error};

// "debug", "info", "warning", "error": how a level is stored and shown.
std::string_view levelName(AppLogLevel level);

// Lenient reading of a stored level (case-insensitive, trimmed). Unknown names give info.
AppLogLevel parseLevelLeniently(std::string_view text);

}  // namespace vantor
