#pragma once
// Value: what travels on the channels — null, boolean, 32- and 64-bit integers, double,
// string (UTF-8), bytes, list and map with string keys. Immutable; copies share their
// contents; compared by value.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace runtime {

class Value {
public:
    using Bytes = std::vector<std::uint8_t>;
    using List = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;

    enum class Kind { null, boolean, int32, int64, float64, string, bytes, list, map };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : data_(value) {}
    Value(std::int32_t value) : data_(value) {}
    Value(std::int64_t value) : data_(value) {}
    Value(double value) : data_(value) {}
    Value(std::string value) : data_(std::move(value)) {}
    Value(std::string_view value) : data_(std::string(value)) {}
    Value(const char* value) : data_(std::string(value)) {}
    Value(Bytes value) : data_(std::make_shared<const Bytes>(std::move(value))) {}
    Value(List value) : data_(std::make_shared<const List>(std::move(value))) {}
    Value(Map value) : data_(std::make_shared<const Map>(std::move(value))) {}
    // Pointers other than text must not silently become booleans.
    template <class P>
    Value(const P*) = delete;

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNull() const { return kind() == Kind::null; }

    // The content when the value is of that kind, else nothing (no conversions).
    std::optional<bool> asBool() const;
    std::optional<std::int32_t> asInt32() const;
    std::optional<std::int64_t> asInt64() const;
    std::optional<double> asDouble() const;
    const std::string* asString() const;
    const Bytes* asBytes() const;
    const List* asList() const;
    const Map* asMap() const;
    // A 32- or 64-bit integer, widened to 64 bits.
    std::optional<std::int64_t> asInteger() const;

    // The entry under `key` when this is a map holding it.
    const Value* find(std::string_view key) const;

    // Reading an argument entry by key and kind, as the host reads method arguments: a
    // missing entry, an entry of another kind, or a value that is not a map reads as the
    // default (false, 0, empty).
    bool boolEntry(std::string_view key) const;
    // From a 32- or 64-bit integer; of a 64-bit value the low 32 bits.
    std::int32_t int32Entry(std::string_view key) const;
    // From a 32- or 64-bit integer.
    std::int64_t int64Entry(std::string_view key) const;
    std::string stringEntry(std::string_view key) const;

    // Doubles compare by their bits (so NaN equals itself and 0.0 differs from -0.0), lists and
    // maps element by element; an int32 never equals an int64.
    friend bool operator==(const Value& a, const Value& b);

    // A short description of the kind and size, never the content (safe for logs).
    std::string shape() const;

private:
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string,
                 std::shared_ptr<const Bytes>, std::shared_ptr<const List>, std::shared_ptr<const Map>>
        data_;
};

const char* kindName(Value::Kind kind);

}  // namespace runtime
