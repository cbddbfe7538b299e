/*
 * Checks how a Value compares, copies, reads map entries and describes itself. Equality needs the
 * same kind as well as the same content. The entry readers never fail: a missing key, another kind
 * or a value that is not a map gives false, 0 or an empty string.
 */
#include "runtime/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace runtime {
namespace {

TEST(Value, ComparesByValueAndKind) {
    EXPECT_EQ(Value(), Value(nullptr));
    EXPECT_EQ(Value(Value::List{1, "a", Value::Map{{"k", true}}}),
              Value(Value::List{1, "a", Value::Map{{"k", true}}}));
    EXPECT_NE(Value(Value::List{1, 2}), Value(Value::List{2, 1}));
    EXPECT_NE(Value(std::int32_t{5}), Value(std::int64_t{5})) << "kinds differ";
    EXPECT_NE(Value(1.0), Value(std::int32_t{1}));
    EXPECT_NE(Value(""), Value());
    EXPECT_NE(Value(Value::Bytes{}), Value(""));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Unlike plain doubles, where NaN differs from itself and 0.0 equals -0.0; here both results
    // are the other way round.
    EXPECT_EQ(Value(nan), Value(nan));
    EXPECT_NE(Value(0.0), Value(-0.0));
}

TEST(Value, CopiesAreIndependentValues) {
    Value::Map map{{"a", 1}};
    Value original(map);
    map["b"] = 2;  // the value took its own copy
    Value copy = original;
    EXPECT_EQ(copy.asMap()->size(), 1u);
    EXPECT_EQ(copy, original);
}

// The host reads method arguments by key and kind; anything else is the default.
TEST(Value, EntriesReadByKeyAndKind) {
    const Value args(Value::Map{
        {"flag", true},
        {"flagAsInt", 1},
        {"small", std::int32_t{-7}},
        {"big", std::int64_t{0x1'0000'0005}},
        {"bigNegative", std::int64_t{-2}},
        {"text", "hello"},
        {"textAsInt", 5},
        {"double", 2.5},
        {"null", Value()},
    });
    struct Case {
        const char* key;
        bool asBool;
        std::int32_t asInt32;
        std::int64_t asInt64;
        std::string asString;
    };
    // Integers convert between widths but not to or from bool or double. Reading "big" as int32
    // keeps the low 32 bits, so 0x100000005 becomes 5, while -2 stays -2 because its low 32 bits
    // already mean -2.
    const Case cases[] = {
        {"flag", true, 0, 0, ""},           {"flagAsInt", false, 1, 1, ""},
        {"small", false, -7, -7, ""},       {"big", false, 5, 0x1'0000'0005, ""},
        {"bigNegative", false, -2, -2, ""}, {"text", false, 0, 0, "hello"},
        {"textAsInt", false, 5, 5, ""},     {"double", false, 0, 0, ""},
        {"null", false, 0, 0, ""},          {"missing", false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(args.boolEntry(c.key), c.asBool) << c.key;
        EXPECT_EQ(args.int32Entry(c.key), c.asInt32) << c.key;
        EXPECT_EQ(args.int64Entry(c.key), c.asInt64) << c.key;
        EXPECT_EQ(args.stringEntry(c.key), c.asString) << c.key;
    }
    for (const Value& notAMap : {Value(), Value("text"), Value(Value::List{true})}) {
        EXPECT_FALSE(notAMap.boolEntry("flag"));
        EXPECT_EQ(notAMap.int32Entry("small"), 0);
        EXPECT_EQ(notAMap.stringEntry("text"), "");
    }
}

TEST(Value, ShapeNeverShowsContent) {
    // The shape gives the kind and a size: 12 is the length of the text, and the map below reports
    // its one entry without its key.
    EXPECT_EQ(Value("secret words").shape(), "string[12]");
    EXPECT_EQ(Value(Value::Map{{"text", "secret"}}).shape(), "map[1]");
    EXPECT_EQ(Value(std::int64_t{9}).shape(), "int64");
}

}  // namespace
}  // namespace runtime
