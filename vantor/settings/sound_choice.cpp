/*
 * Converts a sound choice to a single text and back, writing the kind as a prefix in front of the
 * value. Decoding tests for the exact word "none" first, then for the two prefixes, and takes what
 * is left as a file path, so it has no failure result.
 */
#include "vantor/settings/sound_choice.h"

namespace vantor {

namespace {

constexpr std::u16string_view kNone = u"none";
constexpr std::u16string_view kBuiltinPrefix = u"builtin:";
constexpr std::u16string_view kFilePrefix = u"file:";

}  // namespace

std::string builtinSoundTitle(std::string_view id) {
    for (const BuiltinSound& sound : kBuiltinSounds) {
        if (sound.id == id) return std::string(sound.title);
    }
    return std::string(id);
}

std::u16string SoundChoice::encode() const {
    switch (kind_) {
        case SoundChoiceKind::builtin:
            return std::u16string(kBuiltinPrefix) + value_;
        case SoundChoiceKind::file:
            return std::u16string(kFilePrefix) + value_;
        case SoundChoiceKind::none:
            break;
    }
    return std::u16string(kNone);
}

SoundChoice SoundChoice::decode(std::u16string_view text) {
    if (text == kNone) return none();
    if (text.starts_with(kBuiltinPrefix)) return builtin(std::u16string(text.substr(kBuiltinPrefix.size())));
    if (text.starts_with(kFilePrefix)) return file(std::u16string(text.substr(kFilePrefix.size())));
    // "C:\old\click.wav" matches no prefix and becomes a file choice, which encode() then writes
    // as "file:C:\old\click.wav". Empty text also ends here, as a file with an empty path rather
    // than none().
    return file(std::u16string(text));
}

}  // namespace vantor
