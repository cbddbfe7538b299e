/*
 * Exercises the source that switches the Windows keyboard layout to suit a chosen KeyboardLayout.
 * The source derives a primary language id from the layout's language and script, asks its port
 * for the installed layouts, activates the first one of that language and answers whether the
 * switch took. Failures come back as false with one trace line. Here a fake port stands in for the
 * host, and its answers must be set before select is called, since the helper runs the whole
 * coroutine before it returns.
 */
#include "keyboard_layout_kit/keyboard_input_source.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/manual_loop.h"
#include "runtime/spawn.h"

namespace vantor {
namespace {

// Behaves like the host: a list of installed layouts, and switches that take effect unless
// told otherwise; every switch asked for is recorded.
class FakePort : public InputSourcePort {
public:
    // Order matters: the source takes the first entry whose language fits.
    std::vector<InputSourceEntry> installed;
    bool failList = false;
    bool switchTakes = true;
    std::vector<std::string> activated;

    runtime::Task<std::vector<InputSourceEntry>> installedLayouts() override {
        // The throw is inside a coroutine body, so it travels through the task's promise rather
        // than straight out of the call.
        if (failList) throw std::runtime_error("listKeyboardLayouts failed: no host");
        co_return installed;
    }
    runtime::Task<bool> activate(std::string id) override {
        // Recorded before the answer is given, so a refused switch is listed too.
        activated.push_back(id);
        co_return switchTakes;
    }
};

KeyboardLayout layout(std::string id, std::string lang, Script script) {
    KeyboardLayout l;
    l.id = std::move(id);
    l.lang = std::move(lang);
    l.script = script;
    return l;
}

// Each entry pairs the layout's id text with its language identifier, whose value is also the last
// four hex digits of the text. The two 0x0419 entries are different layouts of one language, which
// makes the choice between them depend on list order.
const InputSourceEntry kUs{"04090409", 0x0409};
const InputSourceEntry kRussian{"04190419", 0x0419};
const InputSourceEntry kRussianTypewriter{"F0330419", 0x0419};
const InputSourceEntry kGerman{"04070407", 0x0407};
const InputSourceEntry kKorean{"04120412", 0x0412};
const InputSourceEntry kRussianMoldova{"08190819", 0x0819};

struct Fixture {
    FakePort port;
    std::vector<std::string> traces;
    // Declared last because it is built from port and its trace callback writes to traces; both
    // must exist first and be destroyed later. The callback captures this, so a copied Fixture
    // would still trace into the original.
    KeyboardInputSource source{port, [this](std::string_view line) { traces.emplace_back(line); }};

    // Runs the switch to its end and gives its answer.
    bool select(KeyboardLayout layout) {
        runtime::ManualLoop loop;
        std::optional<bool> answer;
        // The lambda captures nothing and gets everything as parameters, because parameters are
        // kept in the coroutine frame while captures would die with the temporary lambda. The two
        // references stay valid since the loop is drained before this function returns.
        runtime::spawn(loop,
                       [](KeyboardInputSource& source, KeyboardLayout l,
                          std::optional<bool>& out) -> runtime::Task<void> {
                           out = co_await source.select(std::move(l));
                       }(source, std::move(layout), answer));
        loop.runUntilIdle();
        // Throws if the coroutine never finished, so a stuck switch is not mistaken for a refused
        // one.
        return answer.value();
    }
};

// A known language decides over its script: "fa" gives 0x29, while "ur", also in Arabic script but
// outside the table, gets that script's default 0x01.
TEST(KeyboardInputSource, LanguageIdentifierByLanguageThenScript) {
    const struct {
        std::string lang;
        Script script;
        std::uint16_t id;
    } cases[] = {
        {"en", Script::latin, 0x09},
        {"ru", Script::cyrillic, 0x19},
        {"uk", Script::cyrillic, 0x22},
        {"be", Script::cyrillic, 0x23},
        {"kk", Script::cyrillic, 0x3F},
        {"he", Script::hebrew, 0x0D},
        {"el", Script::greek, 0x08},
        {"th", Script::thai, 0x1E},
        {"hy", Script::armenian, 0x2B},
        {"ka", Script::georgian, 0x37},
        {"ar", Script::arabic, 0x01},
        {"fa", Script::arabic, 0x29},
        {"ko", Script::hangul, 0x12},
        // Languages outside the table go by script.
        {"de", Script::latin, 0x09},
        {"sr", Script::cyrillic, 0x19},
        {"yi", Script::hebrew, 0x0D},
        {"", Script::greek, 0x08},
        {"lo", Script::thai, 0x1E},
        {"xx", Script::armenian, 0x2B},
        {"xx", Script::georgian, 0x37},
        {"ur", Script::arabic, 0x01},
        {"xx", Script::hangul, 0x12},
        {"EN", Script::cyrillic, 0x19},  // compared exactly
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyboardInputSource::primaryLanguageId(layout("x", c.lang, c.script)), c.id) << c.lang;
}

// The two Russian rows with two Russian layouts differ in list order, and the earlier entry wins
// each time. For the Moldova row, 0x0819 & 0x3FF is 0x019, the same as for 0x0419.
TEST(KeyboardInputSource, SelectsTheFirstInstalledLayoutOfTheLanguage) {
    const struct {
        KeyboardLayout layout;
        std::vector<InputSourceEntry> installed;
        std::string chosen;
    } cases[] = {
        {layout("ru-mac", "ru", Script::cyrillic), {kUs, kRussianTypewriter, kRussian}, "F0330419"},
        {layout("win-0419", "ru", Script::cyrillic), {kUs, kRussian, kRussianTypewriter}, "04190419"},
        {layout("de", "de", Script::latin), {kGerman, kRussian, kUs}, "04090409"},  // Latin goes to English
        {layout("ko", "ko", Script::hangul), {kUs, kKorean}, "04120412"},
        // Only the low 10 bits count: 0x0819 (Russian, Moldova) is Russian too.
        {layout("ru", "ru", Script::cyrillic), {kUs, kRussianMoldova}, "08190819"},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.port.installed = c.installed;
        EXPECT_TRUE(f.select(c.layout)) << c.layout.id;
        // Comparing the whole list also proves that exactly one switch was asked for.
        EXPECT_EQ(f.port.activated, std::vector<std::string>{c.chosen}) << c.layout.id;
        EXPECT_TRUE(f.traces.empty()) << c.layout.id;
    }
}

// A shared script is not enough: Ukrainian, 0x22, does not settle for the installed Russian
// layout, 0x19. The trace prints the id in lowercase hex without padding, so 0x09 appears as 0x9.
TEST(KeyboardInputSource, SkipsWithATraceWhenNothingIsInstalled) {
    const struct {
        KeyboardLayout layout;
        std::vector<InputSourceEntry> installed;
        std::string trace;
    } cases[] = {
        {layout("uk", "uk", Script::cyrillic),
         {kUs, kRussian},
         "[KeyboardInputSource] no installed layout for lang=0x22 - skip switch"},
        {layout("en", "en", Script::latin),
         {kRussian},
         "[KeyboardInputSource] no installed layout for lang=0x9 - skip switch"},
        {layout("kk", "kk", Script::cyrillic),
         {},
         "[KeyboardInputSource] no installed layout for lang=0x3f - skip switch"},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.port.installed = c.installed;
        EXPECT_FALSE(f.select(c.layout));
        EXPECT_TRUE(f.port.activated.empty());
        EXPECT_EQ(f.traces, std::vector<std::string>{c.trace});
    }
}

// A refused switch and a throwing port both end in false, but their traces differ: the first names
// the language id, the second carries the exception's message. The exception must not reach
// whoever awaits select.
TEST(KeyboardInputSource, ASwitchThatDoesNotTakeOrAFailingHostIsReportedAsFailure) {
    Fixture ignored;
    ignored.port.installed = {kRussian};
    ignored.port.switchTakes = false;
    EXPECT_FALSE(ignored.select(layout("ru", "ru", Script::cyrillic)));
    EXPECT_EQ(ignored.traces,
              std::vector<std::string>{"[KeyboardInputSource] switch to lang=0x19 not confirmed"});

    Fixture listFails;
    listFails.port.failList = true;
    EXPECT_FALSE(listFails.select(layout("ru", "ru", Script::cyrillic)));
    EXPECT_EQ(
        listFails.traces,
        std::vector<std::string>{"[KeyboardInputSource] select failed: listKeyboardLayouts failed: no host"});
}

TEST(KeyboardInputSource, EnabledLanguagesAreEmptyOnWindows) {
    Fixture f;
    // Answers directly rather than with a task, so no loop is needed.
    EXPECT_TRUE(f.source.enabledLanguages().empty());
}

}  // namespace
}  // namespace vantor
