/*
 * Reads, compares and describes the variant inside a Value. The typed accessors test the stored
 * alternative and return nothing on a mismatch, and the entry readers combine them with find() to
 * turn every mismatch into a default. kind() is the variant's index cast to Kind, so the
 * enumerators must keep the order of the variant's alternatives; equality, kindName and shape()
 * depend on that.
 */
#include "runtime/value.h"

#include <cstring>

namespace runtime {

std::optional<bool> Value::asBool() const {
    if (auto* v = std::get_if<bool>(&data_)) return *v;
    return std::nullopt;
}

std::optional<std::int32_t> Value::asInt32() const {
    if (auto* v = std::get_if<std::int32_t>(&data_)) return *v;
    return std::nullopt;
}

std::optional<std::int64_t> Value::asInt64() const {
    if (auto* v = std::get_if<std::int64_t>(&data_)) return *v;
    return std::nullopt;
}

std::optional<double> Value::asDouble() const {
    if (auto* v = std::get_if<double>(&data_)) return *v;
    return std::nullopt;
}

const std::string* Value::asString() const {
    // Points into this Value itself, so it is good only until the Value is destroyed or assigned
    // to.
    return std::get_if<std::string>(&data_);
}

const Value::Bytes* Value::asBytes() const {
    auto* v = std::get_if<std::shared_ptr<const Bytes>>(&data_);
    // Null means another kind, as empty bytes are still stored as a vector. The pointer does not
    // own the contents; they last as long as some copy of the Value holds them. Lists and maps
    // work the same way.
    return v ? v->get() : nullptr;
}

const Value::List* Value::asList() const {
    auto* v = std::get_if<std::shared_ptr<const List>>(&data_);
    return v ? v->get() : nullptr;
}

const Value::Map* Value::asMap() const {
    auto* v = std::get_if<std::shared_ptr<const Map>>(&data_);
    return v ? v->get() : nullptr;
}

std::optional<std::int64_t> Value::asInteger() const {
    // Widening keeps the sign, so an int32 of -7 reads as -7.
    if (auto v = asInt32()) return *v;
    return asInt64();
}

const Value* Value::find(std::string_view key) const {
    const Map* map = asMap();
    if (!map) return nullptr;
    // Map orders its keys with std::less<>, so the view is looked up without building a
    // std::string.
    auto found = map->find(key);
    // The entry lives in the shared map, so the pointer must not outlive the last Value holding
    // that map. A key stored with a null Value gives a non-null pointer, unlike a missing key.
    return found == map->end() ? nullptr : &found->second;
}

bool Value::boolEntry(std::string_view key) const {
    const Value* entry = find(key);
    return entry ? entry->asBool().value_or(false) : false;
}

std::int32_t Value::int32Entry(std::string_view key) const {
    const Value* entry = find(key);
    if (!entry) return 0;
    if (auto v = entry->asInt32()) return *v;
    // Going through uint32 drops the high half without a range check: 4294967301 reads as 5 and
    // 4294967295 as -1.
    if (auto v = entry->asInt64()) return static_cast<std::int32_t>(static_cast<std::uint32_t>(*v));
    return 0;
}

std::int64_t Value::int64Entry(std::string_view key) const {
    const Value* entry = find(key);
    return entry ? entry->asInteger().value_or(0) : 0;
}

std::string Value::stringEntry(std::string_view key) const {
    const Value* entry = find(key);
    const std::string* text = entry ? entry->asString() : nullptr;
    // Returns a copy, so the result does not depend on the map's lifetime.
    return text ? *text : std::string();
}

bool operator==(const Value& a, const Value& b) {
    // With the kinds equal, the accessors below cannot come back empty, so their results are
    // dereferenced untested.
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case Value::Kind::null:
            return true;
        case Value::Kind::boolean:
            return *a.asBool() == *b.asBool();
        case Value::Kind::int32:
            return *a.asInt32() == *b.asInt32();
        case Value::Kind::int64:
            return *a.asInt64() == *b.asInt64();
        case Value::Kind::float64: {
            const double x = *a.asDouble(), y = *b.asDouble();
            // NaNs with different payload bits are still unequal.
            return std::memcmp(&x, &y, sizeof x) == 0;
        }
        case Value::Kind::string:
            return *a.asString() == *b.asString();
        case Value::Kind::bytes:
            // Compares the contents, not the shared pointers, so separately built values can be
            // equal.
            return *a.asBytes() == *b.asBytes();
        case Value::Kind::list:
            // Elements are compared with this same operator, so the recursion goes as deep as the
            // nesting.
            return *a.asList() == *b.asList();
        case Value::Kind::map:
            return *a.asMap() == *b.asMap();
    }
    return false;
}

const char* kindName(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::null:
            return "null";
        case Value::Kind::boolean:
            return "bool";
        case Value::Kind::int32:
            return "int32";
        case Value::Kind::int64:
            return "int64";
        case Value::Kind::float64:
            return "double";
        case Value::Kind::string:
            return "string";
        case Value::Kind::bytes:
            return "bytes";
        case Value::Kind::list:
            return "list";
        case Value::Kind::map:
            return "map";
    }
    // Reached only for a number outside the enumerators.
    return "?";
}

std::string Value::shape() const {
    std::string out = kindName(kind());
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "[" + std::string.
    auto count = [&out](std::size_t n) {
        out += '[';
        out += std::to_string(n);
        out += ']';
    };
    // A value has one kind, so at most one of these adds a size; null, booleans and numbers show
    // the bare name. A string counts UTF-8 bytes, so "é" gives string[2], and a map counts
    // entries.
    if (auto* s = asString()) count(s->size());
    if (auto* b = asBytes()) count(b->size());
    if (auto* l = asList()) count(l->size());
    if (auto* m = asMap()) count(m->size());
    return out;
}

}  // namespace runtime
