/*
 * Converts text by finding each character's key on the source layout and reading the same key on
 * the target. `convertWith` does that work for `convert`, `autoConvert` and `invertMixed`, which
 * differ in how they choose the two layouts. The guess rests on `countInto`, which scores each
 * layout against the text. `autoConvert` tries mixed-script text first, then takes the best
 * scoring layout as the source and tries layouts of other scripts as targets. The layouts and
 * their indexes are set up in the constructor, and the const methods only read them.
 */
#include "keyboard_layout_kit/keyboard_layout_converter.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "keyboard_layout_kit/builtin_layouts.h"
#include "keyboard_layout_kit/dead_keys.h"
#include "keyboard_layout_kit/hangul.h"
#include "runtime/char_props.h"
#include "runtime/utf.h"

namespace vantor {
namespace {

// Per-call counters live on the stack for any realistic set of layouts.
constexpr std::size_t kInlineLayouts = 32;

// Holds one counter per layout. With 32 layouts or fewer the array is used and the vector stays
// empty; with 33 the vector takes over, and `data` tells the cases apart by whether it is empty.
class Counts {
public:
    explicit Counts(std::size_t n) : heap_(n > kInlineLayouts ? n : 0, 0) {}
    int* data() { return heap_.empty() ? inline_.data() : heap_.data(); }

private:
    std::array<int, kInlineLayouts> inline_{};
    std::vector<int> heap_;
};

// The best layout of a script: highest count, ties to the earliest; -1 when there is none.
int bestOfScript(const std::vector<LayoutRef>& layouts, const int* counts, Script script) {
    // A layout with a count of 0 can still win, so -1 means that no layout has this script, not
    // that the text fits none of them.
    int best = -1;
    for (std::size_t i = 0; i < layouts.size(); ++i)
        if (layouts[i]->script == script && (best < 0 || counts[i] > counts[best]))
            best = static_cast<int>(i);
    return best;
}

// The apostrophes that languages write inside their words.
bool isApostrophe(char16_t c) {
    return c == u'\'' || c == u'\u02BC' || c == u'\u2019';
}

}  // namespace

// Nulls are dropped before indexing, so position i means the same layout in `layouts_` and
// `indexes_`, and the other methods can dereference entries without a test.
KeyboardLayoutConverter::KeyboardLayoutConverter(std::vector<LayoutRef> layouts) {
    for (LayoutRef& layout : layouts)
        if (layout) layouts_.push_back(std::move(layout));
    indexes_.reserve(layouts_.size());
    for (const LayoutRef& layout : layouts_) indexes_.emplace_back(*layout);
    // A second pass, because distinctiveness compares a layout with its whole script and needs
    // every index built. `indexes_` no longer grows here, so the pointers collected in
    // `sameScript` stay valid.
    for (std::size_t i = 0; i < layouts_.size(); ++i) {
        std::vector<const LayoutKeyIndex*> sameScript;
        for (std::size_t j = 0; j < layouts_.size(); ++j)
            if (j != i && layouts_[j]->script == layouts_[i]->script) sameScript.push_back(&indexes_[j]);
        indexes_[i].markDistinctive(sameScript);
    }
}

KeyboardLayoutConverter KeyboardLayoutConverter::defaultSet() {
    return KeyboardLayoutConverter(BuiltinLayouts::defaultSet());
}

// Null entries are skipped by both tests, as the constructor would drop them.
bool KeyboardLayoutConverter::isUsableSet(const std::vector<LayoutRef>& layouts) {
    const auto isLatin = [](const LayoutRef& l) { return l && l->script == Script::latin; };
    const auto isOther = [](const LayoutRef& l) { return l && l->script != Script::latin; };
    return std::any_of(layouts.begin(), layouts.end(), isLatin) &&
           std::any_of(layouts.begin(), layouts.end(), isOther);
}

LayoutRef KeyboardLayoutConverter::findById(std::string_view id) const {
    for (const LayoutRef& layout : layouts_)
        if (layout->id == id) return layout;
    return nullptr;
}

std::u16string KeyboardLayoutConverter::convert(std::u16string_view text, const KeyboardLayout& from,
                                                const KeyboardLayout& to) const {
    // Layouts are compared by address. An equal copy of a known layout is a different object and
    // takes the slower path below, which builds an index for the call.
    if (&from == &to || text.empty()) return std::u16string(text);
    for (std::size_t i = 0; i < layouts_.size(); ++i)
        if (layouts_[i].get() == &from) return convertWith(text, from, indexes_[i], to);
    // A layout from outside this converter: index it for this call only.
    return convertWith(text, from, LayoutKeyIndex(from), to);
}

// Tries several readings of each character, in order: a plain key mapping, an apostrophe inside a
// word, a dead key of `to` with its base letter, and a letter composed by a dead key of `from`.
// The first that applies writes the output; otherwise the character is copied as it is. `index`
// must have been built from `from`.
std::u16string KeyboardLayoutConverter::convertWith(std::u16string_view text, const KeyboardLayout& from,
                                                    const LayoutKeyIndex& index,
                                                    const KeyboardLayout& to) const {
    std::u16string decomposed;
    // Syllables are split into jamo first, because the key index knows single characters of the
    // layout. `text` is then a view into `decomposed`, which therefore has to live until the loop
    // ends.
    if (from.script == Script::hangul) {
        decomposed = Hangul::decompose(text);
        text = decomposed;
    }
    // The key of a character on `from`: its position and layer, if it has one.
    struct Key {
        std::size_t position;
        bool shifted;
    };
    // Index entries store position + 1 so that 0 can mean "not on this layout"; the 1 is taken off
    // again here.
    auto keyOf = [&index](char32_t c) -> std::optional<Key> {
        const std::uint16_t e = index.entry(c);
        const std::size_t position = e & LayoutKeyIndex::kPositionMask;
        if (position == 0) return std::nullopt;
        return Key{position - 1, (e & LayoutKeyIndex::kShifted) != 0};
    };
    // What a key gives on `to`, or nothing when the character stays as typed.
    auto mapped = [&to](char32_t c, Key key) -> std::optional<char16_t> {
        const std::u16string& layer = key.shifted ? to.shiftChars : to.chars;
        // The position must fit both strings: `chars` is checked even for a shifted key, so a
        // layout with a short `chars` maps nothing beyond its end.
        if (key.position >= to.chars.size() || key.position >= layer.size()) return std::nullopt;
        // An unshifted comma at position 44 becomes б when `to` has that letter there, but stays a
        // comma when `to` has another punctuation mark there. An unshifted digit likewise stays
        // unless `to` has a letter on its key.
        const char16_t t = layer[key.position];
        // Unshifted digits and punctuation stay as typed; Shift symbols and letter keys
        // always map.
        if (t != kNoChar && (key.shifted || isLetter(c) || isLetter(t))) return t;
        return std::nullopt;
    };
    std::u16string out;
    out.reserve(text.size());
    const runtime::CodePoints points(text);
    for (auto it = points.begin(); it != points.end(); ++it) {
        const runtime::CodePoint cp = *it;
        const std::optional<Key> key = keyOf(cp.value);
        if (key) {
            if (std::optional<char16_t> t = mapped(cp.value, *key)) {
                out.push_back(*t);
                continue;
            }
            // Between letters, the key of the target's apostrophe gives that apostrophe: it is part
            // of the word there (g`znm is п'ять on the Ukrainian layout, whose ` key gives ').
            const std::u16string& layer = key->shifted ? to.shiftChars : to.chars;
            // `mapped` has already declined this key, because an unshifted mark that gives another
            // mark stays as typed. The letter before is looked up in `out`, that is, after
            // conversion, since a source mark may have become a letter.
            if (key->position < layer.size() && isApostrophe(layer[key->position]) && !out.empty() &&
                isLetter(runtime::codePointBefore(out, out.size()).value)) {
                // Looks ahead on a copy of the iterator, so the next character is still handled by
                // its own turn of the loop.
                auto next = it;
                ++next;
                bool letterAfter = false;
                if (next != points.end()) {
                    const std::optional<Key> nextKey = keyOf((*next).value);
                    const std::optional<char16_t> nextMapped =
                        nextKey ? mapped((*next).value, *nextKey) : std::nullopt;
                    // The next character is judged by what it will become, or by itself when it
                    // will pass through unchanged.
                    letterAfter = nextMapped ? isLetter(*nextMapped) : isLetter((*next).value);
                }
                if (letterAfter) {
                    out.push_back(layer[key->position]);
                    continue;
                }
            }
            // A dead key of `to` with the letter after it: the two keys give one letter.
            if (const DeadKey* dead = dead_keys::at(to, key->position, key->shifted)) {
                auto next = it;
                ++next;
                if (next != points.end()) {
                    const std::optional<Key> nextKey = keyOf((*next).value);
                    const std::optional<char16_t> base =
                        nextKey ? mapped((*next).value, *nextKey) : std::nullopt;
                    if (const std::optional<char16_t> letter =
                            base ? dead_keys::compose(*dead, *base) : std::nullopt) {
                        out.push_back(*letter);
                        // Two source characters gave one letter. Moving `it` to the second lets
                        // the loop's increment step past it; otherwise the base letter would be
                        // written again.
                        it = next;
                        continue;
                    }
                }
            }
        } else if (const std::optional<dead_keys::Strokes> strokes = dead_keys::strokesOf(from, cp.value)) {
            // A letter composed with a dead key of `from`: the keys of both strokes on `to`.
            const std::u16string& layer = strokes->key->shift ? to.shiftChars : to.chars;
            const std::optional<Key> baseKey = keyOf(strokes->base);
            const std::optional<char16_t> base = baseKey ? mapped(strokes->base, *baseKey) : std::nullopt;
            // Both strokes must give a character on `to`. If either does not, the composed letter
            // is kept whole below, not half converted.
            if (strokes->key->position < layer.size() && layer[strokes->key->position] != kNoChar && base) {
                out.push_back(layer[strokes->key->position]);
                out.push_back(*base);
                continue;
            }
        }
        // Copies the whole code point, so a surrogate pair is not split.
        out.append(text.substr(cp.offset, cp.length));
    }
    // Jamo written one by one are joined into syllables only now, when the full sequence is known.
    if (to.script == Script::hangul) return Hangul::compose(out);
    return out;
}

// `counts` must have room for one number per layout; it is cleared here first. A character with a
// script counts for each layout that has it, so an "a" adds 1 to several Latin layouts at once. A
// character without a script, such as punctuation, counts only where it is marked distinctive,
// since shared symbols say nothing about the layout.
void KeyboardLayoutConverter::countInto(std::u16string_view text, int* counts) const {
    const std::size_t n = layouts_.size();
    std::fill(counts, counts + n, 0);
    for (const runtime::CodePoint cp : runtime::CodePoints(text)) {
        const std::optional<Script> script = vantor::scriptOfRune(cp.value);
        if (script) {
            for (std::size_t i = 0; i < n; ++i) {
                // Composed syllables are not in the jamo tables but are typed on the Korean layout.
                if (indexes_[i].contains(cp.value) ||
                    (*script == Script::hangul && layouts_[i]->script == Script::hangul))
                    ++counts[i];
            }
        } else {
            for (std::size_t i = 0; i < n; ++i)
                if (indexes_[i].entry(cp.value) & LayoutKeyIndex::kDistinctive) ++counts[i];
        }
    }
}

std::vector<int> KeyboardLayoutConverter::layoutCounts(std::u16string_view text) const {
    std::vector<int> counts(layouts_.size(), 0);
    countInto(text, counts.data());
    return counts;
}

// An index past the end answers false.
bool KeyboardLayoutConverter::isDistinctiveShiftSymbol(std::size_t layoutIndex, char32_t c) const {
    return layoutIndex < indexes_.size() && (indexes_[layoutIndex].entry(c) & LayoutKeyIndex::kDistinctive);
}

// A conversion of mixed text is returned at once, without asking `accept`. With fewer than two
// layouts there is nothing to convert between.
std::optional<KeyboardLayoutConversion> KeyboardLayoutConverter::autoConvert(std::u16string_view text,
                                                                             const Accept& accept) const {
    const std::size_t n = layouts_.size();
    if (text.empty() || n < 2) return std::nullopt;
    Counts storage(n);
    int* counts = storage.data();
    countInto(text, counts);

    if (auto mixed = invertMixed(text, counts)) return mixed;

    // The strict comparison leaves ties to the earlier layout: counts {3, 5, 5} give source 1.
    std::size_t source = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (counts[i] > counts[source]) source = i;
    // No layout claims a single character, as with plain digits, so there is no ground for a
    // guess.
    if (counts[source] == 0) return std::nullopt;

    std::array<std::size_t, kInlineLayouts> inlineOrder{};
    std::vector<std::size_t> heapOrder(n > kInlineLayouts ? n : 0);
    std::size_t* order = heapOrder.empty() ? inlineOrder.data() : heapOrder.data();
    std::size_t candidates = 0;
    // Layouts of the source's own script are left out as targets, so a text is not turned from one
    // Latin layout into another.
    for (std::size_t i = 0; i < n; ++i)
        if (layouts_[i]->script != layouts_[source]->script) order[candidates++] = i;
    // Candidates often tie at 0, and the stable sort then keeps the list order. One whose
    // distinctive symbols appear in the text moves ahead.
    std::stable_sort(order, order + candidates,
                     [counts](std::size_t a, std::size_t b) { return counts[a] > counts[b]; });

    std::optional<KeyboardLayoutConversion> first;
    for (std::size_t k = 0; k < candidates; ++k) {
        const std::size_t target = order[k];
        std::u16string converted = convertWith(text, *layouts_[source], indexes_[source], *layouts_[target]);
        if (converted == text) continue;
        KeyboardLayoutConversion conversion{std::move(converted), layouts_[source], layouts_[target]};
        // Calling an empty std::function throws, hence the test before the call.
        if (accept && accept(conversion)) return conversion;
        // Remembers the best ranked change as the answer in case `accept` approves none.
        if (!first) first = std::move(conversion);
    }
    return first;
}

std::optional<KeyboardLayoutConversion> KeyboardLayoutConverter::invertMixed(std::u16string_view text) const {
    if (layouts_.empty()) return std::nullopt;
    Counts storage(layouts_.size());
    countInto(text, storage.data());
    return invertMixed(text, storage.data());
}

// Splits the text into runs of Latin and of the other script and converts each to the opposite
// layout. On English and Russian layouts "ghbdtn руддщ" becomes "привет hello". `counts` must come
// from `countInto` on the same text, as it picks the layout within each script.
std::optional<KeyboardLayoutConversion> KeyboardLayoutConverter::invertMixed(std::u16string_view text,
                                                                             const int* counts) const {
    bool hasLatin = false;
    std::optional<Script> other;
    for (const runtime::CodePoint cp : runtime::CodePoints(text)) {
        const std::optional<Script> script = vantor::scriptOfRune(cp.value);
        if (!script) continue;
        if (*script == Script::latin) {
            hasLatin = true;
        } else if (!other) {
            other = script;
        } else if (*other != *script) {
            return std::nullopt;  // two non-Latin scripts: not a simple slip of the layout key
        }
    }
    if (!hasLatin || !other) return std::nullopt;

    const int latin = bestOfScript(layouts_, counts, Script::latin);
    const int foreign = bestOfScript(layouts_, counts, *other);
    // The text has both scripts, but the set may lack a layout for one of them.
    if (latin < 0 || foreign < 0) return std::nullopt;

    struct Segment {
        bool latin;
        std::u16string text;
    };
    std::vector<Segment> segments;
    // Characters without a script wait until their neighbours are known: `leading` holds those
    // before the first letter, `pending` those since the last one.
    std::u16string leading;
    std::u16string pending;
    for (const runtime::CodePoint cp : runtime::CodePoints(text)) {
        const std::u16string_view unit = text.substr(cp.offset, cp.length);
        const std::optional<Script> script = vantor::scriptOfRune(cp.value);
        if (!script) {
            (segments.empty() ? leading : pending).append(unit);
            continue;
        }
        const bool isLatin = *script == Script::latin;
        if (segments.empty()) {
            segments.push_back({isLatin, std::move(leading)});
            segments.back().text.append(unit);
        } else if (segments.back().latin == isLatin) {
            // The same script goes on, so the characters in between belong to this segment and go
            // in before the new letter to keep the order.
            segments.back().text.append(pending).append(unit);
            pending.clear();
        } else {
            // The script changes, so the waiting characters are divided: what the ending segment's
            // layout can type stays with it, and the rest opens the new segment. Each part is then
            // converted from the layout it is credited to.
            const LayoutKeyIndex& current = indexes_[segments.back().latin ? latin : foreign];
            const std::size_t cut = pendingCut(pending, current);
            segments.back().text.append(pending, 0, cut);
            segments.push_back({isLatin, pending.substr(cut)});
            segments.back().text.append(unit);
            pending.clear();
        }
    }
    // Characters after the last letter go to the last segment.
    if (!segments.empty()) segments.back().text.append(pending);

    const KeyboardLayout& latinLayout = *layouts_[latin];
    const KeyboardLayout& foreignLayout = *layouts_[foreign];
    std::u16string joined;
    joined.reserve(text.size());
    // The direction is that of the last segment the keys change: one whose letters no key of its
    // layout gives (an Armenian letter the Apple table lacks) was not typed there and stays.
    bool lastLatin = segments.back().latin;
    bool changedAny = false;
    for (const Segment& segment : segments) {
        std::u16string converted =
            segment.latin ? convertWith(segment.text, latinLayout, indexes_[latin], foreignLayout)
                          : convertWith(segment.text, foreignLayout, indexes_[foreign], latinLayout);
        if (converted != segment.text) {
            lastLatin = segment.latin;
            changedAny = true;
        }
        joined += converted;
    }
    // If no segment changed, the result would equal the input and is not reported as a conversion.
    if (!changedAny) return std::nullopt;
    // In "ghbdtn руддщ" the last changed segment is Cyrillic, so `from` is the foreign layout and
    // `to` the Latin one, although the first word went the other way.
    return KeyboardLayoutConversion{std::move(joined), lastLatin ? layouts_[latin] : layouts_[foreign],
                                    lastLatin ? layouts_[foreign] : layouts_[latin]};
}

// The longest beginning of `pending` that still belongs to the segment before it: whitespace
// and characters of that segment's layout.
std::size_t KeyboardLayoutConverter::pendingCut(std::u16string_view pending,
                                                const LayoutKeyIndex& index) const {
    // With `, №` pending and a layout that has the comma but not №, the comma and the space stay
    // and the cut is 2. The offset is the start of a code point, so cutting there keeps surrogate
    // pairs whole.
    for (const runtime::CodePoint cp : runtime::CodePoints(pending)) {
        if (!runtime::isUnicodeWhiteSpace(cp.value) && !index.contains(cp.value)) return cp.offset;
    }
    return pending.size();
}

}  // namespace vantor
