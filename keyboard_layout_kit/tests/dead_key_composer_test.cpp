// A dead key and the keys after it, as the window receives them.
#include "keyboard_layout_kit/dead_key_composer.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantor {
namespace {

// The Greek tonos: α ε Α become ά έ Ά.
const DeadKey kTonos{26, false, u"αεΑ", u"άέΆ"};

TEST(DeadKeyComposer, TheKeyAfterADeadKeyGivesWhatTheTwoMake) {
    const struct {
        const char* name;
        std::vector<std::pair<const DeadKey*, std::u16string>> keys;  // a dead key, or a key's chars
        std::u16string received;
    } cases[] = {
        {"a letter it composes", {{&kTonos, u""}, {nullptr, u"α"}, {nullptr, u"β"}}, u"άβ"},
        {"Shift between them gives nothing and waits",
         {{&kTonos, u""}, {nullptr, u""}, {nullptr, u"Α"}},
         u"Ά"},
        {"a letter it does not compose comes as it is",
         {{&kTonos, u""}, {nullptr, u"β"}, {nullptr, u"α"}},
         u"βα"},
        {"the second of two dead keys waits", {{&kTonos, u""}, {&kTonos, u""}, {nullptr, u"ε"}}, u"έ"},
        {"a key of two characters is not composed", {{&kTonos, u""}, {nullptr, u"αα"}}, u"αα"},
        {"keys without a dead key pass", {{nullptr, u"α"}, {nullptr, u"ε"}}, u"αε"},
    };
    for (const auto& c : cases) {
        DeadKeyComposer composer;
        std::u16string received;
        for (const auto& [dead, chars] : c.keys) received += composer.next(dead, chars);
        EXPECT_EQ(received, c.received) << c.name;
        EXPECT_FALSE(composer.waiting()) << c.name;
    }
}

TEST(DeadKeyComposer, ResetDropsAWaitingDeadKey) {
    DeadKeyComposer composer;
    EXPECT_EQ(composer.next(&kTonos, u""), u"");
    EXPECT_TRUE(composer.waiting());
    composer.reset();
    EXPECT_EQ(composer.next(nullptr, u"α"), u"α");
}

}  // namespace
}  // namespace vantor
