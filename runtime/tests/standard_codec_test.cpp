/*
 * Fixes the binary form of values, method calls and replies, and the errors for input that breaks
 * it. Valid data is encoded, decoded and compared, and a few encodings are also checked byte by
 * byte, because a round trip alone would not notice both directions changing together. Malformed
 * input must come back as an error result with a reason. The sample() and nested() helpers build
 * the values and byte strings that the tests share.
 */
#include "runtime/standard_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace runtime {
namespace {

// Builds the value for a name, so that a failing round trip can report a readable label. An
// unlisted name yields a plain string, which would itself round-trip, so a misspelt name goes
// unnoticed by the test.
Value sample(const std::string& name) {
    if (name == "null") return Value();
    if (name == "true") return Value(true);
    if (name == "false") return Value(false);
    if (name == "int32") return Value(std::numeric_limits<std::int32_t>::min());
    if (name == "int64") return Value(std::numeric_limits<std::int64_t>::max());
    if (name == "double") return Value(-1.5e300);
    if (name == "nan") return Value(std::numeric_limits<double>::quiet_NaN());
    if (name == "empty string") return Value("");
    if (name == "cyrillic and emoji") return Value("\xD0\xBF\xD1\x80\xD0\xB8 \xF0\x9F\x98\x80");
    if (name == "string of 300") return Value(std::string(300, 'x'));
    if (name == "string of 70000") return Value(std::string(70000, 'y'));
    if (name == "bytes") return Value(Value::Bytes{0, 255, 7});
    if (name == "empty list") return Value(Value::List{});
    if (name == "nested") {
        return Value(Value::Map{
            {"list", Value::List{1, std::int64_t{2}, "three", Value(), Value::List{Value::Bytes{1}}}},
            {"map", Value::Map{{"", false}, {"deep", Value::Map{{"x", 0.25}}}}},
        });
    }
    return Value("unknown sample");
}

TEST(StandardCodec, EveryValueKindRoundTrips) {
    for (const char* name :
         {"null", "true", "false", "int32", "int64", "double", "nan", "empty string", "cyrillic and emoji",
          "string of 300", "string of 70000", "bytes", "empty list", "nested"}) {
        const Value value = sample(name);
        const Bytes encoded = StandardCodec::encodeValue(value);
        auto decoded = StandardCodec::decodeValue(encoded);
        ASSERT_TRUE(decoded) << name << ": " << decoded.error().reason;
        // This works for "nan" as well because Value treats NaN as equal to NaN, unlike a
        // comparison of plain doubles.
        EXPECT_EQ(decoded.value(), value) << name;
    }
}

TEST(StandardCodec, WireFormIsFixed) {
    // Tag 3, then the four bytes with the lowest first: 0x01020304 is written 4, 3, 2, 1.
    EXPECT_EQ(StandardCodec::encodeValue(Value(std::int32_t{0x01020304})), (Bytes{3, 4, 3, 2, 1}));
    EXPECT_EQ(StandardCodec::encodeValue(Value("ab")), (Bytes{7, 2, 'a', 'b'}));
    // Tag 13 and one entry, then the key as a full string value (tag 7, length 1, 'k'), then the
    // entry's value, where 1 is the tag for true.
    EXPECT_EQ(StandardCodec::encodeValue(Value(Value::Map{{"k", true}})), (Bytes{13, 1, 7, 1, 'k', 1}));
    const Bytes long300 = StandardCodec::encodeValue(Value(std::string(300, 'x')));
    // A length of 300 does not fit the one-byte form, so 254 announces a two-byte size, low byte
    // first: 300 = 0x012C gives 0x2C, 0x01.
    EXPECT_EQ((Bytes{long300.begin(), long300.begin() + 4}), (Bytes{7, 254, 0x2C, 0x01}));
    EXPECT_EQ(StandardCodec::encodeNotImplemented(), Bytes{});
}

TEST(StandardCodec, MethodCallsAndRepliesRoundTrip) {
    const MethodCall call{"typeText", Value(Value::Map{{"text", "\xD0\xBF"}})};
    auto decodedCall = StandardCodec::decodeMethodCall(StandardCodec::encodeMethodCall(call));
    ASSERT_TRUE(decodedCall);
    EXPECT_EQ(decodedCall.value(), call);

    const std::vector<MethodResponse> responses = {
        MethodResponse(Value()),
        MethodResponse(Value(Value::List{true, 3})),
        MethodResponse(PlatformError("no_updates", "Store reports no package updates")),
        MethodResponse(PlatformError("check_failed", "", Value(Value::Map{{"hr", std::int64_t{-5}}}))),
        MethodResponse(NotImplementedReply{}),
    };
    for (const MethodResponse& response : responses) {
        // Stays empty for NotImplementedReply, since neither branch below matches; an empty
        // message is exactly how that reply is encoded.
        Bytes encoded;
        if (auto* v = std::get_if<Value>(&response)) encoded = StandardCodec::encodeSuccess(*v);
        if (auto* e = std::get_if<PlatformError>(&response)) encoded = StandardCodec::encodeError(*e);
        auto decoded = StandardCodec::decodeResponse(encoded);
        ASSERT_TRUE(decoded) << decoded.error().reason;
        EXPECT_EQ(decoded.value(), response) << "response kind " << response.index();
    }
}

TEST(StandardCodec, ErrorReplyWithNullMessageReadsAsEmptyMessage) {
    // Envelope 1 marks an error; then come the code "e" (7, 1, 'e'), a null message (0) and null
    // details (0).
    auto decoded = StandardCodec::decodeResponse(Bytes{1, 7, 1, 'e', 0, 0});
    ASSERT_TRUE(decoded);
    EXPECT_EQ(std::get<PlatformError>(decoded.value()), PlatformError("e", ""));
}

// Wraps a null in depth containers with one item each. For lists, depth 2 gives 12, 1, 12, 1, 0;
// for maps (tag 13) each level also carries the key "k" ahead of its value.
Bytes nested(std::size_t depth, std::uint8_t containerTag) {
    Bytes out;
    for (std::size_t i = 0; i < depth; ++i) {
        out.push_back(containerTag);
        out.push_back(1);
        if (containerTag == 13) out.insert(out.end(), {7, 1, 'k'});
    }
    out.push_back(0);
    return out;
}

TEST(StandardCodec, MalformedValuesAreDecodeErrors) {
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    // Sizes are checked against the bytes left before any item is read. {12, 2, 0} promises two
    // items with one byte remaining, so the size is refused; {12, 2, 0, 3} has two bytes left,
    // passes that check and fails later inside the int32. The same check stops the absurd sizes,
    // where 255 announces a four-byte count.
    const std::vector<Case> cases = {
        {"empty", {}, "truncated"},
        {"unknown tag", {5}, "unknown value tag"},
        {"tag 200", {200}, "unknown value tag"},
        {"int32 cut", {3, 1, 2}, "truncated"},
        {"int64 cut", {4, 1, 2, 3, 4, 5, 6, 7}, "truncated"},
        {"double cut", {6, 0}, "truncated"},
        {"string longer than message", {7, 5, 'a'}, "size larger than the message"},
        {"wide size cut", {7, 254, 1}, "truncated"},
        {"absurd 4-byte size", {8, 255, 0xFF, 0xFF, 0xFF, 0xFF}, "size larger than the message"},
        {"absurd list size", {12, 255, 0xFF, 0xFF, 0xFF, 0x7F, 0}, "size larger than the message"},
        {"absurd map size", {13, 255, 0x00, 0x00, 0x00, 0x10, 7, 1, 'k', 0}, "size larger than the message"},
        {"list item missing", {12, 2, 0}, "size larger than the message"},
        {"list item truncated", {12, 2, 0, 3}, "truncated"},
        {"map key not a string", {13, 1, 3, 1, 0, 0, 0, 0}, "expected a string"},
        {"duplicate key", {13, 2, 7, 1, 'k', 0, 7, 1, 'k', 1}, "duplicate map key"},
        {"bad UTF-8", {7, 2, 0xC3, 0x28}, "malformed UTF-8"},
        {"encoded surrogate", {7, 3, 0xED, 0xA0, 0x80}, "malformed UTF-8"},
        {"trailing bytes", {0, 0}, "trailing bytes"},
        {"lists 10000 deep", nested(10000, 12), "nested too deeply"},
        {"maps 10000 deep", nested(10000, 13), "nested too deeply"},
        {"lists one too deep", nested(StandardCodec::kMaxDepth + 1, 12), "nested too deeply"},
    };
    for (const Case& c : cases) {
        auto decoded = StandardCodec::decodeValue(c.bytes);
        ASSERT_FALSE(decoded) << c.name;
        EXPECT_EQ(decoded.error().reason, c.reason) << c.name;
    }
    // Together with the "one too deep" case this fixes the boundary: kMaxDepth nested lists
    // decode, and one more is refused.
    EXPECT_TRUE(StandardCodec::decodeValue(nested(StandardCodec::kMaxDepth, 12)))
        << "the limit itself is fine";
}

TEST(StandardCodec, MalformedCallsAndRepliesAreDecodeErrors) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // A call is a string value for the name followed by exactly one value for the arguments, so
    // even a call without arguments needs a null there.
    const Case calls[] = {
        {"empty", {}},
        {"name not a string", {3, 0, 0, 0, 0, 0}},
        {"arguments missing", {7, 1, 'm'}},
        {"trailing bytes", {7, 1, 'm', 0, 0}},
    };
    for (const Case& c : calls) EXPECT_FALSE(StandardCodec::decodeMethodCall(c.bytes)) << c.name;

    // Envelope 0 takes exactly one value. Envelope 1 takes three: a string code, a message that is
    // a string or null, and details, which must be present even when null.
    const Case replies[] = {
        {"unknown envelope", {2, 0}},
        {"success without value", {0}},
        {"error code not a string", {1, 0, 0, 0}},
        {"error message not a string", {1, 7, 1, 'e', 3, 1, 0, 0, 0, 0}},
        {"error without details", {1, 7, 1, 'e', 0}},
        {"success with trailing bytes", {0, 0, 0}},
    };
    for (const Case& c : replies) EXPECT_FALSE(StandardCodec::decodeResponse(c.bytes)) << c.name;
}

TEST(StandardCodec, EveryTruncationOfAValidMessageIsAnError) {
    // Counts and lengths come before the content they describe, so any shorter prefix still owes
    // bytes. Cut 0 covers the empty message.
    const Bytes whole = StandardCodec::encodeMethodCall({"m", sample("nested")});
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        EXPECT_FALSE(StandardCodec::decodeMethodCall(std::span(whole).first(cut))) << "cut at " << cut;
    }
}

}  // namespace
}  // namespace runtime
