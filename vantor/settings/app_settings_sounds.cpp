// Key sounds: one stored choice per keyboard layout, under "sound_layout_" + layout id.
#include "runtime/utf.h"
#include "vantor/settings/app_settings.h"
#include "vantor/settings/settings_keys.h"

namespace vantor {

namespace keys = settings_keys;

void AppSettings::_loadSounds() {
    SoundChoiceMap choices;
    std::vector<std::string> legacy;
    for (const std::string& key : _store->keys()) {
        if (key.starts_with(keys::kSoundLayoutPrefix)) {
            if (const std::optional<std::string> text = _store->getString(key)) {
                choices[key.substr(keys::kSoundLayoutPrefix.size())] =
                    SoundChoice::decode(runtime::utf8ToUtf16Lossy(*text));
            }
        } else if (key.starts_with(keys::kLegacySoundFilePrefix)) {
            legacy.push_back(key);
        }
    }
    _soundChoices.replace(std::move(choices));
    for (const std::string& key : legacy) _remove(key);
}

SoundChoiceMap AppSettings::effectiveSoundChoices(const std::vector<std::string>& layoutIds) const {
    return KeySoundAssignment::effective(_soundChoices.value(), layoutIds);
}

std::vector<std::string> AppSettings::setSoundChoice(const std::string& layoutId, const SoundChoice& choice,
                                                     const std::vector<std::string>& layoutIds) {
    SoundChoiceChange change = KeySoundAssignment::choose(_soundChoices.value(), layoutId, choice, layoutIds);
    _soundChoices.replace(std::move(change.choices));
    auto persist = [this](const std::string& id) {
        const std::string key = std::string(keys::kSoundLayoutPrefix) + id;
        _persistString(key, runtime::utf16ToUtf8(_soundChoices.value().at(id).encode()));
    };
    persist(layoutId);
    for (const std::string& id : change.silenced) persist(id);
    return change.silenced;
}

}  // namespace vantor
