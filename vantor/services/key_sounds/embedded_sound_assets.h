#pragma once
// The built-in click sounds, compiled into the program from data/sounds/ so that no file beside
// it can go missing.

#include <cstdint>
#include <span>
#include <string_view>

#include "vantor/services/key_sounds/sound_assets.h"

namespace vantor {

struct EmbeddedSound {
    std::string_view path;  // "assets/sounds/" + file name
    std::span<const std::uint8_t> bytes;
};

// Written at build time from data/sounds/*.wav.
std::span<const EmbeddedSound> embeddedSounds();

class EmbeddedSoundAssets final : public SoundAssets {
public:
    std::optional<std::vector<std::uint8_t>> load(std::string_view path) const override;
};

}  // namespace vantor
