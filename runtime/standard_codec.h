#pragma once
// StandardCodec: the compact binary form of Values and of method calls and replies on the
// channels.
//
// A value is a one-byte kind tag and its content, little-endian:
//   0 null, 1 true, 2 false, 3 int32 (4 bytes), 4 int64 (8 bytes), 6 double (8 bytes),
//   7 string (size, UTF-8 bytes), 8 bytes (size, bytes), 12 list (size, values),
//   13 map (size, then key string value and value, alternating).
// A size is one byte below 254, else 254 and two bytes, or 255 and four bytes.
// A method call is the method name (a string value) followed by the arguments value. A reply
// is 0 followed by the result value, or 1 followed by code (string), message (string or null)
// and details; an empty reply means "not implemented".
//
// Decoding never throws and never trusts a size: a size larger than the bytes left, an
// unknown tag, a map key that is not a string, malformed UTF-8, trailing bytes or nesting
// deeper than kMaxDepth give a CodecError.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "runtime/platform_error.h"
#include "runtime/value.h"

namespace runtime {

using Bytes = std::vector<std::uint8_t>;

struct CodecError {
    std::string reason;  // describes the fault, never the payload
    std::size_t offset = 0;
    friend bool operator==(const CodecError&, const CodecError&) = default;
};

template <class T>
class DecodeResult {
public:
    DecodeResult(T value) : data_(std::move(value)) {}
    DecodeResult(CodecError error) : data_(std::move(error)) {}

    bool ok() const { return data_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return std::get<0>(data_); }
    T&& value() && { return std::get<0>(std::move(data_)); }
    const CodecError& error() const { return std::get<1>(data_); }

private:
    std::variant<T, CodecError> data_;
};

struct MethodCall {
    std::string method;
    Value arguments;
    friend bool operator==(const MethodCall&, const MethodCall&) = default;
};

struct NotImplementedReply {
    friend bool operator==(const NotImplementedReply&, const NotImplementedReply&) = default;
};

// What a method call was answered with.
using MethodResponse = std::variant<Value, PlatformError, NotImplementedReply>;

class StandardCodec {
public:
    static constexpr std::size_t kMaxDepth = 64;

    static Bytes encodeValue(const Value& value);
    static DecodeResult<Value> decodeValue(std::span<const std::uint8_t> bytes);

    static Bytes encodeMethodCall(const MethodCall& call);
    static DecodeResult<MethodCall> decodeMethodCall(std::span<const std::uint8_t> bytes);

    static Bytes encodeSuccess(const Value& result);
    static Bytes encodeError(const PlatformError& error);
    static Bytes encodeNotImplemented() { return {}; }
    static DecodeResult<MethodResponse> decodeResponse(std::span<const std::uint8_t> bytes);
};

}  // namespace runtime
