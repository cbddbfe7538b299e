#pragma once
// Which click each keyboard layout plays: the user's choice, else the first built-in sound
// no other layout of the list has taken, so that layouts sound different by default.

#include <map>
#include <string>
#include <vector>

#include "vantor/settings/sound_choice.h"

namespace vantor {

// Layout id -> sound.
using SoundChoiceMap = std::map<std::string, SoundChoice>;

struct SoundChoiceChange {
    SoundChoiceMap choices;             // the stored map after the change
    std::vector<std::string> silenced;  // other layouts set to no sound, in the list's order
};

class KeySoundAssignment {
public:
    // The sound each of `layoutIds` plays. Automatic picks are not stored anywhere.
    static SoundChoiceMap effective(const SoundChoiceMap& stored, const std::vector<std::string>& layoutIds);

    // Sets `layoutId` to `choice`; any other listed layout that effectively played the same
    // sound before is silenced, so one sound never stands for two layouts.
    static SoundChoiceChange choose(const SoundChoiceMap& stored, const std::string& layoutId,
                                    const SoundChoice& choice, const std::vector<std::string>& layoutIds);
};

}  // namespace vantor
