#pragma once
// Reads a selection (CLIPBOARD, PRIMARY) from its owner: the list of targets, then each one,
// large contents in INCR steps. Every read uses a short-lived connection and window of its
// own, so it never competes with the owner thread for events.

#include <optional>
#include <string>
#include <vector>

#include "host/common/clipboard_backend.h"

namespace vantor::x11 {

class X11SelectionReader {
public:
    // How long an owner may take to answer one request.
    static constexpr int kAnswerMs = 1000;

    explicit X11SelectionReader(std::string displayName) : displayName_(std::move(displayName)) {}

    // Every target with data, in the owner's order; an empty content when nobody owns it;
    // nothing when the owner did not answer.
    std::optional<ClipboardContent> readAll(const char* selection) const;
    // One target's bytes; nothing when there is no owner or it refused.
    std::optional<std::vector<std::uint8_t>> readTarget(const char* selection, const char* target) const;

    // Targets that describe the selection rather than hold its content.
    static bool isMetaTarget(const std::string& name);

private:
    std::string displayName_;
};

}  // namespace vantor::x11
