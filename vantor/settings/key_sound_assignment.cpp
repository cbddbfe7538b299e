#include "vantor/settings/key_sound_assignment.h"

#include <algorithm>
#include <unordered_set>

#include "runtime/utf.h"

namespace vantor {

SoundChoiceMap KeySoundAssignment::effective(const SoundChoiceMap& stored,
                                             const std::vector<std::string>& layoutIds) {
    std::unordered_set<SoundChoice> taken;
    for (const std::string& id : layoutIds) {
        const auto it = stored.find(id);
        if (it != stored.end() && it->second.kind() != SoundChoiceKind::none) taken.insert(it->second);
    }
    SoundChoiceMap result;
    for (const std::string& id : layoutIds) {
        if (const auto it = stored.find(id); it != stored.end()) {
            result[id] = it->second;
            continue;
        }
        if (result.contains(id)) continue;  // listed twice: the first pick stands
        SoundChoice pick = SoundChoice::none();
        for (const BuiltinSound& sound : kBuiltinSounds) {
            SoundChoice candidate = SoundChoice::builtin(runtime::utf8ToUtf16Lossy(sound.id));
            if (!taken.contains(candidate)) {
                pick = candidate;
                taken.insert(std::move(candidate));
                break;
            }
        }
        result[id] = pick;
    }
    return result;
}

SoundChoiceChange KeySoundAssignment::choose(const SoundChoiceMap& stored, const std::string& layoutId,
                                             const SoundChoice& choice,
                                             const std::vector<std::string>& layoutIds) {
    const SoundChoiceMap before = effective(stored, layoutIds);
    SoundChoiceChange change{stored, {}};
    change.choices[layoutId] = choice;
    if (choice.kind() != SoundChoiceKind::none) {
        for (const std::string& id : layoutIds) {
            if (id == layoutId ||
                std::find(change.silenced.begin(), change.silenced.end(), id) != change.silenced.end()) {
                continue;
            }
            if (before.at(id) == choice) {
                change.choices[id] = SoundChoice::none();
                change.silenced.push_back(id);
            }
        }
    }
    return change;
}

}  // namespace vantor
