#pragma once
// The program's own sound files by asset path ("assets/sounds/tick.wav").

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vantor {

class SoundAssets {
public:
    SoundAssets() = default;
    virtual ~SoundAssets() = default;
    SoundAssets(const SoundAssets&) = delete;
    SoundAssets& operator=(const SoundAssets&) = delete;

    virtual std::optional<std::vector<std::uint8_t>> load(std::string_view path) const = 0;
};

}  // namespace vantor
