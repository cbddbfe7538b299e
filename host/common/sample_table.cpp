#include "host/common/sample_table.h"

#include "host/common/wav_image.h"

namespace vantor {

std::vector<SampleChange> SampleTable::update(const SoundSamples& incoming, SoundDecoder& decoder) {
    std::vector<SampleChange> changes;
    changes.reserve(incoming.size());
    for (const auto& [name, bytes] : incoming) {
        SampleOutcome outcome = SampleOutcome::removed;
        if (bytes.empty()) {
            images_.erase(name);
        } else if (isWavImage(bytes)) {
            images_[name] = std::make_shared<const std::vector<std::uint8_t>>(bytes);
            outcome = SampleOutcome::storedWav;
        } else if (auto image = decoder.decode(bytes)) {
            images_[name] = std::make_shared<const std::vector<std::uint8_t>>(std::move(*image));
            outcome = SampleOutcome::decoded;
        } else {
            images_.erase(name);
            outcome = SampleOutcome::undecodable;
        }
        changes.push_back({name, outcome});
    }
    return changes;
}

SoundImage SampleTable::find(std::string_view name) const {
    const auto it = images_.find(name);
    return it == images_.end() ? nullptr : it->second;
}

}  // namespace vantor
