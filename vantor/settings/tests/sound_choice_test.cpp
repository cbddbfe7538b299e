/*
 * Checks how a key sound choice is stored as text and how sounds are shared out among keyboard
 * layouts. SoundChoice::decode and encode convert between text and a choice.
 * KeySoundAssignment::effective works out what each listed layout plays, filling the gaps with
 * built-in sounds, and choose records a new pick and silences other listed layouts that played the
 * same sound. Sounds given out automatically count in choose as well, not only stored ones.
 */
#include "vantor/settings/sound_choice.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "runtime/utf.h"
#include "vantor/settings/key_sound_assignment.h"

namespace vantor {
namespace {

using runtime::u16;

TEST(SoundChoice, EncodingAndReading) {
    struct Case {
        std::u16string text;
        SoundChoice choice;
        std::u16string reencoded;
    };
    // Prefixes are matched exactly, so None with a capital is a path, and only the prefix's own
    // colon separates, so a:b.wav stays whole. Unprefixed paths gain file: when written back, so
    // the text may change once, but it still reads as the same choice.
    const Case cases[] = {
        {u"none", SoundChoice::none(), u"none"},
        {u"builtin:tock", SoundChoice::builtin(u"tock"), u"builtin:tock"},
        {u"file:C:\\sounds\\a:b.wav", SoundChoice::file(u"C:\\sounds\\a:b.wav"), u"file:C:\\sounds\\a:b.wav"},
        {u"builtin:", SoundChoice::builtin(u""), u"builtin:"},
        // Any other text is a file path, as an earlier version stored it.
        {u"/home/u/click.wav", SoundChoice::file(u"/home/u/click.wav"), u"file:/home/u/click.wav"},
        {u"None", SoundChoice::file(u"None"), u"file:None"},
        {u"", SoundChoice::file(u""), u"file:"},
    };
    for (const Case& c : cases) {
        const SoundChoice read = SoundChoice::decode(c.text);
        EXPECT_EQ(read, c.choice) << runtime::utf16ToUtf8(c.text);
        EXPECT_EQ(read.encode(), c.reencoded);
    }
    EXPECT_EQ(SoundChoice(), SoundChoice::none());
    // The kind is part of equality: the same text as a built-in sound and as a file makes two
    // different choices.
    EXPECT_NE(SoundChoice::builtin(u"tick"), SoundChoice::file(u"tick"));
    const std::unordered_set<SoundChoice> set{SoundChoice::builtin(u"tick"), SoundChoice::file(u"tick"),
                                              SoundChoice::builtin(u"tick")};
    // The repeated built-in tick is merged with the first, which needs the hash to agree with
    // equality.
    EXPECT_EQ(set.size(), 2u);
}

TEST(SoundChoice, BuiltinTitles) {
    EXPECT_EQ(builtinSoundTitle("clear_click"), "Clear click");
    EXPECT_EQ(builtinSoundTitle("lid_click"), "Lid click");
    // An id without a title is shown as it is.
    EXPECT_EQ(builtinSoundTitle("unknown_id"), "unknown_id");
}

SoundChoice builtin(const char* id) {
    return SoundChoice::builtin(u16(id));
}

TEST(KeySoundAssignment, LayoutsWithoutAChoiceGetTheFirstFreeBuiltinSound) {
    struct Case {
        const char* name;
        SoundChoiceMap stored;
        std::vector<std::string> layouts;
        SoundChoiceMap expected;
    };
    // Free sounds are handed out in a fixed order that starts with tick, tock, claves. Stored
    // choices of all listed layouts are set aside first: with uk holding tick, en gets tock and ru
    // gets claves, although uk comes last. The result covers only the listed layouts, so de is
    // absent from it. In the last case f takes lid_click, the only sound left, and g gets none.
    const Case cases[] = {
        {"nothing stored",
         {},
         {"en", "ru", "uk"},
         {{"en", builtin("tick")}, {"ru", builtin("tock")}, {"uk", builtin("claves")}}},
        {"a stored sound is taken, even by a later layout",
         {{"uk", builtin("tick")}},
         {"en", "ru", "uk"},
         {{"en", builtin("tock")}, {"ru", builtin("claves")}, {"uk", builtin("tick")}}},
        {"a stored none stays silent and takes nothing",
         {{"en", SoundChoice::none()}},
         {"en", "ru"},
         {{"en", SoundChoice::none()}, {"ru", builtin("tick")}}},
        {"choices of layouts not listed do not count",
         {{"de", builtin("tick")}},
         {"en"},
         {{"en", builtin("tick")}}},
        {"a file sound takes no built-in one",
         {{"en", SoundChoice::file(u"/a.wav")}},
         {"en", "ru"},
         {{"en", SoundChoice::file(u"/a.wav")}, {"ru", builtin("tick")}}},
        {"all six taken",
         {{"a", builtin("tick")},
          {"b", builtin("tock")},
          {"c", builtin("claves")},
          {"d", builtin("clear_click")},
          {"e", builtin("bright_click")}},
         {"a", "b", "c", "d", "e", "f", "g"},
         {{"a", builtin("tick")},
          {"b", builtin("tock")},
          {"c", builtin("claves")},
          {"d", builtin("clear_click")},
          {"e", builtin("bright_click")},
          {"f", builtin("lid_click")},
          {"g", SoundChoice::none()}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeySoundAssignment::effective(c.stored, c.layouts), c.expected) << c.name;
    }
}

TEST(KeySoundAssignment, ChoosingASoundSilencesTheLayoutsThatPlayedIt) {
    const std::vector<std::string> layouts{"en", "ru", "uk"};
    // "tock" was ru's automatic sound: ru is silenced, and that is stored.
    const SoundChoiceChange change = KeySoundAssignment::choose({}, "en", builtin("tock"), layouts);
    // With nothing stored, en plays tick, ru tock and uk claves, so giving tock to en clashes with
    // ru alone.
    EXPECT_EQ(change.silenced, std::vector<std::string>{"ru"});
    // uk is not written into the stored choices, so its sound is still worked out on each call to
    // effective.
    EXPECT_EQ(change.choices, (SoundChoiceMap{{"en", builtin("tock")}, {"ru", SoundChoice::none()}}));

    // A stored duplicate is silenced too; the layout itself and unlisted layouts are not.
    const SoundChoiceMap stored{{"ru", SoundChoice::file(u"/x.wav")},
                                {"uk", SoundChoice::file(u"/x.wav")},
                                {"de", SoundChoice::file(u"/x.wav")}};
    const SoundChoiceChange second =
        KeySoundAssignment::choose(stored, "ru", SoundChoice::file(u"/x.wav"), layouts);
    // ru picks the sound it already has, and uk is still silenced for sharing it. en has no stored
    // choice and plays a built-in sound, so it does not clash.
    EXPECT_EQ(second.silenced, std::vector<std::string>{"uk"});
    // de is not among the layouts passed in, so its stored choice is carried over unchanged
    // instead of being silenced or dropped.
    EXPECT_EQ(second.choices.at("de"), SoundChoice::file(u"/x.wav"));

    // Choosing no sound silences nobody.
    const SoundChoiceChange none = KeySoundAssignment::choose(stored, "ru", SoundChoice::none(), layouts);
    EXPECT_TRUE(none.silenced.empty());
    EXPECT_EQ(none.choices.at("ru"), SoundChoice::none());
    // ru gives up the shared file, and uk keeps it because none is not treated as a sound that two
    // layouts could share.
    EXPECT_EQ(none.choices.at("uk"), SoundChoice::file(u"/x.wav"));
}

}  // namespace
}  // namespace vantor
