/*
 * One object plays all four service roles, and the overrides append to a single list. The lines
 * therefore keep the order of calls across services, not just within one, and the first word of a
 * line tells which service was asked. Text arrives as UTF-16 and is stored as UTF-8, so
 * expectations can be ordinary string literals.
 */
#pragma once
// Stand-ins for the services the fixer reaches through narrow interfaces: each records what it
// was asked, as one line, so a test can compare the whole sequence.

#include <string>
#include <vector>

#include "runtime/utf.h"
#include "vantor/fixer/fixer_services.h"

namespace vantor::testing {

class RecordingFixerServices final : public FixerHud,
                                     public FixerUpdateCheck,
                                     public FixerTypoIntro,
                                     public FixerElevatedNotice {
public:
    // All four slots are this same object, seen through a different base each time.
    FixerServices services() { return FixerServices{*this, *this, *this, *this}; }

    // Typing "ghbdtn" that becomes "привет" under a rule named r is recorded as "hud autoConverted
    // ghbdtn -> привет (r)".
    void autoConverted(std::u16string_view typed, std::u16string_view converted,
                       std::string_view rule) override {
        calls.push_back("hud autoConverted " + runtime::utf16ToUtf8(typed) + " -> " +
                        runtime::utf16ToUtf8(converted) + " (" + std::string(rule) + ")");
    }
    void wordExcluded(std::u16string_view word) override {
        calls.push_back("hud wordExcluded " + utf8(word));
    }
    void wordAllowed(std::u16string_view word) override { calls.push_back("hud wordAllowed " + utf8(word)); }
    void wordForgotten(std::u16string_view word) override {
        calls.push_back("hud wordForgotten " + utf8(word));
    }
    void noSelection() override { calls.push_back("hud noSelection"); }
    void editFailed() override { calls.push_back("hud editFailed"); }
    void onUsed() override { calls.push_back("update onUsed"); }
    void debugForceCheck() override { calls.push_back("update debugForceCheck"); }
    void afterFix(std::u16string_view word, std::u16string_view fix) override {
        calls.push_back("typoIntro " + utf8(word) + " -> " + utf8(fix));
    }
    // Ordinary windows are recorded too, by id alone; the suffix marks the elevated ones.
    void onForeground(const ForegroundWindowInfo& info) override {
        calls.push_back("elevatedNotice " + utf8(info.id) + (info.elevated ? " elevated" : ""));
    }

    // Nothing here empties the list, so a test interested in later calls alone has to clear it
    // first.
    std::vector<std::string> calls;

private:
    static std::string utf8(std::u16string_view text) { return runtime::utf16ToUtf8(text); }
};

}  // namespace vantor::testing
