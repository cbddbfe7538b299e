// Runs the real vantor-text program with arguments and standard input, through the shell.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int code = -1;
    std::string out;
    std::string err;
};

// Inside single quotes the shell interprets nothing, so only the quote itself needs care: it
// closes the string, adds an escaped quote and opens it again. it's becomes 'it'\''s'.
std::string quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Binary mode keeps "\r" as it is. A file that cannot be opened reads as an empty string.
std::string slurp(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Gives each test its own folder, made before it and removed after it, and run(), which passes
// input, output, errors and the exit code through files there. Each run() overwrites the input
// file, so results are returned as copies and stay valid after the next run.
class VantorText : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so different tests running at the same time do not
        // share files.
        dir_ = fs::temp_directory_path() /
               ("vantor_text_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Standard input and output come from files in the test's folder unless `inPath` or
    // `outPath` name others (a directory to read, /dev/full to write).
    ProgramRun run(const std::vector<std::string>& args, const std::string& input = "",
                   const std::string& inPath = "", const std::string& outPath = "") {
        // The temporary stream closes at the end of this statement, so the input is on disk before
        // the shell starts.
        std::ofstream(dir_ / "in", std::ios::binary) << input;
        // The limit is set in the shell that std::system starts and is inherited by the program;
        // `ulimit -v` counts in units of 1024 bytes.
        std::string command = memoryLimitKb_ ? "ulimit -v " + std::to_string(memoryLimitKb_) + "; " : "";
        command += quote(VANTOR_TEXT_BINARY);
        for (const std::string& arg : args) command += " " + quote(arg);
        // std::system returns the status of the shell's last command, here echo, so the program's
        // own exit code travels through the "code" file. The 0 expected below only says that the
        // shell did its part.
        command += " <" + quote(inPath.empty() ? (dir_ / "in").string() : inPath) + " >" +
                   quote(outPath.empty() ? (dir_ / "out").string() : outPath) + " 2>" +
                   quote((dir_ / "err").string()) + "; echo $? >" + quote((dir_ / "code").string());
        std::ofstream(dir_ / "out", std::ios::app);  // exists even when the output went elsewhere
        EXPECT_EQ(std::system(command.c_str()), 0);
        ProgramRun result;
        result.code = std::stoi(slurp(dir_ / "code"));
        result.out = slurp(dir_ / "out");
        result.err = slurp(dir_ / "err");
        return result;
    }

    fs::path dir_;
    long memoryLimitKb_ = 0;  // the program's address space, when not 0
};

TEST_F(VantorText, ConvertsAndGuesses) {
    // In "hello мир" the last letter is Cyrillic, so guess names ru-mac as the source and en as
    // the target, although "hello" itself is converted from en to ru-mac. With "ru,en" listed, the
    // Cyrillic side is ru instead.
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string out;
    } cases[] = {
        {{"convert", "--from", "en", "--to", "ru", "ghbdtn"}, "", "привет\n"},
        {{"convert", "--from", "ru", "--to", "en", "руддщ", "мир"},
         "",
         "hello vbh\n"},  // words joined by a space
        {{"--layouts", "en,ko-mac", "convert", "--to", "ko-mac", "--from", "en", "gksrmf"}, "", "한글\n"},
        {{"convert", "--from", "en", "--to", "ru"}, "ghbdtn\n", "привет\n"},  // standard input
        {{"convert", "--from", "en", "--to", "ru"}, "ghbdtn\nvbh\r\n", "привет\nмир\n"},
        {{"convert", "--from", "en", "--to", "ru"}, "", "\n"},
        {{"convert", "--from", "en", "--to", "ru", "--", "--ghb"}, "", "--при\n"},  // "--" ends the options
        {{"guess", "hello мир"}, "", "руддщ vbh\tru-mac\ten\n"},
        {{"guess", "ghbdtn"}, "", "привет\ten\tru-mac\n"},
        {{"guess", "--layouts", "ru,en", "ghbdtn"}, "", "привет\ten\tru\n"},
        {{"guess"}, "руддщ\n", "hello\tru-mac\ten\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun r = run(c.args, c.input);
        EXPECT_EQ(r.code, 0) << c.args.front() << " " << c.args.back();
        EXPECT_EQ(r.out, c.out) << c.args.front() << " " << c.args.back();
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(VantorText, XkbLayoutNamesAreCompiledFromTheInstalledTables) {
    // An ordinary `if`, so the rest of the test compiles in both kinds of build and is skipped
    // only at run time.
    if (!VANTOR_TEXT_XKB) GTEST_SKIP() << "built without libxkbcommon";
    // In the last case, the keys that type ',. on Dvorak are the ones that type qwe on the us
    // layout.
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"--layouts", "us,ru,ua", "convert", "--from", "us", "--to", "ua", "ghbdtn"}, "привет\n"},
        {{"--layouts", "us,ru", "guess", "ghbdtn"}, "привет\tus\tru\n"},
        {{"convert", "--from", "us(dvorak)", "--to", "us", "',."}, "qwe\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun r = run(c.args);
        EXPECT_EQ(r.code, 0) << c.args.back();
        EXPECT_EQ(r.out, c.out) << c.args.back();
        EXPECT_EQ(r.err, "");
    }
    // Names that could reach the file system as paths are never looked up.
    for (const std::string name : {"../ru", "us/../ru", "ru(", "us(intl)x", "/etc/passwd"}) {
        // "en" is valid and comes first, so the exit code 2 has to come from the second name: one
        // bad name refuses the whole list.
        const ProgramRun r = run({"--layouts", "en," + name, "guess", "a"});
        EXPECT_EQ(r.code, 2) << name;
    }
}

TEST_F(VantorText, NothingConverts) {
    for (const std::string text : {"12345", "!"}) {
        // Finding nothing has its own exit code, 1, apart from the 2 of errors, and its message
        // goes to standard output.
        const ProgramRun r = run({"guess", text});
        EXPECT_EQ(r.code, 1) << text;
        EXPECT_EQ(r.out, "nothing converts\n");
    }
}

TEST_F(VantorText, BadArgumentsAndInputExitWithTwo) {
    // A plain unknown id such as xx is named in the message, while "ru " with its trailing space
    // is reported as not shown. Invalid UTF-8 is tried both as an argument and on standard input,
    // since the text can come either way.
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string message;  // a part of stderr
    } cases[] = {
        {{"convert", "--from", "xx", "--to", "ru", "a"}, "", "unknown layout id xx for --from"},
        {{"convert", "--from", "en", "--to", "ru ", "a"}, "", "unknown layout id (not shown) for --to"},
        {{"convert", "--to", "ru", "a"}, "", "--from ID is required"},
        {{"convert", "--from", "en", "--to"}, "", "needs a value"},
        {{"guess", "--layouts", "en,zz", "a"}, "", "unknown layout id zz in --layouts"},
        {{"guess", "--layouts", ",", "a"}, "", "names no layout"},
        {{"guess", "--bogus", "a"}, "", "unknown option"},
        {{"frobnicate"}, "", "unknown command"},
        {{}, "", "no command given"},
        {{"convert", "--from", "en", "--to", "ru"}, "ab\xff\xfe", "not valid UTF-8"},
        {{"guess", "ab\xc3"}, "", "not valid UTF-8"},
        {{"guess"}, std::string("\xed\xa0\x80", 3), "not valid UTF-8"},  // an encoded surrogate
    };
    for (const auto& c : cases) {
        const ProgramRun r = run(c.args, c.input);
        // One case has no arguments at all, and front() or back() on an empty vector is undefined.
        const std::string label = c.args.empty() ? "(no args)" : c.args.front() + " .. " + c.args.back();
        EXPECT_EQ(r.code, 2) << label;
        EXPECT_EQ(r.out, "") << label;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << label << ": " << r.err;
    }
}

TEST_F(VantorText, ErrorsNeverEchoTheText) {
    // Only the text is checked for here: "secretword" stands where a layout id belongs, and
    // messages may name an unknown id.
    const ProgramRun r = run({"guess", "--layouts", "secretword", "topsecret"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err.find("topsecret"), std::string::npos);
    const ProgramRun bad = run({"guess"}, "secret\xff");
    EXPECT_EQ(bad.err.find("secret"), std::string::npos);
}

// A full disk is a failure, reported without the text: nothing must look done.
TEST_F(VantorText, OutputThatCannotBeWrittenIsAnError) {
    // 20000 times 7 bytes is 140,000, enough that the output does not have to wait for the final
    // flush to fail. The one-word cases may sit in a buffer until then, so that flush has to be
    // checked as well.
    std::string big;
    for (int i = 0; i < 20000; ++i) big += "ghbdtn ";
    const struct {
        std::vector<std::string> args;
        std::string input;
    } cases[] = {
        {{"convert", "--from", "en", "--to", "ru", "ghbdtn"}, ""},
        {{"convert", "--from", "en", "--to", "ru"}, big},  // fails long before the end
        {{"guess", "ghbdtn"}, ""},
        {{"guess", "12345"}, ""},  // "nothing converts" is output as well
        {{"fix"}, "ghbdtn vbh\n"},
        {{"fix"}, big},
        {{"--help"}, ""},
    };
    for (const auto& c : cases) {
        // On Linux every write to /dev/full fails as if the disk were full. Errors still go to a
        // file in the test's folder, so the message can be read.
        const ProgramRun r = run(c.args, c.input, "", "/dev/full");
        EXPECT_EQ(r.code, 2) << c.args.front() << " " << c.args.back();
        EXPECT_EQ(r.err, "vantor-text: cannot write the output\n") << c.args.front();
    }
}

// Reading a directory fails at once: that is an error, not an empty text.
TEST_F(VantorText, InputThatCannotBeReadIsAnError) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"fix"}, {"fix", "--eager"}, {"convert", "--from", "en", "--to", "ru"}, {"guess"}}) {
        // The shell can open a directory for reading, so the program does start; it is the first
        // read that fails.
        const ProgramRun r = run(args, "", dir_.string());
        EXPECT_EQ(r.code, 2) << args.front();
        EXPECT_EQ(r.out, "") << args.front();
        EXPECT_EQ(r.err, "vantor-text: cannot read the input\n") << args.front();
    }
}

TEST_F(VantorText, HelpListsTheCommands) {
    const ProgramRun r = run({"--help"});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("convert --from ID --to ID"), std::string::npos);
    EXPECT_NE(r.out.find("guess"), std::string::npos);
}

TEST_F(VantorText, LargeInputFromStandardInput) {
    std::string input;
    for (int i = 0; i < 20000; ++i) input += "ghbdtn ";
    std::string expected;
    for (int i = 0; i < 20000; ++i) expected += "привет ";
    const ProgramRun r = run({"convert", "--from", "en", "--to", "ru"}, input);
    EXPECT_EQ(r.code, 0);
    // The text's last space is kept; only the closing line break is added.
    EXPECT_EQ(r.out, expected + "\n");
}

// convert and guess once held the whole text, several times over; now a text several times
// larger than the memory they may use goes through.
TEST_F(VantorText, LongTextsNeedNoMoreMemoryThanShortOnes) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers reserve more address space than the limit";
#endif
    std::string input;
    std::string converted;
    // Each round adds 11 bytes of input and 20 of output, as Cyrillic letters take two bytes:
    // about 1.09 million lines, and nearly 22 MB converted.
    while (input.size() < 12'000'000) {
        input += "ghbdtn vbh\n";
        converted += "привет мир\n";
    }
    converted.pop_back();  // standard input's final line break is not part of the text
    // 65,536 units of 1024 bytes, or 64 MiB of address space, which the program's code, libraries
    // and stacks share with its data. Every test has its own fixture object, so the limit does not
    // carry over to other tests.
    memoryLimitKb_ = 64 * 1024;
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"convert", "--from", "en", "--to", "ru"}, converted + "\n"},
        {{"guess"}, converted + "\ten\tru-mac\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun r = run(c.args, input);
        EXPECT_EQ(r.code, 0) << c.args.front();
        EXPECT_EQ(r.err, "") << c.args.front();
        EXPECT_TRUE(r.out == c.out) << c.args.front();  // not printed: megabytes
    }
}

}  // namespace
