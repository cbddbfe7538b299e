/*
 * Turns the host's answer into layout records in two passes. entriesOf and deadKeysOf first read
 * the untyped value into plain entries, putting empty text or a skipped item where data is
 * malformed. toLayouts then finds the language from the masked identifier, drops entries it cannot
 * use and builds a shared constant record for the others. traceLine formats a finished record for
 * the journal.
 */
#include "keyboard_layout_kit/system_layout_report.h"

#include <cstdio>

#include "keyboard_layout_kit/builtin_layouts.h"
#include "runtime/utf.h"

namespace vantor {
namespace {

constexpr std::uint32_t kKorean = 0x12;

struct LanguageRow {
    std::uint32_t primary;
    Script script;
    const char* lang;
};

// Only English gives Latin: other Latin layouts (German, French, ...) do not pair with the
// rest of the catalogue key by key.
constexpr LanguageRow kLanguages[] = {
    {0x01, Script::arabic, "ar"},   {0x08, Script::greek, "el"},    {0x09, Script::latin, "en"},
    {0x0D, Script::hebrew, "he"},   {0x19, Script::cyrillic, "ru"}, {0x1E, Script::thai, "th"},
    {0x22, Script::cyrillic, "uk"}, {0x23, Script::cyrillic, "be"}, {0x29, Script::arabic, "fa"},
    {0x2B, Script::armenian, "hy"}, {0x37, Script::georgian, "ka"}, {0x3F, Script::cyrillic, "kk"},
};

// Pads with zeros to at least width digits and never cuts: 0x419 gives "0419" at width 4 and "419"
// at width 1.
std::string hex(std::uint32_t value, int width) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*x", width, static_cast<unsigned>(value));
    return buffer;
}

// Dead keys that fit the tables: on a key that gives nothing on its layer, with a composed
// letter for every base.
std::vector<DeadKey> checkedDeadKeys(const SystemLayoutEntry& entry) {
    std::vector<DeadKey> keys;
    for (const DeadKey& key : entry.deadKeys) {
        const std::u16string& layer = key.shift ? entry.shiftChars : entry.chars;
        // The size test has to come first: position comes from the host and would otherwise index
        // past the end of the layer. The two texts must be equally long because the base at one
        // index pairs with the composed letter at the same index.
        if (key.position >= layer.size() || layer[key.position] != kNoChar || key.bases.empty() ||
            key.bases.size() != key.composed.size() || key.bases.find(kNoChar) != std::u16string::npos ||
            key.composed.find(kNoChar) != std::u16string::npos)
            continue;
        keys.push_back(key);
    }
    return keys;
}

}  // namespace

std::optional<SystemLayoutReport::Language> SystemLayoutReport::languageOf(std::uint32_t primaryLanguage) {
    for (const LanguageRow& row : kLanguages)
        if (row.primary == primaryLanguage) return Language{row.script, row.lang};
    return std::nullopt;
}

std::string SystemLayoutReport::traceLine(const KeyboardLayout& layout) {
    // A key without a character is shown as \0 so that no NUL byte reaches the journal.
    std::string chars;
    // Steps by code point, not by UTF-16 unit, so that a surrogate pair reaches the UTF-8
    // conversion whole.
    for (const runtime::CodePoint cp : runtime::CodePoints(layout.chars)) {
        if (cp.value == kNoChar)
            chars += "\\0";
        else
            chars += runtime::utf16ToUtf8(std::u16string_view(layout.chars).substr(cp.offset, cp.length));
    }
    return "[main] system layout " + layout.id + " (" + std::string(scriptName(layout.script)) + "): \"" +
           chars + "\"";
}

std::vector<SystemLayoutEntry> SystemLayoutReport::entriesOf(const runtime::Value& answer) {
    std::vector<SystemLayoutEntry> entries;
    const runtime::Value::List* list = answer.asList();
    if (!list) return entries;
    entries.reserve(list->size());
    // Every item gives an entry, even one whose text cannot be read, so the entries match the
    // host's list one to one; dropping is left to toLayouts.
    for (const runtime::Value& item : *list) {
        entries.push_back(
            {item.int64Entry("langId"), runtime::utf8ToUtf16(item.stringEntry("chars")).value_or(u""),
             runtime::utf8ToUtf16(item.stringEntry("shiftChars")).value_or(u""), deadKeysOf(item)});
    }
    return entries;
}

std::vector<DeadKey> SystemLayoutReport::deadKeysOf(const runtime::Value& entry) {
    std::vector<DeadKey> keys;
    const runtime::Value* list = entry.find("deadKeys");
    if (!list || !list->asList()) return keys;
    for (const runtime::Value& item : *list->asList()) {
        if (!item.asMap()) continue;
        const std::int64_t position = item.int64Entry("position");
        std::optional<std::u16string> bases = runtime::utf8ToUtf16(item.stringEntry("bases"));
        std::optional<std::u16string> composed = runtime::utf8ToUtf16(item.stringEntry("composed"));
        // A negative position must go before the cast below, which would turn -1 into a huge
        // index. The upper bound depends on the layer's length and is tested later, in
        // checkedDeadKeys.
        if (position < 0 || !bases || !composed) continue;
        keys.push_back({static_cast<std::size_t>(position), item.boolEntry("shift"), std::move(*bases),
                        std::move(*composed)});
    }
    return keys;
}

std::vector<LayoutRef> SystemLayoutReport::toLayouts(const std::vector<SystemLayoutEntry>& entries) {
    std::vector<LayoutRef> layouts;
    for (const SystemLayoutEntry& entry : entries) {
        // The identifier is 16 bits wide; anything above is not part of it.
        const auto langId = static_cast<std::uint32_t>(entry.langId) & 0xFFFF;
        // The bits above these ten tell regional variants apart: 0x0409 and 0x0809 both give 0x09
        // and so both count as English.
        const std::uint32_t primary = langId & 0x3FF;
        // Comes before the table tests, so a Korean entry with empty tables still gives a layout.
        // Korean therefore needs no row in kLanguages.
        if (primary == kKorean) {
            // The host cannot read jamo keys off the Korean IME: use the built-in table.
            layouts.push_back(BuiltinLayouts::byId("ko-mac"));
            continue;
        }
        if (entry.chars.empty() || entry.chars.size() != entry.shiftChars.size()) continue;
        const std::optional<Language> language = languageOf(primary);
        if (!language) continue;
        layouts.push_back(std::make_shared<const KeyboardLayout>(
            KeyboardLayout{"win-" + hex(langId, 4), language->lang, "Windows layout 0x" + hex(langId, 1),
                           language->script, entry.chars, entry.shiftChars, checkedDeadKeys(entry)}));
    }
    return layouts;
}

}  // namespace vantor
