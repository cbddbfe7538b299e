#pragma once
// Housekeeping of the journal folder at start-up: removing journals written before typed text
// was kept out of them, and moving a journal of the older line format out of the way.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vantor {

struct PurgeOutcome {
    int deleted = 0;
    std::optional<std::string> failure;  // set when the purge could not be completed

    bool succeeded() const { return !failure.has_value(); }
};

class JournalFolder {
public:
    // Present once the folder holds no journal that may contain typed text.
    static constexpr std::string_view kMarkerName = ".no_typed_text";
    static constexpr std::string_view kJournalName = "vantor.log";
    static constexpr std::string_view kJournalStem = "vantor";

    // The platform's application-data folder of the program plus "logs":
    // $XDG_DATA_HOME/vantor/logs (else ~/.local/share/vantor/logs) on Linux,
    // %APPDATA%\Vantor\logs on Windows. Nothing when the environment names no home.
    static std::optional<std::filesystem::path> defaultFolder();

    // Without the marker: deletes every plain file whose name begins with "vantor" (rotated
    // journals and the host's capture logs included), then creates the empty marker. With the
    // marker: nothing. The folder is created when missing.
    static PurgeOutcome purgeTypedTextEra(const std::filesystem::path& folder);

    // When the journal's first line is not empty and has no tab, it was written in the older
    // format: "vantor.log.1" is replaced by it. A failure text when the files could not be moved.
    static std::optional<std::string> retireLegacyFile(const std::filesystem::path& folder);
};

}  // namespace vantor
