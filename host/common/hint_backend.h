#pragma once
// Hints and sounds: the HUD near the caret and the key clicks.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vantor {

using SoundSamples = std::map<std::string, std::vector<std::uint8_t>, std::less<>>;

class HintBackend {
public:
    HintBackend() = default;
    virtual ~HintBackend() = default;
    HintBackend(const HintBackend&) = delete;
    HintBackend& operator=(const HintBackend&) = delete;

    virtual bool canShowHud() const = 0;
    virtual void showHud(const std::u16string& text) = 0;

    virtual bool canPlaySounds() const = 0;
    // The samples app sent (WAV or MP3 bytes by name); replaces the earlier set.
    virtual void setSoundSamples(const SoundSamples& samples) = 0;
    virtual void playSound(const std::string& name) = 0;
    // The click of a key the user typed, while key sounds are on.
    virtual void keyClick(int vk) = 0;
};

}  // namespace vantor
