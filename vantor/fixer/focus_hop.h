#pragma once
// What the fixer keeps of a field while the keyboard focus visits another element for a
// moment (a pop-up, a child control), so the word goes on when the focus comes back.

#include <string>
#include <unordered_set>
#include <vector>

#include "vantor/core/judgement/eager_watch.h"
#include "vantor/core/judgement/phrase_context.h"
#include "vantor/core/key_events/native_key_event.h"

namespace vantor {

struct FocusHop {
    FocusIdentity fromKey;  // the element the focus left
    std::u16string text;    // the word being typed there
    bool interrupted = false;
    std::vector<PhraseContext::Word> phraseWords;
    std::unordered_set<std::u16string> rejected;
    bool afterBreak = false;
    EagerWatch eager;
    int keys = 0;          // key-downs since the hop began, auto-repeats included
    std::u16string typed;  // characters they added to the word
    bool stale = false;    // the first key came after an idle pause
};

}  // namespace vantor
