/*
 * Checks that text spooled from a stream comes back unchanged through its readers, and that bad
 * input shows in status(). Most streams are read in small chunks, so borders land inside
 * characters. The tests call Reader::next() until it returns an empty piece, the sign that the
 * text has ended.
 */
#include "tools/vantor-text/text_spool.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "runtime/utf.h"

namespace vantor::text_tool {
namespace {

// Everything a reader hands out, joined, in pieces of at most `maxBytes`.
std::string readAll(TextSpool::Reader reader, std::uint64_t maxBytes = UINT64_MAX) {
    std::string text;
    for (std::u16string_view piece = reader.next(maxBytes); !piece.empty(); piece = reader.next(maxBytes))
        text += runtime::utf16ToUtf8(piece);
    return text;
}

TEST(TextSpool, ReadsBackStandardInputAtAnyChunkSize) {
    // Holds characters of 1, 2, 3 and 4 bytes, from "g" to the emoji. The line break added below
    // is dropped by the spool and must not count in size().
    const std::string text = "ghbdtn мир 한글 😀 ß\tend";
    for (std::size_t chunk : {1u, 2u, 3u, 4u, 7u, 1024u}) {
        std::istringstream in(text + "\n");
        const TextSpool spool = TextSpool::ofStream(in, chunk);
        ASSERT_EQ(spool.status(), TextSpool::Status::ok);
        EXPECT_EQ(spool.size(), text.size());
        EXPECT_EQ(readAll(spool.reader()), text) << chunk;
        EXPECT_EQ(readAll(spool.reader(), 1), text) << chunk;  // one code point at a time
    }
}

TEST(TextSpool, ReadersSharingTheFileKeepTheirOwnPlace) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "слово" + std::to_string(i) + " ";
    std::istringstream in(text);
    const TextSpool spool = TextSpool::ofStream(in, 16);
    TextSpool::Reader ahead = spool.reader();
    TextSpool::Reader behind = spool.reader();
    std::string a, b;
    for (std::u16string_view piece = ahead.next(); !piece.empty(); piece = ahead.next()) {
        a += runtime::utf16ToUtf8(piece);
        // At most 5 bytes, so two Cyrillic letters, against up to 16 for the other reader: this
        // one lags, and readAll() later carries on from its place.
        b += runtime::utf16ToUtf8(behind.next(5));
    }
    b += readAll(std::move(behind));
    EXPECT_EQ(a, text);
    EXPECT_EQ(b, text);
}

// A stream whose source fails after some bytes, as reading a directory does.
class FailingBuffer : public std::streambuf {
protected:
    // The first call serves "abc" without the terminator, the second throws. An istream's read
    // functions catch that and set badbit, so the failure shows as stream state.
    int_type underflow() override {
        if (served_) throw std::ios_base::failure("read error");
        served_ = true;
        setg(text_, text_, text_ + 3);
        return traits_type::to_int_type(text_[0]);
    }

private:
    char text_[4] = "abc";
    bool served_ = false;
};

TEST(TextSpool, ReportsWhatWentWrong) {
    // "\xd0\x90" is a complete letter, so in the last case only the stray "\x80" is wrong.
    const struct {
        std::string input;
        TextSpool::Status status;
    } cases[] = {
        {"ok\n", TextSpool::Status::ok},
        {"ab\xff", TextSpool::Status::notUtf8},
        {"ab\xd0", TextSpool::Status::notUtf8},  // cut off at the end
        {"\xd0\x90\x80", TextSpool::Status::notUtf8},
    };
    for (const auto& c : cases) {
        for (std::size_t chunk : {1u, 2u, 64u}) {
            std::istringstream in(c.input);
            EXPECT_EQ(TextSpool::ofStream(in, chunk).status(), c.status) << c.input << " " << chunk;
        }
    }
    FailingBuffer failing;
    std::istream in(&failing);
    EXPECT_EQ(TextSpool::ofStream(in).status(), TextSpool::Status::readFailed);
    EXPECT_EQ(TextSpool::ofArguments({"ok", "\xff"}).status(), TextSpool::Status::notUtf8);
}

}  // namespace
}  // namespace vantor::text_tool
