#pragma once
// The key-click samples the host holds, by name, each a ready WAV image. app sends changes:
// empty bytes remove a name, a WAV image is kept as it is, anything else is decoded once here
// (a failure removes the name), and names it does not mention keep their samples.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/common/hint_backend.h"
#include "host/common/sound_decoder.h"

namespace vantor {

enum class SampleOutcome {
    removed,      // empty bytes
    storedWav,    // a WAV image, kept as it came
    decoded,      // compressed audio, stored as the decoder's WAV image
    undecodable,  // neither: the name is gone
};

struct SampleChange {
    std::string name;
    SampleOutcome outcome;

    bool operator==(const SampleChange&) const = default;
};

class SampleTable {
public:
    // Applies `incoming` in name order; returns what became of each entry.
    std::vector<SampleChange> update(const SoundSamples& incoming, SoundDecoder& decoder);

    // The image stored under `name`; null when there is none.
    SoundImage find(std::string_view name) const;
    const SoundTable& images() const { return images_; }

private:
    SoundTable images_;
};

}  // namespace vantor
