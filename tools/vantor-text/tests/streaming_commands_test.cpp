// convert and guess read their text in chunks; whatever the chunk size, the output must be what
// the engine gives for the whole text at once. Random texts mix scripts, Korean jamo that
// assemble into syllables, punctuation that belongs to one layout or another, astral characters
// and line breaks, and tiny chunks put borders inside characters, words and syllables.

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "keyboard_layout_kit/builtin_layouts.h"
#include "runtime/utf.h"
#include "tools/vantor-text/commands.h"

namespace vantor::text_tool {
namespace {

// Tokens are joined with nothing between them, so neighbours form runs that no single entry shows:
// "gksrmf" then "rk" is one stretch of Korean typing. The single space is listed three times,
// which makes it three times as likely as another token.
const char* const kTokens[] = {
    "ghbdtn", "vbh",  "Hello", "f",   "gksrmf", "rk",   "dkssud", "привет",   "мир", "Руддщ", "ё",
    "한글",   "ㅎㅏ", "ㄱ",    "αβγ", ",",      ".",    ";",      "'",        "[",   "]",     "{",
    "}",      "?",    "&",     "№",   "\"",     "123",  "-",      "€",        "😀",   "ß",     " ",
    " ",      " ",    "  ",    "\t",  "\n",     "\r\n", "`",      "~",        "/",   "<",     ">",
    "ъ.",     "ю,",   "b,",    "z",   "ьш",     "é",    "ʼ",      "\xC2\xA0",
};

// A text of `tokens` random tokens; never ends in a line break, which standard input loses.
std::string randomText(std::mt19937& random, int tokens) {
    std::string text;
    for (int i = 0; i < tokens; ++i) text += kTokens[random() % std::size(kTokens)];
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // This can be empty, when line breaks were all that was drawn. A trailing "\r" has to go too:
    // the callers add "\n", and the two would be taken off together as one break.
    return text;
}

struct Output {
    int code;
    std::string out;
    std::string err;
};

// Calls the command inside the test process, with string streams in place of the standard ones, so
// chunkBytes can be set through CommandIo. Each call gets fresh streams, and one run leaves
// nothing behind for the next.
Output runCommand(int (*command)(const TextOptions&, CommandIo&), const TextOptions& options,
                  const std::string& input, std::size_t chunkBytes) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    CommandIo io{in, out, err, chunkBytes};
    const int code = command(options, io);
    return {code, out.str(), err.str()};
}

TextOptions optionsFor(const std::string& command, const std::string& layouts) {
    TextOptions options;
    options.command = command;
    options.layouts = layouts;
    return options;
}

// What guess printed before it streamed: the engine's answer for the whole text.
std::string wholeGuess(const std::string& layouts, const std::string& text) {
    // The ids keep their order, as equal counts are settled in favour of the earlier layout.
    std::vector<LayoutRef> refs;
    std::stringstream ids(layouts);
    for (std::string id; std::getline(ids, id, ',');) refs.push_back(BuiltinLayouts::byId(id));
    const KeyboardLayoutConverter converter(refs);
    const std::optional<KeyboardLayoutConversion> conversion = converter.autoConvert(runtime::u16(text));
    if (!conversion) return "nothing converts\n";
    return runtime::utf16ToUtf8(conversion->text) + "\t" + conversion->from->id + "\t" + conversion->to->id +
           "\n";
}

TEST(StreamingCommands, GuessMatchesTheWholeTextAtEveryChunkSize) {
    // The sets differ in order as well as content, and some hold two Cyrillic layouts, so the
    // choice between layouts of one script is exercised along with the choice of script.
    const char* const layoutSets[] = {"en,ru-mac,ru", "en,ru",        "en,ko-mac",
                                      "ru,en,el-mac", "en,uk-mac,ru", "ko-mac,en"};
    // A fixed seed gives the same texts on every run, since the standard defines the output of
    // std::mt19937 exactly, so a failure can be repeated.
    std::mt19937 random(7);
    for (const char* layouts : layoutSets) {
        for (int round = 0; round < 60; ++round) {
            const std::string text = randomText(random, 1 + static_cast<int>(random() % 40));
            const std::string expected = wholeGuess(layouts, text);
            // The longest token, "привет", takes 12 bytes, so 40 tokens make at most 480 and the
            // 4096 chunk holds the whole text. Sizes 1 to 3 are smaller than the four bytes of the
            // emoji.
            for (std::size_t chunk : {1u, 2u, 3u, 5u, 11u, 4096u}) {
                const Output r = runCommand(runGuess, optionsFor("guess", layouts), text + "\n", chunk);
                // A mismatch ends the test here, as one cause could otherwise fail hundreds of
                // texts.
                ASSERT_EQ(r.out, expected)
                    << layouts << " chunk " << chunk << " text " << text << " err " << r.err;
                EXPECT_EQ(r.code, expected == "nothing converts\n" ? kExitNothing : kExitOk);
            }
        }
    }
}

TEST(StreamingCommands, ConvertMatchesTheWholeTextAtEveryChunkSize) {
    const struct {
        const char* from;
        const char* to;
    } pairs[] = {{"en", "ru"},     {"ru", "en"},     {"en", "ko-mac"},
                 {"ko-mac", "en"}, {"en", "el-mac"}, {"en", "en"}};
    std::mt19937 random(11);
    for (const auto& pair : pairs) {
        const KeyboardLayoutConverter converter(
            {BuiltinLayouts::byId(pair.from), BuiltinLayouts::byId(pair.to)});
        const KeyboardLayout& from = *converter.layouts().front();
        const KeyboardLayout& to = *converter.layouts().back();
        // The list names only "en", so the other layout of a pair has to be found through `from`
        // and `to` alone.
        TextOptions options = optionsFor("convert", "en");
        options.from = pair.from;
        options.to = pair.to;
        for (int round = 0; round < 60; ++round) {
            const std::string text = randomText(random, 1 + static_cast<int>(random() % 40));
            const std::string expected =
                runtime::utf16ToUtf8(converter.convert(runtime::u16(text), from, to)) + "\n";
            for (std::size_t chunk : {1u, 2u, 3u, 5u, 11u, 4096u}) {
                const Output r = runCommand(runConvert, options, text + "\n", chunk);
                ASSERT_EQ(r.out, expected) << pair.from << ">" << pair.to << " chunk " << chunk << " text "
                                           << text << " err " << r.err;
                EXPECT_EQ(r.code, kExitOk);
            }
        }
    }
}

// A long Korean run converts as one, whatever the chunk size: syllables cross every border.
TEST(StreamingCommands, LongRunsWithoutBreaksTowardsKorean) {
    std::string text;
    // Each of these keys yields a jamo, so lastBreak() finds no cut and all 6000 letters wait in
    // the buffer until finish().
    for (int i = 0; i < 500; ++i) text += "gksrmfdkssud";
    const KeyboardLayoutConverter converter({BuiltinLayouts::byId("en"), BuiltinLayouts::byId("ko-mac")});
    const std::string expected = runtime::utf16ToUtf8(converter.convert(
                                     runtime::u16(text), *converter.layouts()[0], *converter.layouts()[1])) +
                                 "\n";
    TextOptions options = optionsFor("convert", "en");
    options.from = "en";
    options.to = "ko-mac";
    // 7 and 12 share no factor, so borders fall at every position of the 12-letter word; with 64
    // they fall after its letters 4, 8 and 12. The input has no line break here, yet the output
    // still ends in one.
    for (std::size_t chunk : {7u, 64u}) EXPECT_EQ(runCommand(runConvert, options, text, chunk).out, expected);
    EXPECT_EQ(runCommand(runGuess, optionsFor("guess", "en,ko-mac"), text, 7).out,
              wholeGuess("en,ko-mac", text));
}

// Only the final line break of standard input is the terminal's; the text keeps the others.
TEST(StreamingCommands, StandardInputLosesOnlyItsFinalLineBreak) {
    // "\r\n" counts as one break but "\n\r" as two: of "\n\r" the text keeps "\n", and the
    // command's own closing "\n" makes the output "\n\n".
    const struct {
        const char* input;
        const char* out;
    } cases[] = {
        {"ghbdtn\n", "привет\n"},
        {"ghbdtn\r\n", "привет\n"},
        {"ghbdtn\r", "привет\n"},
        {"ghbdtn\n\n", "привет\n\n"},
        {"ghbdtn\r\r", "привет\r\n"},
        {"\n", "\n"},
        {"\r\n", "\n"},
        {"\n\r", "\n\n"},
        {"", "\n"},
    };
    TextOptions options = optionsFor("convert", "en");
    options.from = "en";
    options.to = "ru";
    for (const auto& c : cases)
        for (std::size_t chunk : {1u, 2u, 64u})
            EXPECT_EQ(runCommand(runConvert, options, c.input, chunk).out, c.out) << c.input << " " << chunk;
}

TEST(StreamingCommands, BadUtf8AnywhereIsRefusedBeforeAnyOutput) {
    std::string input;
    for (int i = 0; i < 300; ++i) input += "ghbdtn ";
    // Three ways to be invalid: a byte that UTF-8 never uses, a lead byte without its
    // continuation, and the encoded surrogate U+D800.
    for (const std::string& bad : {std::string("\xff"), std::string("\xd0"), std::string("\xed\xa0\x80")}) {
        // Position 3 lies inside a word. At the end, after 2100 good bytes and over a hundred
        // chunks of 16, output would already have started if the commands converted while still
        // checking.
        for (std::size_t at : {std::size_t{0}, std::size_t{3}, input.size()}) {
            std::string text = input;
            text.insert(at, bad);
            TextOptions convert = optionsFor("convert", "en");
            convert.from = "en";
            convert.to = "ru";
            using Command = int (*)(const TextOptions&, CommandIo&);
            for (const auto& [command, options] :
                 {std::pair<Command, TextOptions>{runConvert, convert},
                  std::pair<Command, TextOptions>{runGuess, optionsFor("guess", "en,ru")}}) {
                const Output r = runCommand(command, options, text, 16);
                EXPECT_EQ(r.code, kExitUsage);
                EXPECT_EQ(r.out, "");
                EXPECT_EQ(r.err, "vantor-text: the input is not valid UTF-8\n");
            }
        }
    }
}

}  // namespace
}  // namespace vantor::text_tool
