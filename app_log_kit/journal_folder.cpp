/*
 * Prepares the journal folder in two independent steps: a purge that a marker file keeps from
 * repeating, and the retirement of a journal whose first line has no tab. Failures to delete, list
 * or rename come back as text. The marker is created only after a purge without failures, so an
 * incomplete purge is tried again on the next call.
 */
#include "app_log_kit/journal_folder.h"

#include <fstream>
#include <system_error>

namespace vantor {

namespace fs = std::filesystem;

PurgeOutcome JournalFolder::purgeTypedTextEra(const fs::path& folder) {
    PurgeOutcome outcome;
    std::error_code ec;
    const fs::path marker = folder / kMarkerName;
    // The link itself is examined, not its target, so even a dangling link with the marker's name
    // counts as the marker.
    if (fs::exists(fs::symlink_status(marker, ec))) return outcome;
    fs::create_directories(folder, ec);
    if (ec) {
        outcome.failure = "cannot create the journal folder: " + ec.message();
        return outcome;
    }
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code statusError;
        // Plain files only: a link or a folder that happens to match is left alone.
        if (!fs::is_regular_file(it->symlink_status(statusError))) continue;
        // A prefix test, so "vantor.log" and "vantor.log.1" both match; the marker begins with a
        // dot and does not.
        if (!it->path().filename().string().starts_with(kJournalStem)) continue;
        std::error_code removeError;
        // False without an error means the file had already gone, which is neither counted nor a
        // failure.
        if (fs::remove(it->path(), removeError)) {
            ++outcome.deleted;
        } else if (removeError) {
            outcome.failure =
                "cannot delete " + it->path().filename().string() + ": " + removeError.message();
        }
    }
    if (ec) {
        outcome.failure = "cannot list the journal folder: " + ec.message();
        return outcome;
    }
    if (outcome.failure) return outcome;  // the marker would hide the file left behind
    std::ofstream created(marker, std::ios::binary | std::ios::trunc);
    if (!created) outcome.failure = "cannot create the marker file";
    return outcome;
}

std::optional<std::string> JournalFolder::retireLegacyFile(const fs::path& folder) {
    const fs::path journal = folder / kJournalName;
    std::error_code ec;
    if (!fs::is_regular_file(journal, ec)) return std::nullopt;
    std::string head(512, '\0');
    {
        // The block closes the stream before the rename below, which Windows refuses while the
        // file is open.
        std::ifstream in(journal, std::ios::binary);
        if (!in) return "cannot read the journal";
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<std::size_t>(in.gcount()));
    }
    // With no line feed in the first 512 bytes, everything read counts as the first line.
    const std::string firstLine = head.substr(0, head.find('\n'));
    if (firstLine.empty() || firstLine.find('\t') != std::string::npos) return std::nullopt;
    fs::path retired = journal;
    retired += ".1";
    // Removing a file that does not exist sets no error, so a first retirement passes.
    fs::remove(retired, ec);
    if (ec) return "cannot delete the older retired journal: " + ec.message();
    fs::rename(journal, retired, ec);
    if (ec) return "cannot retire the journal: " + ec.message();
    return std::nullopt;
}

}  // namespace vantor
