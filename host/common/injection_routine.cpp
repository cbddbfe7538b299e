#include "host/common/injection_routine.h"

#include "runtime/text_case.h"
#include "runtime/utf.h"

namespace vantor {

namespace {

// Tallies what the system took of what a job sent.
class Tally {
public:
    void add(std::size_t expected, std::size_t sent) {
        expected_ += expected;
        sent_ += sent;
    }
    JobOutcome outcome(std::string detail = {}) const {
        JobOutcome out;
        out.expected = expected_;
        out.sent = sent_;
        if (sent_ == expected_ && detail.empty()) return out;
        out.status = sent_ == 0 ? JobOutcome::Status::blocked : JobOutcome::Status::partial;
        out.detail = detail.empty() ? "the system took " + std::to_string(sent_) + " of " +
                                          std::to_string(expected_) + " input events"
                                    : std::move(detail);
        return out;
    }

private:
    std::size_t expected_ = 0;
    std::size_t sent_ = 0;
};

void pauseAfterKey(int keyDelayMs, TypingPrimitives& system) {
    if (keyDelayMs > 0) system.pause(keyDelayMs);
}

}  // namespace

JobOutcome InjectionRoutine::run(const InjectionJob& job, TypingPrimitives& system) {
    if (const auto* t = std::get_if<TypeTextJob>(&job.edit))
        return typeText(t->text, job.keyDelayMs, job.unicodeOnly, system);
    if (const auto* b = std::get_if<BackspaceJob>(&job.edit))
        return backspace(b->count, job.keyDelayMs, system);
    if (std::holds_alternative<CopyJob>(job.edit)) return controlChord(vk::keyC, job.keyDelayMs, system);
    return controlChord(vk::keyV, job.keyDelayMs, system);
}

InputBatch InjectionRoutine::strokeBatch(const KeyStroke& stroke, char32_t codePoint, bool capsLock) {
    bool shift = stroke.shift;
    if (capsLock && runtime::hasCase(codePoint)) shift = !shift;
    InputBatch batch;
    if (stroke.altGr) {
        batch.push_back(InputKey{vk::control, 0x1D, false});
        batch.push_back(InputKey{vk::alt, 0x38, false});
    }
    if (shift) batch.push_back(InputKey{vk::shift, 0x2A, false});
    batch.push_back(InputKey{stroke.vk, stroke.scan, false});
    batch.push_back(InputKey{stroke.vk, stroke.scan, true});
    if (shift) batch.push_back(InputKey{vk::shift, 0x2A, true});
    if (stroke.altGr) {
        batch.push_back(InputKey{vk::alt, 0x38, true});
        batch.push_back(InputKey{vk::control, 0x1D, true});
    }
    return batch;
}

std::optional<std::string> InjectionRoutine::chooseLayout(std::u16string_view text,
                                                          TypingPrimitives& system) {
    std::optional<std::string> best = system.activeLayoutId();
    auto score = [&](const std::string& id) {
        int n = 0;
        for (const runtime::CodePoint cp : runtime::CodePoints(text))
            if (system.keyFor(cp.value, id)) ++n;
        return n;
    };
    int bestScore = best ? score(*best) : -1;
    for (const std::string& id : system.layoutIds()) {
        if (best && id == *best) continue;
        const int s = score(id);
        if (s > bestScore) {
            best = id;
            bestScore = s;
        }
    }
    return best;
}

JobOutcome InjectionRoutine::typeText(std::u16string_view text, int keyDelayMs, bool unicodeOnly,
                                      TypingPrimitives& system) {
    Tally tally;
    if (text.empty()) return tally.outcome();
    std::optional<std::string> layout;
    std::string detail;
    if (!unicodeOnly) {
        layout = chooseLayout(text, system);
        const std::optional<std::string> active = system.activeLayoutId();
        if (layout && layout != active && !system.switchLayoutConfirmed(*layout)) {
            // Typing by keys in the layout that is still active would give other characters:
            // type by Unicode instead, and say the switch did not happen.
            detail = "the layout switch did not take";
            layout.reset();
        }
    }
    const bool capsLock = system.capsLockOn();
    std::vector<std::optional<KeyStroke>> strokes;
    std::u32string unicode;
    for (const runtime::CodePoint cp : runtime::CodePoints(text)) {
        strokes.push_back(layout ? system.keyFor(cp.value, *layout) : std::nullopt);
        if (!strokes.back() && unicode.find(cp.value) == std::u32string::npos) unicode.push_back(cp.value);
    }
    if (!unicode.empty()) system.willTypeCodePoints(unicode);
    std::size_t index = 0;
    for (const runtime::CodePoint cp : runtime::CodePoints(text)) {
        const std::optional<KeyStroke>& stroke = strokes[index++];
        if (stroke) {
            const InputBatch batch = strokeBatch(*stroke, cp.value, capsLock);
            tally.add(batch.size(), system.send(batch));
        } else {
            tally.add(1, system.typeCodePoint(cp.value) ? 1 : 0);
        }
        pauseAfterKey(keyDelayMs, system);
    }
    JobOutcome out = tally.outcome();
    // A failed switch that still typed every character right is no failure of the edit.
    if (!out.ok() && !detail.empty()) out.detail += "; " + detail;
    return out;
}

JobOutcome InjectionRoutine::backspace(int count, int keyDelayMs, TypingPrimitives& system) {
    Tally tally;
    for (int i = 0; i < count; ++i) {
        const InputBatch batch{InputKey{vk::backspace, 0x0E, false}, InputKey{vk::backspace, 0x0E, true}};
        tally.add(batch.size(), system.send(batch));
        pauseAfterKey(keyDelayMs, system);
    }
    return tally.outcome();
}

JobOutcome InjectionRoutine::controlChord(int key, int keyDelayMs, TypingPrimitives& system) {
    Tally tally;
    const InputKey steps[] = {InputKey{vk::control, 0x1D, false}, InputKey{key, 0, false},
                              InputKey{key, 0, true}, InputKey{vk::control, 0x1D, true}};
    for (const InputKey& step : steps) {
        tally.add(1, system.send({step}));
        if (!step.up || step.vk != vk::control) pauseAfterKey(keyDelayMs, system);
    }
    return tally.outcome();
}

}  // namespace vantor
