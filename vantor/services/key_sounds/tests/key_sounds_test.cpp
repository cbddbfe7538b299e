// The key-sound service with the real automation client, a host-side channel that records what
// it is sent, the built-in sounds as they are compiled in, and real files in a temporary folder.

#include "vantor/services/key_sounds/key_sounds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/debug_print.h"
#include "runtime/manual_loop.h"
#include "runtime/messenger.h"
#include "runtime/method_channel.h"
#include "runtime/utf.h"
#include "test_support/temp_folder.h"
#include "vantor/services/key_sounds/embedded_sound_assets.h"

namespace vantor {
namespace {

using runtime::Value;
using Bytes = std::vector<std::uint8_t>;

const std::vector<std::string> kBuiltinIds{"tick",        "tock",         "claves",
                                           "clear_click", "bright_click", "lid_click"};

Bytes wavFile(std::size_t size) {
    Bytes bytes(size, 0);
    const std::string head("RIFF\0\0\0\0WAVE", 12);
    std::copy(head.begin(), head.end(), bytes.begin());
    return bytes;
}

class KeySoundsTest : public ::testing::Test {
protected:
    KeySoundsTest() {
        host_.setMethodCallHandler([this](runtime::MethodCall call) -> runtime::Task<Value> {
            calls.push_back(call);
            if (failing.contains(call.method))
                throw runtime::PlatformError("failed", call.method + " refused");
            if (call.method == "listKeyboardLayouts") co_return Value(hostLayouts);
            co_return Value();
        });
        previousSink_ =
            runtime::setDebugPrintSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~KeySoundsTest() override { runtime::setDebugPrintSink(previousSink_); }

    void settle() {
        for (int i = 0; i < 100 && !sounds.idle(); ++i) loop.runUntilIdle();
        loop.runUntilIdle();
    }
    // The calls so far, then forgets them.
    std::vector<runtime::MethodCall> takeCalls() { return std::exchange(calls, {}); }
    std::string file(const std::string& name, const Bytes& bytes) {
        const auto path = folder_.path() / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
    static Bytes builtin(const std::string& id) {
        return *EmbeddedSoundAssets().load("assets/sounds/" + id + ".wav");
    }
    static const Value::Map& samplesOf(const runtime::MethodCall& call) {
        return *call.arguments.find("samples")->asMap();
    }
    std::vector<std::string> layoutIds() const { return {"us", "ru"}; }

    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link{loop};
    runtime::MethodChannel host_{link.host(), "vantor/automation"};
    Automation automation{link.app()};
    AppSettings settings;
    EmbeddedSoundAssets assets;
    KeySounds sounds{loop, automation, settings, assets};
    Value::List hostLayouts{
        Value(Value::Map{{"id", Value("us")}, {"name", Value("US")}, {"langId", Value(1033)}}),
        Value(Value::Map{{"id", Value("ru")}, {"langId", Value(1049)}})};
    std::set<std::string> failing;
    std::vector<runtime::MethodCall> calls;
    std::vector<std::string> lines;

private:
    runtime::DebugPrintSink previousSink_;
    // Unique per process: a name made from an address would be the same in two processes of
    // a sanitizer build, which lay out memory alike.
    testing::TempFolder folder_;
};

TEST_F(KeySoundsTest, TheBuiltInSoundsAreShortWavClicks) {
    for (const std::string& id : kBuiltinIds) {
        SCOPED_TRACE(id);
        const Bytes bytes = builtin(id);
        EXPECT_TRUE(KeySounds::looksLikeAudio(bytes));
        EXPECT_LT(bytes.size(), 44u + 44100u * 2 / 5) << "under 200 ms of mono 16-bit audio";
    }
}

TEST_F(KeySoundsTest, FirstSwitchOnSendsEveryBuiltInAndEveryLayoutThenOnlyTheSwitch) {
    sounds.start();
    settle();
    EXPECT_TRUE(takeCalls().empty()) << "nothing is sent while sounds are off";

    settings.setSoundsEnabled(true);
    settle();
    auto sent = takeCalls();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "listKeyboardLayouts");
    EXPECT_EQ(sent[1].method, "setKeySounds");
    EXPECT_TRUE(sent[1].arguments.boolEntry("enabled"));
    const Value::Map& samples = samplesOf(sent[1]);
    std::vector<std::string> names;
    for (const auto& [name, bytes] : samples) names.push_back(name);
    std::vector<std::string> expected = kBuiltinIds;
    expected.insert(expected.end(), {"us", "ru"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    for (const std::string& id : kBuiltinIds) EXPECT_EQ(*samples.at(id).asBytes(), builtin(id)) << id;
    EXPECT_EQ(*samples.at("us").asBytes(), builtin("tick"))
        << "layouts without a choice get the first free sounds";
    EXPECT_EQ(*samples.at("ru").asBytes(), builtin("tock"));
    EXPECT_EQ(sounds.layouts()(), (std::vector<AppEntry>{{u"us", u"US"}, {u"ru", u"ru"}}));

    settings.setSoundsEnabled(false);
    settings.setSoundsEnabled(true);
    settle();
    sent = takeCalls();
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& call : sent) {
        EXPECT_EQ(call.method, "setKeySounds");
        EXPECT_FALSE(call.arguments.find("samples")) << "the host still holds current samples";
    }
    EXPECT_FALSE(sent[0].arguments.boolEntry("enabled"));
    EXPECT_TRUE(sent[1].arguments.boolEntry("enabled"));
}

TEST_F(KeySoundsTest, AChoiceChangeResendsAndALayoutWithoutSoundGetsEmptyBytes) {
    settings.setSoundsEnabled(true);
    sounds.start();
    settle();
    takeCalls();
    settings.setSoundChoice("ru", SoundChoice::none(), layoutIds());
    settle();
    const auto sent = takeCalls();
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_EQ(sent[1].method, "setKeySounds");
    EXPECT_TRUE(samplesOf(sent[1]).at("ru").asBytes()->empty());
    EXPECT_EQ(*samplesOf(sent[1]).at("us").asBytes(), builtin("tick"));
}

TEST_F(KeySoundsTest, ASoundFileIsSentAsItIsOnlyWhenItIsUsableElseTick) {
    const Bytes smallWav = wavFile(2000);
    const Bytes mp3Frame = [] {
        Bytes b(400, 0x55);
        b[0] = 0xFF;
        b[1] = 0xFB;
        return b;
    }();
    struct Case {
        const char* what;
        std::string path;
        Bytes sent;
        bool unusable;
    };
    const Case cases[] = {
        {"a small WAV file", file("small.wav", smallWav), smallWav, false},
        {"an MP3 file", file("click.mp3", mp3Frame), mp3Frame, false},
        {"a 2 MB WAV file", file("big.wav", wavFile(2 * 1024 * 1024)), builtin("tick"), true},
        {"a text file", file("notes.wav", Bytes(300, 'x')), builtin("tick"), true},
        {"a missing file", file("gone.wav", {}) + ".missing", builtin("tick"), true},
    };
    settings.setSoundsEnabled(true);
    sounds.start();
    settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        takeCalls();
        lines.clear();
        settings.setSoundChoice("ru", SoundChoice::file(runtime::utf8ToUtf16Lossy(c.path)), layoutIds());
        settle();
        const auto sent = takeCalls();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(*samplesOf(sent[1]).at("ru").asBytes(), c.sent);
        const std::vector<std::string> expected{"[KeySounds] ru \"" + c.path + "\" unusable, using builtin"};
        EXPECT_EQ(lines, c.unusable ? expected : std::vector<std::string>{});
    }
}

TEST_F(KeySoundsTest, LooksLikeAudioByLengthAndFirstBytes) {
    struct Case {
        std::size_t size;
        std::vector<std::uint8_t> head;
        bool audio;
    };
    const Case cases[] = {
        {45, {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, true},
        {44, {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, false},
        {1048576, {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, true},
        {1048577, {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, false},
        {100, {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, false},
        {100, {'I', 'D', '3'}, true},
        {100, {0xFF, 0xE0}, true},
        {100, {0xFF, 0xFB}, true},
        {100, {0xFF, 0xDF}, false},
        {100, {0x00, 0xFF}, false},
    };
    for (const Case& c : cases) {
        Bytes bytes(c.size, 0);
        std::copy(c.head.begin(), c.head.end(), bytes.begin());
        EXPECT_EQ(KeySounds::looksLikeAudio(bytes), c.audio) << c.size << " bytes, first " << int(c.head[0]);
    }
}

TEST_F(KeySoundsTest, APreviewSendsCurrentSamplesFirstAndPlaysAfterAChangeOfChoice) {
    sounds.start();
    sounds.preview("us");
    settle();
    auto sent = takeCalls();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].method, "setKeySounds");
    EXPECT_FALSE(sent[1].arguments.boolEntry("enabled")) << "sounds stay off; the samples go anyway";
    EXPECT_TRUE(sent[1].arguments.find("samples"));
    EXPECT_EQ(sent[2].method, "playKeySound");
    EXPECT_EQ(sent[2].arguments.stringEntry("name"), "us");

    sounds.preview("us");
    settle();
    sent = takeCalls();
    ASSERT_EQ(sent.size(), 1u) << "the samples are current";
    EXPECT_EQ(sent[0].method, "playKeySound");

    // Sounds on, a new choice and its preview at once: the preview waits for the new samples.
    settings.setSoundsEnabled(true);
    settings.setSoundChoice("us", SoundChoice::builtin(u"claves"), layoutIds());
    sounds.preview("us");
    settle();
    std::vector<std::string> methods;
    for (const auto& call : takeCalls()) methods.push_back(call.method);
    ASSERT_FALSE(methods.empty());
    EXPECT_EQ(methods.back(), "playKeySound");
    EXPECT_EQ(methods[methods.size() - 2], "setKeySounds");
}

TEST_F(KeySoundsTest, HostFailuresAreLoggedAndTheNextChangeTriesAgain) {
    failing = {"setKeySounds", "playKeySound"};
    settings.setSoundsEnabled(true);
    sounds.start();
    sounds.preview("ru");
    settle();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("[KeySounds] setKeySounds failed: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("[KeySounds] playKeySound failed: ", 0), 0u) << lines[1];

    lines.clear();
    failing = {"listKeyboardLayouts"};
    hostLayouts.clear();
    sounds.refreshLayouts();
    settle();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("[KeySounds] listKeyboardLayouts failed: ", 0), 0u) << lines[0];
    EXPECT_EQ(sounds.layouts()().size(), 2u) << "a failure changes nothing";

    failing.clear();
    takeCalls();
    sounds.refreshLayouts();
    settle();
    EXPECT_TRUE(sounds.layouts()().empty());
    const auto sent = takeCalls();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().method, "setKeySounds") << "a new layout list is a change of choices";
}

}  // namespace
}  // namespace vantor
