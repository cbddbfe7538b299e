// The X11 backend's pure parts: key tables, layout languages, XKB keymaps compiled without a
// display, the own-input record and window classification.

#include <gtest/gtest.h>

#include "host/common/host_input.h"
#include "host/x11/layout_language.h"
#include "host/x11/own_input_queue.h"
#include "host/x11/x11_desktop.h"
#include "host/x11/x11_hints.h"
#include "host/x11/x11_key_table.h"
#include "host/x11/x11_layouts.h"
#include "host/x11/x11_windows.h"
#include "host/x11/xkb_keymap.h"
#include "keyboard_layout_kit/builtin_layouts.h"
#include "keyboard_layout_kit/dead_keys.h"
#include "keyboard_layout_kit/keyboard_layout_converter.h"
#include "runtime/manual_loop.h"
#include "runtime/utf.h"

namespace vantor::x11 {
namespace {

TEST(X11KeyTableTest, KeycodesOfAPcKeyboardGiveTheirVirtualKeyAndScanCode) {
    struct Case {
        int keycode;
        KeyIdentity identity;
    };
    const Case cases[] = {
        {9, {0x1B, 0x01, false}},  {10, {'1', 0x02, false}},  {23, {0x09, 0x0F, false}},
        {24, {'Q', 0x10, false}},  {36, {0x0D, 0x1C, false}}, {37, {0xA2, 0x1D, false}},
        {47, {0xBA, 0x27, false}}, {49, {0xC0, 0x29, false}}, {50, {0xA0, 0x2A, false}},
        {62, {0xA1, 0x36, false}}, {64, {0xA4, 0x38, false}}, {65, {0x20, 0x39, false}},
        {94, {0xE2, 0x56, false}}, {104, {0x0D, 0x1C, true}}, {105, {0xA3, 0x1D, true}},
        {108, {0xA5, 0x38, true}}, {113, {0x25, 0x4B, true}}, {119, {0x2E, 0x53, true}},
        {133, {0x5B, 0x5B, true}}, {22, {0x08, 0x0E, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(X11KeyTable::identityOf(c.keycode), c.identity) << c.keycode;
        EXPECT_EQ(X11KeyTable::keycodeOf(c.identity.vk, c.identity.extended), c.keycode) << c.keycode;
    }
    EXPECT_FALSE(X11KeyTable::identityOf(8));
    EXPECT_FALSE(X11KeyTable::identityOf(255));
}

TEST(X11KeyTableTest, GenericModifiersNameTheLeftKeys) {
    EXPECT_EQ(X11KeyTable::keycodeOf(16), 50);
    EXPECT_EQ(X11KeyTable::keycodeOf(17), 37);
    EXPECT_EQ(X11KeyTable::keycodeOf(18), 64);
    // Without an extended twin the plain key is taken.
    EXPECT_EQ(X11KeyTable::keycodeOf('A', true), 38);
    EXPECT_FALSE(X11KeyTable::keycodeOf(0xFF));
}

TEST(LayoutLanguageTest, XkbLayoutNamesGiveWindowsLanguageIds) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"us", 0x0409},       {"ru", 0x0419},   {"ua", 0x0422}, {"de", 0x0407}, {"by", 0x0423},
        {"us(intl)", 0x0409}, {"ru:2", 0x0419}, {"xx", 0},      {"", 0},        {"am(phonetic)", 0x042B},
        {"ge", 0x0437},       {"th", 0x041E},   {"ir", 0x0429},
    };
    for (const auto& [name, langId] : cases) EXPECT_EQ(LayoutLanguage::windowsLangId(name), langId) << name;
}

TEST(XkbKeymapTest, CompiledUsAndRuEqualTheBuiltInLayouts) {
    const auto keymap = XkbKeymap::fromLayoutNames("us,ru");
    ASSERT_TRUE(keymap);
    ASSERT_EQ(keymap->groupCount(), 2u);
    const char* builtins[] = {"en", "ru"};
    for (std::size_t g = 0; g < 2; ++g) {
        const LayoutRef layout = BuiltinLayouts::byId(builtins[g]);
        EXPECT_EQ(runtime::utf16ToUtf8(keymap->chars(g, false)), runtime::utf16ToUtf8(layout->chars))
            << builtins[g];
        EXPECT_EQ(runtime::utf16ToUtf8(keymap->chars(g, true)), runtime::utf16ToUtf8(layout->shiftChars))
            << builtins[g];
    }
}

TEST(XkbKeymapTest, KeysOfCharactersAndCharactersOfKeys) {
    const auto keymap = XkbKeymap::fromLayoutNames("us,ru");
    ASSERT_TRUE(keymap);
    struct Case {
        char32_t cp;
        std::size_t group;
        std::optional<XkbStroke> stroke;
    };
    const Case cases[] = {
        {U'g', 0, XkbStroke{42, false}}, {U'G', 0, XkbStroke{42, true}},  {U'п', 1, XkbStroke{42, false}},
        {U'Ё', 1, XkbStroke{49, true}},  {U' ', 1, XkbStroke{65, false}}, {U'п', 0, std::nullopt},
        {U'ü', 0, std::nullopt},         {U'ü', 1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(keymap->keyFor(c.cp, c.group), c.stroke) << static_cast<int>(c.cp);
    EXPECT_EQ(keymap->charsOf(24, 1, false, false), u"й");
    EXPECT_EQ(keymap->charsOf(24, 1, false, true), u"Й");
    EXPECT_EQ(keymap->charsOf(24, 1, true, true), u"й");
    EXPECT_EQ(keymap->charsOf(10, 0, false, true), u"1");
    const std::vector<int> spare = keymap->spareKeycodes(8);
    ASSERT_EQ(spare.size(), 8u);
    for (const int code : spare) {
        EXPECT_EQ(keymap->charsOf(code, 0, false, false), u"") << code;
        EXPECT_EQ(keymap->charsOf(code, 1, true, false), u"") << code;
    }
}

// The Greek layout's accent key, as the system's compose table for a UTF-8 locale sees it:
// the same two keys and letters the built-in Greek layout has, converted the same way.
TEST(XkbKeymapTest, TheGreekAccentKeyComposesAsTheComposeTableSays) {
    const auto keymap = XkbKeymap::fromLayoutNames("us,gr");
    ASSERT_TRUE(keymap);
    EXPECT_TRUE(keymap->deadKeys(0, "en_US.UTF-8").empty());
    const std::vector<DeadKey> keys = keymap->deadKeys(1, "en_US.UTF-8");
    const DeadKey* tonos = nullptr;
    const DeadKey* dialytika = nullptr;
    for (const DeadKey& key : keys) {
        if (key.position == 35) (key.shift ? dialytika : tonos) = &key;
        ASSERT_EQ(key.bases.size(), key.composed.size());
    }
    ASSERT_TRUE(tonos && dialytika);
    EXPECT_EQ(keymap->chars(1, false)[35], kNoChar);
    for (const char16_t letter : std::u16string(u"αεηιουωΑΕΗΙΟΥΩ"))
        EXPECT_NE(tonos->bases.find(letter), std::u16string::npos) << static_cast<int>(letter);
    EXPECT_EQ(dead_keys::compose(*tonos, u'ο'), u'ό');
    EXPECT_EQ(dead_keys::compose(*dialytika, u'ι'), u'ϊ');
    EXPECT_EQ(dead_keys::compose(*tonos, u'σ'), std::nullopt);

    KeyboardLayout greek = *BuiltinLayouts::byId("el-mac");
    greek.deadKeys = keys;
    const KeyboardLayoutConverter converter({BuiltinLayouts::byId("en")});
    EXPECT_EQ(converter.convert(u"ap;o pro:i;on", *BuiltinLayouts::byId("en"), greek), u"από προϊόν");
}

TEST(XkbKeymapTest, UnknownLayoutNamesCompileToNothing) {
    EXPECT_FALSE(XkbKeymap::fromLayoutNames("us,nosuchlayout"));
    EXPECT_FALSE(XkbKeymap::fromLayoutNames("us,,ru"));
    const auto withVariant = XkbKeymap::fromLayoutNames("us(dvorak),ua");
    ASSERT_TRUE(withVariant);
    EXPECT_EQ(withVariant->chars(0, false).substr(13, 3), u"',.");
}

TEST(X11LayoutsTest, GroupNamesJoinLayoutsWithTheirVariants) {
    EXPECT_EQ(X11Layouts::groupNames("us,ru", ""), (std::vector<std::string>{"us", "ru"}));
    EXPECT_EQ(X11Layouts::groupNames("us,ru,ua", ",phonetic,"),
              (std::vector<std::string>{"us", "ru(phonetic)", "ua"}));
}

TEST(OwnInputQueueTest, MatchesTheFrontInOrderAndForgetsStaleKeys) {
    OwnInputQueue queue;
    queue.push(38, false, kOwnInputMarker, 0);
    queue.push(38, true, kOwnInputMarker, 0);
    queue.push(23, false, kReplayMarker, 0);
    // The user's key in between is not ours and leaves the record alone.
    EXPECT_EQ(queue.match(39, false, 1), 0u);
    EXPECT_EQ(queue.match(38, false, 1), kOwnInputMarker);
    EXPECT_EQ(queue.match(38, false, 1), 0u);  // a second press of the same key is the user's
    EXPECT_EQ(queue.match(38, true, 2), kOwnInputMarker);
    // Lost on the way: after the stale time the record no longer claims anything.
    EXPECT_EQ(queue.match(23, false, 2 + OwnInputQueue::kStaleMs), 0u);
    EXPECT_TRUE(queue.empty());
}

TEST(OwnInputQueueTest, ARecordThatNeverComesBackHidesNoLaterKeyAndSparesSayWhatTheyStandFor) {
    OwnInputQueue queue;
    queue.push(22, false, kOwnInputMarker, 0);
    queue.push(22, true, kOwnInputMarker, 0);  // its key comes back through a grab only
    queue.push(248, false, kReplayMarker, 0, 57);
    EXPECT_EQ(queue.match(22, false, 1), kOwnInputMarker);
    const OwnInputQueue::Match spare = queue.matchKey(248, false, 1);
    EXPECT_EQ(spare.marker, kReplayMarker);
    EXPECT_EQ(spare.standsFor, 57);
    EXPECT_TRUE(queue.empty());
}

TEST(X11WindowsTest, TerminalsAreRecognisedByTheirClass) {
    const std::pair<const char*, bool> cases[] = {
        {"XTerm", true},    {"xterm", true},           {"Gnome-terminal", true},
        {"konsole", true},  {"Alacritty", true},       {"kitty", true},
        {"firefox", false}, {"line_edit_peer", false}, {"", false},
    };
    for (const auto& [resClass, terminal] : cases)
        EXPECT_EQ(X11Windows::isTerminalClass(resClass), terminal) << resClass;
}

TEST(X11HintsTest, ScaleComesFromXftDpiElseFromTheScreensSize) {
    struct Case {
        std::optional<double> xftDpi;
        int widthPx;
        int widthMm;
        double scale;
    };
    const Case cases[] = {
        {96.0, 1280, 338, 1.0},
        {144.0, 1280, 338, 1.5},
        {192.0, 3840, 600, 2.0},
        {std::nullopt, 1440, 254, 1.5},
        {std::nullopt, 1280, 0, 1.0},
        {std::nullopt, 1280, 10, 1.0},  // a screen that says it is 1 cm wide is not believed
        {0.0, 2880, 381, 2.0},          // a zero Xft.dpi is no setting
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(X11Hints::scaleFor(c.xftDpi, c.widthPx, c.widthMm), c.scale)
            << c.widthPx << " " << c.widthMm;
}

TEST(X11DesktopWithoutServerTest, SaysSoAndEveryCallAnswersEmpty) {
    runtime::ManualLoop loop;
    // Display numbers this high never exist.
    X11Desktop desktop(loop, ":9999");
    EXPECT_FALSE(desktop.ok());
    HostBackend backend = desktop.backend();
    EXPECT_FALSE(backend.clipboard.readAll());
    EXPECT_FALSE(backend.clipboard.writeText(u"x"));
    EXPECT_TRUE(backend.layouts.installedLayouts().empty());
    EXPECT_FALSE(backend.layouts.activeLayout());
    EXPECT_FALSE(backend.windows.foregroundWindow());
    EXPECT_EQ(backend.injection.sendInput({InputKey{'A', 0x1E, false}}), 0u);
    EXPECT_FALSE(backend.keyboard.asyncKeyDown(vk::shift));
    backend.keyboard.setInterception(Interception::allTyping);
    backend.hints.showHud(u"hint");
    EXPECT_FALSE(backend.hints.canPlaySounds());
}

}  // namespace
}  // namespace vantor::x11
