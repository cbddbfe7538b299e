#pragma once
// The key click of one keyboard layout: nothing, a built-in sound or a sound file.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vantor {

enum class SoundChoiceKind { none, builtin, file };

struct BuiltinSound {
    std::string_view id;
    std::string_view title;
};

// In the order in which they are handed out to layouts without a choice of their own.
inline constexpr std::array<BuiltinSound, 6> kBuiltinSounds{{
    {"tick", "Tick"},
    {"tock", "Tock"},
    {"claves", "Claves"},
    {"clear_click", "Clear click"},
    {"bright_click", "Bright click"},
    {"lid_click", "Lid click"},
}};

// The title of a built-in sound, or the id itself when unknown.
std::string builtinSoundTitle(std::string_view id);

class SoundChoice {
public:
    SoundChoice() = default;  // no sound
    static SoundChoice none() { return {}; }
    static SoundChoice builtin(std::u16string id) { return {SoundChoiceKind::builtin, std::move(id)}; }
    static SoundChoice file(std::u16string path) { return {SoundChoiceKind::file, std::move(path)}; }

    SoundChoiceKind kind() const { return kind_; }
    // The built-in id, the file path, or empty for no sound.
    const std::u16string& value() const { return value_; }

    // "none", "builtin:" + id or "file:" + path; also the text form.
    std::u16string encode() const;
    // The reverse of encode(); any other text is a file path, as an earlier version stored it.
    static SoundChoice decode(std::u16string_view text);

    bool operator==(const SoundChoice&) const = default;

private:
    SoundChoice(SoundChoiceKind kind, std::u16string value) : kind_(kind), value_(std::move(value)) {}

    SoundChoiceKind kind_ = SoundChoiceKind::none;
    std::u16string value_;
};

}  // namespace vantor

template <>
struct std::hash<vantor::SoundChoice> {
    std::size_t operator()(const vantor::SoundChoice& choice) const noexcept {
        const std::size_t valueHash = std::hash<std::u16string>{}(choice.value());
        return valueHash ^ (static_cast<std::size_t>(choice.kind()) + 0x9e3779b97f4a7c15ull +
                            (valueHash << 6) + (valueHash >> 2));
    }
};
