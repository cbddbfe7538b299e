#pragma once
// Hints and sounds: the HUD near the caret and the key clicks.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vantor {

class SoundDecoder;

// What app sends: WAV or MP3 bytes by name (empty bytes remove the name).
using SoundSamples = std::map<std::string, std::vector<std::uint8_t>, std::less<>>;
// What the host keeps: ready WAV images by name, shared with a player that may still read one.
using SoundImage = std::shared_ptr<const std::vector<std::uint8_t>>;
using SoundTable = std::map<std::string, SoundImage, std::less<>>;

class HintBackend {
public:
    HintBackend() = default;
    virtual ~HintBackend() = default;
    HintBackend(const HintBackend&) = delete;
    HintBackend& operator=(const HintBackend&) = delete;

    virtual bool canShowHud() const = 0;
    virtual void showHud(const std::u16string& text) = 0;

    // Whether a sound played now would be heard (a desktop may gain or lose its sound server).
    virtual bool canPlaySounds() const = 0;
    // Decodes the compressed samples app sends.
    virtual SoundDecoder& soundDecoder() = 0;
    // The whole table after each change; clicks and playSound play from it.
    virtual void setSoundSamples(const SoundTable& samples) = 0;
    // Plays the named sample, cutting off the one playing; an unknown name is silent.
    virtual void playSound(const std::string& name) = 0;
    virtual void stopSound() = 0;
    // The click of a key the user typed, while key sounds are on: the current layout's sample.
    virtual void keyClick(int vk) = 0;
};

}  // namespace vantor
