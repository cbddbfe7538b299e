#include "host/x11/xkb_keymap.h"

#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>

#include "keyboard_layout_kit/dead_key_reader.h"
#include "keyboard_layout_kit/script.h"
#include "runtime/utf.h"

namespace vantor::x11 {

namespace {

constexpr int kEvdevOffset = 8;

// The 47 positions in US order: ` 1..0 - = q..p [ ] \ a..l ; ' z..m , . /
constexpr std::array<int, kKeyPositions> kPositionEvdev = {
    41, 2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
    27, 43, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53};

std::array<int, kKeyPositions> positionKeycodeTable() {
    std::array<int, kKeyPositions> codes{};
    for (std::size_t i = 0; i < kKeyPositions; ++i) codes[i] = kPositionEvdev[i] + kEvdevOffset;
    return codes;
}

struct StateDeleter {
    void operator()(xkb_state* s) const { xkb_state_unref(s); }
};
using State = std::unique_ptr<xkb_state, StateDeleter>;

State stateFor(xkb_keymap* keymap, std::size_t group, bool shift, bool capsLock) {
    State state(xkb_state_new(keymap));
    if (!state) return state;
    const xkb_mod_index_t shiftIndex = xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_SHIFT);
    const xkb_mod_index_t capsIndex = xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_CAPS);
    xkb_mod_mask_t depressed = 0;
    xkb_mod_mask_t locked = 0;
    if (shift && shiftIndex != XKB_MOD_INVALID) depressed |= 1u << shiftIndex;
    if (capsLock && capsIndex != XKB_MOD_INVALID) locked |= 1u << capsIndex;
    xkb_state_update_mask(state.get(), depressed, 0, locked, 0, 0, static_cast<xkb_layout_index_t>(group));
    return state;
}

// The keysyms dead_grave to dead_greek: keys that wait for the next one.
bool isDeadKeysym(xkb_keysym_t sym) {
    return sym >= 0xfe50 && sym <= 0xfe8c;
}

struct ContextDeleter {
    void operator()(xkb_context* c) const { xkb_context_unref(c); }
};
struct ComposeStateDeleter {
    void operator()(xkb_compose_state* s) const { xkb_compose_state_unref(s); }
};

// The one character the compose table makes of two keysyms, if it makes one.
std::optional<char16_t> composeTwo(xkb_compose_state* compose, xkb_keysym_t dead, xkb_keysym_t base) {
    xkb_compose_state_reset(compose);
    xkb_compose_state_feed(compose, dead);
    xkb_compose_state_feed(compose, base);
    if (xkb_compose_state_get_status(compose) != XKB_COMPOSE_COMPOSED) return std::nullopt;
    char utf8[16];
    const int length = xkb_compose_state_get_utf8(compose, utf8, sizeof utf8);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof utf8) return std::nullopt;
    const std::optional<std::u16string> text = runtime::utf8ToUtf16(std::string_view(utf8, length));
    if (!text || text->size() != 1 || (*text)[0] == kNoChar) return std::nullopt;
    return (*text)[0];
}

}  // namespace

XkbKeymap::XkbKeymap(xkb_keymap* keymap) : keymap_(keymap) {
    const std::size_t groups = xkb_keymap_num_layouts(keymap_);
    for (std::size_t g = 0; g < groups; ++g) {
        for (const bool shift : {false, true}) {
            Layer layer{};
            State state = stateFor(keymap_, g, shift, false);
            for (int code = kMinKeycode; code <= kMaxKeycode && state; ++code)
                layer[static_cast<std::size_t>(code)] = xkb_state_key_get_utf32(state.get(), code);
            (shift ? shifted_ : plain_).push_back(layer);
        }
    }
}

XkbKeymap::~XkbKeymap() {
    xkb_keymap_unref(keymap_);
}

std::unique_ptr<XkbKeymap> XkbKeymap::fromLayoutNames(std::string_view layouts) {
    // "us(intl),ru" → layout "us,ru", variant "intl,"
    std::string layoutList;
    std::string variantList;
    std::size_t start = 0;
    while (start <= layouts.size()) {
        std::size_t end = layouts.find(',', start);
        if (end == std::string_view::npos) end = layouts.size();
        std::string_view item = layouts.substr(start, end - start);
        std::string_view variant;
        if (const std::size_t open = item.find('('); open != std::string_view::npos && item.ends_with(')')) {
            variant = item.substr(open + 1, item.size() - open - 2);
            item = item.substr(0, open);
        }
        if (item.empty()) return nullptr;
        if (start != 0) {
            layoutList += ',';
            variantList += ',';
        }
        layoutList += item;
        variantList += variant;
        start = end + 1;
    }
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    if (!context) return nullptr;
    xkb_context_set_log_level(context, XKB_LOG_LEVEL_CRITICAL);
    xkb_rule_names names{};
    names.rules = "evdev";
    names.model = "pc105";
    names.layout = layoutList.c_str();
    names.variant = variantList.c_str();
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    xkb_context_unref(context);
    if (!keymap) return nullptr;
    return std::make_unique<XkbKeymap>(keymap);
}

std::string XkbKeymap::groupName(std::size_t group) const {
    const char* name = xkb_keymap_layout_get_name(keymap_, static_cast<xkb_layout_index_t>(group));
    return name ? name : "";
}

std::u16string XkbKeymap::charsOf(int keycode, std::size_t group, bool shift, bool capsLock) const {
    if (group >= groupCount() || keycode < kMinKeycode || keycode > kMaxKeycode) return {};
    State state = stateFor(keymap_, group, shift, capsLock);
    if (!state) return {};
    const char32_t cp = xkb_state_key_get_utf32(state.get(), static_cast<xkb_keycode_t>(keycode));
    std::u16string text;
    if (cp != 0) runtime::appendCodePoint(text, cp);
    return text;
}

std::u16string XkbKeymap::chars(std::size_t group, bool shift) const {
    std::u16string out(kKeyPositions, kNoChar);
    if (group >= groupCount()) return out;
    const Layer& layer = shift ? shifted_[group] : plain_[group];
    for (std::size_t i = 0; i < kKeyPositions; ++i) {
        const char32_t cp = layer[static_cast<std::size_t>(positionKeycodes()[i])];
        if (cp <= 0xFFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) out[i] = static_cast<char16_t>(cp);
    }
    return out;
}

std::optional<XkbStroke> XkbKeymap::keyFor(char32_t codePoint, std::size_t group) const {
    if (group >= groupCount() || codePoint == 0) return std::nullopt;
    // The character keys first, so a character that is also on the keypad is typed as a user
    // would type it.
    for (const bool shift : {false, true})
        for (const int code : positionKeycodes())
            if ((shift ? shifted_ : plain_)[group][static_cast<std::size_t>(code)] == codePoint)
                return XkbStroke{code, shift};
    for (const bool shift : {false, true})
        for (int code = kMinKeycode; code <= kMaxKeycode; ++code)
            if ((shift ? shifted_ : plain_)[group][static_cast<std::size_t>(code)] == codePoint)
                return XkbStroke{code, shift};
    return std::nullopt;
}

std::vector<int> XkbKeymap::spareKeycodes(std::size_t count) const {
    std::vector<int> codes;
    // From the top: the highest codes are the ones no PC keyboard sends.
    for (int code = kMaxKeycode; code >= kMinKeycode && codes.size() < count; --code) {
        bool empty = true;
        for (std::size_t g = 0; g < groupCount() && empty; ++g) {
            const xkb_keysym_t* syms = nullptr;
            for (xkb_level_index_t level = 0; level < 2 && empty; ++level)
                empty =
                    xkb_keymap_key_get_syms_by_level(keymap_, static_cast<xkb_keycode_t>(code),
                                                     static_cast<xkb_layout_index_t>(g), level, &syms) == 0;
        }
        if (empty) codes.push_back(code);
    }
    return codes;
}

const std::array<int, kKeyPositions>& XkbKeymap::positionKeycodes() {
    static const std::array<int, kKeyPositions> codes = positionKeycodeTable();
    return codes;
}

std::string XkbKeymap::userComposeLocale() {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return "C";
}

void XkbKeymap::ComposeTableDeleter::operator()(xkb_compose_table* table) const {
    xkb_compose_table_unref(table);
}

xkb_compose_table* XkbKeymap::composeTable(const std::string& locale) const {
    if (compose_ && composeLocale_ == locale) return compose_.get();
    compose_.reset();
    composeLocale_ = locale;
    const std::unique_ptr<xkb_context, ContextDeleter> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    if (!context) return nullptr;
    xkb_context_set_log_level(context.get(), XKB_LOG_LEVEL_CRITICAL);
    compose_.reset(
        xkb_compose_table_new_from_locale(context.get(), locale.c_str(), XKB_COMPOSE_COMPILE_NO_FLAGS));
    return compose_.get();
}

std::vector<DeadKey> XkbKeymap::deadKeys(std::size_t group, const std::string& locale) const {
    std::vector<DeadKey> keys;
    if (group >= groupCount()) return keys;
    const std::lock_guard lock(composeMutex_);
    xkb_compose_table* const table = composeTable(locale);
    if (!table) return keys;
    const std::unique_ptr<xkb_compose_state, ComposeStateDeleter> compose(
        xkb_compose_state_new(table, XKB_COMPOSE_STATE_NO_FLAGS));
    if (!compose) return keys;
    const State states[2] = {stateFor(keymap_, group, false, false), stateFor(keymap_, group, true, false)};
    if (!states[0] || !states[1]) return keys;
    auto symAt = [&](KeyPlace place) {
        return xkb_state_key_get_one_sym(states[place.shift].get(),
                                         static_cast<xkb_keycode_t>(positionKeycodes()[place.position]));
    };
    std::vector<KeyPlace> dead;
    for (const bool shift : {false, true})
        for (std::size_t position = 0; position < kKeyPositions; ++position)
            if (isDeadKeysym(symAt({position, shift}))) dead.push_back({position, shift});
    keys = readDeadKeys(chars(group, false), chars(group, true), dead, [&](KeyPlace key, KeyPlace base) {
        return composeTwo(compose.get(), symAt(key), symAt(base));
    });
    return keys;
}

}  // namespace vantor::x11
