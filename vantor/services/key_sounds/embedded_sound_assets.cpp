#include "vantor/services/key_sounds/embedded_sound_assets.h"

namespace vantor {

std::optional<std::vector<std::uint8_t>> EmbeddedSoundAssets::load(std::string_view path) const {
    for (const EmbeddedSound& sound : embeddedSounds())
        if (sound.path == path) return std::vector<std::uint8_t>(sound.bytes.begin(), sound.bytes.end());
    return std::nullopt;
}

}  // namespace vantor
