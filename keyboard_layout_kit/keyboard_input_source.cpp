/*
 * Maps a layout to a primary language identifier, looks for an installed input source with that
 * identifier and asks the port to activate it. `select` drives the chain: it awaits the installed
 * list, picks a match, awaits the activation and returns the port's own answer. A layout without
 * an identifier or without an installed match ends early, with a trace line and false. A
 * std::exception from either port call ends the same way.
 */
#include "keyboard_layout_kit/keyboard_input_source.h"

#include <exception>
#include <utility>

namespace vantor {
namespace {

struct LanguageId {
    std::string_view lang;
    std::uint16_t id;
};

constexpr LanguageId kLanguageIds[] = {
    {"en", 0x09}, {"ru", 0x19}, {"uk", 0x22}, {"be", 0x23}, {"kk", 0x3F}, {"he", 0x0D}, {"el", 0x08},
    {"th", 0x1E}, {"hy", 0x2B}, {"ka", 0x37}, {"ar", 0x01}, {"fa", 0x29}, {"ko", 0x12},
};

// Fallback for a language missing from the table. A Latin layout with lang "de" gets 0x09 here,
// the same identifier as "en".
std::optional<std::uint16_t> scriptLanguageId(Script script) {
    switch (script) {
        case Script::latin:
            return 0x09;
        case Script::cyrillic:
            return 0x19;
        case Script::hebrew:
            return 0x0D;
        case Script::greek:
            return 0x08;
        case Script::thai:
            return 0x1E;
        case Script::armenian:
            return 0x2B;
        case Script::georgian:
            return 0x37;
        case Script::arabic:
            return 0x01;
        case Script::hangul:
            return 0x12;
    }
    return std::nullopt;
}

// Digits go in from the lowest nibble up, each at the front, so 0x19 gives "19". The do-while runs
// once even for 0, which gives "0" and not an empty string.
std::string lowerHex(std::uint32_t value) {
    constexpr char digits[] = "0123456789abcdef";
    std::string out;
    do {
        out.insert(out.begin(), digits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return out;
}

}  // namespace

// `port` is kept by reference and must outlive this object. `trace` must be callable, since
// `select` calls it without testing it.
KeyboardInputSource::KeyboardInputSource(InputSourcePort& port, Trace trace)
    : port_(port), trace_(std::move(trace)) {}

std::optional<std::uint16_t> KeyboardInputSource::primaryLanguageId(const KeyboardLayout& layout) {
    for (const auto& entry : kLanguageIds)
        if (entry.lang == layout.lang) return entry.id;
    return scriptLanguageId(layout.script);
}

std::optional<InputSourceEntry> KeyboardInputSource::chooseInstalled(
    const std::vector<InputSourceEntry>& installed, std::uint16_t languageId) {
    // The bits above the low ten are masked off before comparing: 0x0419 & 0x3FF is 0x19, which
    // matches Cyrillic.
    for (const InputSourceEntry& entry : installed)
        if ((entry.languageId & 0x3FF) == languageId) return entry;
    return std::nullopt;
}

runtime::Task<bool> KeyboardInputSource::select(KeyboardLayout layout) {
    const std::optional<std::uint16_t> languageId = primaryLanguageId(layout);
    if (!languageId) {
        trace_("[KeyboardInputSource] no lang mapping for script=" + std::string(scriptName(layout.script)));
        co_return false;
    }
    try {
        runtime::Task<std::vector<InputSourceEntry>> listing = port_.installedLayouts();
        const std::vector<InputSourceEntry> installed = co_await std::move(listing);
        const std::optional<InputSourceEntry> chosen = chooseInstalled(installed, *languageId);
        if (!chosen) {
            trace_("[KeyboardInputSource] no installed layout for lang=0x" + lowerHex(*languageId) +
                   " - skip switch");
            co_return false;
        }
        runtime::Task<bool> switching = port_.activate(chosen->id);
        const bool confirmed = co_await std::move(switching);
        if (!confirmed)
            trace_("[KeyboardInputSource] switch to lang=0x" + lowerHex(*languageId) + " not confirmed");
        co_return confirmed;
    } catch (const std::exception& e) {
        // The error comes from the host or the system, never from typed text.
        trace_(std::string("[KeyboardInputSource] select failed: ") + e.what());
    }
    co_return false;
}

std::vector<std::string> KeyboardInputSource::enabledLanguages() {
    try {
        // A failure gives the same empty list as a port that reports no languages.
        return port_.enabledLanguages();
    } catch (...) {
        return {};
    }
}

}  // namespace vantor
