// Reading the host's event maps.

#include "vantor/core/key_events/native_key_event.h"

#include <gtest/gtest.h>

#include "runtime/utf.h"

namespace vantor {
namespace {

using runtime::Value;

NativeKeyEvent read(Value::Map map) {
    auto event = NativeKeyEvent::fromMap(map);
    EXPECT_TRUE(event.has_value());
    return event.value_or(NativeKeyEvent{});
}

TEST(NativeKeyEvent, TypeIsMatchedExactlyAndEverythingElseIsAClick) {
    const std::pair<Value, NativeEventType> cases[] = {
        {Value("keyDown"), NativeEventType::keyDown},
        {Value("modifier"), NativeEventType::modifier},
        {Value("click"), NativeEventType::click},
        {Value("appChanged"), NativeEventType::appChanged},
        {Value("focusChanged"), NativeEventType::focusChanged},
        {Value("permissionLost"), NativeEventType::permissionLost},
        {Value("diag"), NativeEventType::diag},
        {Value("KeyDown"), NativeEventType::click},
        {Value("keyDown "), NativeEventType::click},
        {Value(""), NativeEventType::click},
        {Value(), NativeEventType::click},
    };
    for (const auto& [type, kind] : cases) EXPECT_EQ(read({{"type", type}}).type, kind) << type.shape();
    EXPECT_EQ(read({}).type, NativeEventType::click);
}

TEST(NativeKeyEvent, BareClickHasAllDefaults) {
    EXPECT_EQ(read({{"type", Value("click")}}), NativeKeyEvent{});
}

TEST(NativeKeyEvent, KeyDownReadsEveryEntry) {
    const NativeKeyEvent e = read({{"type", Value("keyDown")},
                                   {"keycode", Value(std::int32_t{71})},
                                   {"scan", Value(std::int64_t{0xE01D})},
                                   {"chars", Value("п")},
                                   {"repeat", Value(true)},
                                   {"held", Value(std::int32_t{7})},
                                   {"capsLock", Value(true)},
                                   {"control", Value(true)},
                                   {"shift", Value(true)},
                                   {"alt", Value(true)},
                                   {"meta", Value(true)}});
    EXPECT_EQ(e.type, NativeEventType::keyDown);
    EXPECT_EQ(e.keycode, 71);
    EXPECT_EQ(e.scan, 0xE01D);
    EXPECT_EQ(e.text, u"п");
    EXPECT_TRUE(e.repeat);
    EXPECT_EQ(e.heldId, 7);
    EXPECT_TRUE(e.capsLock);
    EXPECT_EQ(e.modifiers, (ModifierState{true, true, true, true}));
}

TEST(NativeKeyEvent, HeldOnlyWhenPresent) {
    EXPECT_EQ(read({{"type", Value("keyDown")}, {"repeat", Value(true)}}).heldId, std::nullopt);
    EXPECT_EQ(read({{"type", Value("keyDown")}, {"held", Value(std::int64_t{1})}}).heldId, 1);
}

TEST(NativeKeyEvent, TextComesFromCharsThenMessage) {
    struct Case {
        Value::Map map;
        std::u16string text;
    };
    const Case cases[] = {
        {{{"type", Value("keyDown")}, {"chars", Value("ab")}, {"message", Value("m")}}, u"ab"},
        {{{"type", Value("keyDown")}, {"message", Value("m")}}, u"m"},
        {{{"type", Value("keyDown")}, {"chars", Value("")}, {"message", Value("m")}}, u""},
        {{{"type", Value("diag")}, {"message", Value("stuck modifier vk=162 released (keyDown)")}},
         u"stuck modifier vk=162 released (keyDown)"},
    };
    for (const Case& c : cases) EXPECT_EQ(read(c.map).text, c.text) << runtime::utf16ToUtf8(c.text);
}

TEST(NativeKeyEvent, FocusIdentityTravelsAsItsThreeParts) {
    struct Case {
        Value::Map map;
        FocusIdentity focus;
        std::string described;
    };
    const Case cases[] = {
        {{{"type", Value("focusChanged")},
          {"hwnd", Value(std::int64_t{1234})},
          {"object", Value(std::int32_t{-4})},
          {"child", Value(std::int32_t{0})},
          {"chars", Value("ignored")}},
         {1234, -4, 0},
         "hwnd=1234 obj=-4 child=0"},
        {{{"type", Value("focusChanged")},
          {"hwnd", Value(std::int64_t{1234})},
          {"object", Value(std::int32_t{-4})}},
         {1234, -4, std::nullopt},
         "hwnd=1234 obj=-4 child=null"},
        {{{"type", Value("focusChanged")}}, {}, "hwnd=null obj=null child=null"},
        {{{"type", Value("focusChanged")}, {"hwnd", Value(std::int64_t{0x7FFFFFFF0001})}},
         {0x7FFFFFFF0001, std::nullopt, std::nullopt},
         "hwnd=140737488289793 obj=null child=null"},
    };
    for (const Case& c : cases) {
        const NativeKeyEvent e = read(c.map);
        EXPECT_EQ(e.focus, c.focus);
        EXPECT_EQ(e.focus.describe(), c.described);
        EXPECT_EQ(e.text, u"");  // chars of a focus change are ignored
    }
}

TEST(NativeKeyEvent, WrongWireTypeMakesTheMapUnreadable) {
    const std::pair<const char*, Value> cases[] = {
        {"type", Value(std::int32_t{1})},
        {"chars", Value(std::int32_t{65})},
        {"keycode", Value("65")},
        {"keycode", Value(65.0)},
        {"scan", Value(true)},
        {"repeat", Value(std::int32_t{1})},
        {"held", Value("1")},
        {"shift", Value("true")},
        {"message", Value(Value::List{})},
        {"hwnd", Value("0x10")},
    };
    for (const auto& [key, value] : cases) {
        Value::Map map{{"type", Value("keyDown")}};
        map[key] = value;
        EXPECT_FALSE(NativeKeyEvent::fromMap(map).has_value()) << key << " " << value.shape();
    }
}

TEST(NativeKeyEvent, LogicalAndPhysicalKeys) {
    auto key = [](std::int64_t keycode, std::int64_t scan) {
        NativeKeyEvent e;
        e.keycode = keycode;
        e.scan = scan;
        return e;
    };
    EXPECT_EQ(key(16, 0).logicalKey(), LogicalKey::shiftLeft);
    EXPECT_EQ(key(160, 0).logicalKey(), LogicalKey::shiftLeft);
    EXPECT_EQ(key(17, 0).logicalKey(), LogicalKey::controlLeft);
    EXPECT_EQ(key(8, 0).logicalKey(), LogicalKey::backspace);
    EXPECT_EQ(key(18, 0).logicalKey(), std::nullopt);
    EXPECT_EQ(key(0, 0).logicalKey(), std::nullopt);
    EXPECT_EQ(key(0, 19).physicalKey(), PhysicalKey{458773});
    EXPECT_EQ(key(0, 0).physicalKey(), std::nullopt);
    EXPECT_EQ(key(0, 0xE01D).physicalKey(), keyboardUsage(0xE4)) << "Right Ctrl";
}

}  // namespace
}  // namespace vantor
