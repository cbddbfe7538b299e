#include "keyboard_layout_kit/keyboard_input_source.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vantor {
namespace {

// Behaves like the Win32 calls: a list of HKLs, maybe a foreground window, posted requests
// recorded instead of delivered.
class FakePort : public InputSourcePort {
public:
    struct Post {
        std::uint64_t window;
        std::uint64_t layout;
        bool operator==(const Post&) const = default;
    };

    std::vector<std::uint64_t> installed;
    std::optional<std::uint64_t> foreground = 0x10010;
    bool failList = false;
    bool failPost = false;
    std::vector<Post> posts;

    std::vector<std::uint64_t> installedLayouts() override {
        if (failList) throw std::runtime_error("GetKeyboardLayoutList failed (error 5)");
        return installed;
    }
    std::optional<std::uint64_t> foregroundWindow() override { return foreground; }
    void postInputLanguageChangeRequest(std::uint64_t window, std::uint64_t layout) override {
        if (failPost) throw std::runtime_error("PostMessageW failed (error 1400)");
        posts.push_back({window, layout});
    }
};

KeyboardLayout layout(std::string id, std::string lang, Script script) {
    KeyboardLayout l;
    l.id = std::move(id);
    l.lang = std::move(lang);
    l.script = script;
    return l;
}

constexpr std::uint64_t kUs = 0x04090409;
constexpr std::uint64_t kRussian = 0x04190419;
constexpr std::uint64_t kRussianTypewriter = 0xF0330419;
constexpr std::uint64_t kGerman = 0x04070407;
constexpr std::uint64_t kKorean = 0x04120412;

struct Fixture {
    FakePort port;
    std::vector<std::string> traces;
    KeyboardInputSource source{port, [this](std::string_view line) { traces.emplace_back(line); }};
};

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

TEST(KeyboardInputSource, SelectsTheFirstInstalledLayoutOfTheLanguage) {
    const struct {
        KeyboardLayout layout;
        std::vector<std::uint64_t> installed;
        std::uint64_t chosen;
    } cases[] = {
        {layout("ru-mac", "ru", Script::cyrillic), {kUs, kRussianTypewriter, kRussian}, kRussianTypewriter},
        {layout("win-0419", "ru", Script::cyrillic), {kUs, kRussian, kRussianTypewriter}, kRussian},
        {layout("de", "de", Script::latin), {kGerman, kRussian, kUs}, kUs},  // Latin goes to English
        {layout("ko", "ko", Script::hangul), {kUs, kKorean}, kKorean},
        // Only the low 10 bits count: 0x0819 (Russian, Moldova) is Russian too.
        {layout("ru", "ru", Script::cyrillic), {kUs, 0x08190819}, 0x08190819},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.port.installed = c.installed;
        f.source.select(c.layout);
        EXPECT_EQ(f.port.posts, (std::vector<FakePort::Post>{{0x10010, c.chosen}})) << c.layout.id;
        EXPECT_TRUE(f.traces.empty()) << c.layout.id;
    }
}

TEST(KeyboardInputSource, SkipsWithATraceWhenNothingIsInstalled) {
    const struct {
        KeyboardLayout layout;
        std::vector<std::uint64_t> installed;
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
        f.source.select(c.layout);
        EXPECT_TRUE(f.port.posts.empty());
        EXPECT_EQ(f.traces, std::vector<std::string>{c.trace});
    }
}

TEST(KeyboardInputSource, NoForegroundWindowPostsNothing) {
    Fixture f;
    f.port.installed = {kRussian};
    f.port.foreground = std::nullopt;
    f.source.select(layout("ru", "ru", Script::cyrillic));
    EXPECT_TRUE(f.port.posts.empty());
    EXPECT_TRUE(f.traces.empty());
}

TEST(KeyboardInputSource, SystemFailuresEndInATrace) {
    Fixture listFails;
    listFails.port.failList = true;
    listFails.source.select(layout("ru", "ru", Script::cyrillic));
    EXPECT_EQ(listFails.traces,
              std::vector<std::string>{
                  "[KeyboardInputSource] windows select failed: GetKeyboardLayoutList failed (error 5)"});

    Fixture postFails;
    postFails.port.installed = {kRussian};
    postFails.port.failPost = true;
    postFails.source.select(layout("ru", "ru", Script::cyrillic));
    EXPECT_TRUE(postFails.port.posts.empty());
    EXPECT_EQ(postFails.traces,
              std::vector<std::string>{
                  "[KeyboardInputSource] windows select failed: PostMessageW failed (error 1400)"});
}

TEST(KeyboardInputSource, EnabledLanguagesAreEmptyOnWindows) {
    Fixture f;
    EXPECT_TRUE(f.source.enabledLanguages().empty());
}

}  // namespace
}  // namespace vantor
