// Key sounds: one stored choice per keyboard layout, under "sound_layout_" + layout id.
#include "runtime/utf.h"
#include "vantor/settings/app_settings.h"
#include "vantor/settings/settings_keys.h"

namespace vantor {

namespace keys = settings_keys;

void AppSettings::loadSounds_() {
    SoundChoiceMap choices;
    std::vector<std::string> legacy;
    for (const std::string& key : store_->keys()) {
        if (key.starts_with(keys::kSoundLayoutPrefix)) {
            if (const std::optional<std::string> text = store_->getString(key)) {
                choices[key.substr(keys::kSoundLayoutPrefix.size())] =
                    SoundChoice::decode(runtime::utf8ToUtf16Lossy(*text));
            }
        } else if (key.starts_with(keys::kLegacySoundFilePrefix)) {
            legacy.push_back(key);
        }
    }
    soundChoices_.replace(std::move(choices));
    for (const std::string& key : legacy) remove_(key);
}

SoundChoiceMap AppSettings::effectiveSoundChoices(const std::vector<std::string>& layoutIds) const {
    return KeySoundAssignment::effective(soundChoices_.value(), layoutIds);
}

std::vector<std::string> AppSettings::setSoundChoice(const std::string& layoutId, const SoundChoice& choice,
                                                     const std::vector<std::string>& layoutIds) {
    SoundChoiceChange change = KeySoundAssignment::choose(soundChoices_.value(), layoutId, choice, layoutIds);
    soundChoices_.replace(std::move(change.choices));
    auto persist = [this](const std::string& id) {
        const std::string key = std::string(keys::kSoundLayoutPrefix) + id;
        persistString_(key, runtime::utf16ToUtf8(soundChoices_.value().at(id).encode()));
    };
    persist(layoutId);
    for (const std::string& id : change.silenced) persist(id);
    return change.silenced;
}

}  // namespace vantor
