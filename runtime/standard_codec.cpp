/*
 * Converts Values, method calls and replies to bytes and back. The encode functions fill a Writer
 * and move its buffer out; its value() calls itself for the items of lists and maps. The decode
 * functions walk a Reader over the caller's bytes, and finish() turns the reader's state into the
 * result, so the steps before it may leave a returned bool unchecked. Writer and Reader mirror
 * each other: a change to the form in one needs the same change in the other.
 */
#include "runtime/standard_codec.h"

#include <bit>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>

#include "runtime/utf.h"

namespace runtime {
namespace {

// These numbers are on the wire, so renumbering one breaks the other side; a byte not listed, such
// as 5, is refused by Reader::value().
enum Tag : std::uint8_t {
    kNull = 0,
    kTrue = 1,
    kFalse = 2,
    kInt32 = 3,
    kInt64 = 4,
    kDouble = 6,
    kString = 7,
    kBytes = 8,
    kList = 12,
    kMap = 13,
};

// First byte of a reply; not-implemented has no such byte, as it is the empty reply.
constexpr std::uint8_t kReplySuccess = 0;
constexpr std::uint8_t kReplyError = 1;

class Writer {
public:
    Bytes out;

    void byte(std::uint8_t b) { out.push_back(b); }
    // Low byte first: the 16-bit value 300 (0x012C) is written as 2C 01.
    template <class U>
    void little(U value) {
        for (std::size_t i = 0; i < sizeof(U); ++i)
            out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    // The bytes 254 and 255 announce a wider size, so one byte holds at most 253: 253 gives FD,
    // 254 gives FE FE 00, and 70000 gives FF 70 11 01 00.
    void size(std::size_t n) {
        if (n > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("value too large to encode");
        if (n < 254) {
            byte(static_cast<std::uint8_t>(n));
        } else if (n <= 0xFFFF) {
            byte(254);
            little(static_cast<std::uint16_t>(n));
        } else {
            byte(255);
            little(static_cast<std::uint32_t>(n));
        }
    }
    void raw(const void* data, std::size_t n) {
        auto* p = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), p, p + n);
    }
    void string(const std::string& text) {
        byte(kString);
        size(text.size());
        raw(text.data(), text.size());
    }

    void value(const Value& v) {
        switch (v.kind()) {
            case Value::Kind::null:
                byte(kNull);
                break;
            case Value::Kind::boolean:
                byte(*v.asBool() ? kTrue : kFalse);
                break;
            case Value::Kind::int32:
                byte(kInt32);
                // Negative numbers travel as two's complement: -2 gives FE FF FF FF.
                little(static_cast<std::uint32_t>(*v.asInt32()));
                break;
            case Value::Kind::int64:
                byte(kInt64);
                little(static_cast<std::uint64_t>(*v.asInt64()));
                break;
            case Value::Kind::float64:
                byte(kDouble);
                little(std::bit_cast<std::uint64_t>(*v.asDouble()));
                break;
            case Value::Kind::string:
                string(*v.asString());
                break;
            case Value::Kind::bytes: {
                const Value::Bytes& bytes = *v.asBytes();
                byte(kBytes);
                size(bytes.size());
                raw(bytes.data(), bytes.size());
                break;
            }
            case Value::Kind::list:
                byte(kList);
                size(v.asList()->size());
                for (const Value& item : *v.asList()) value(item);
                break;
            case Value::Kind::map:
                byte(kMap);
                size(v.asMap()->size());
                for (const auto& [key, item] : *v.asMap()) {
                    // Keys carry their string tag too: {"a": true} gives 0D 01 07 01 61 01.
                    string(key);
                    value(item);
                }
                break;
        }
    }
};

// Reads with every size checked against the bytes left. The first fault is kept and every
// later read fails, so the callers can simply check `failed()` after a step.
class Reader {
public:
    // Only views the bytes: the caller's buffer must outlive the reader.
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool failed() const { return error_.has_value(); }
    CodecError error() const { return *error_; }
    bool atEnd() const { return pos_ == bytes_.size(); }
    std::size_t left() const { return bytes_.size() - pos_; }

    // Returns false so that callers can fail and return in one statement. The offset is the read
    // position at the moment the fault was found.
    bool fail(const char* reason) {
        if (!error_) error_ = CodecError{reason, pos_};
        return false;
    }

    bool byte(std::uint8_t& out) {
        if (failed() || left() < 1) return fail("truncated");
        out = bytes_[pos_++];
        return true;
    }
    template <class U>
    bool little(U& out) {
        if (failed() || left() < sizeof(U)) return fail("truncated");
        U value = 0;
        // Each byte is widened to U before the shift; shifting the upper bytes of a 64-bit value
        // as int would be undefined.
        for (std::size_t i = 0; i < sizeof(U); ++i) value |= static_cast<U>(U(bytes_[pos_ + i]) << (8 * i));
        pos_ += sizeof(U);
        out = value;
        return true;
    }
    // A size, which must also fit in the bytes left at `minBytesPerItem` each.
    bool size(std::size_t& out, std::size_t minBytesPerItem) {
        std::uint8_t first = 0;
        if (!byte(first)) return false;
        std::size_t n = first;
        if (first == 254) {
            std::uint16_t wide = 0;
            if (!little(wide)) return false;
            n = wide;
        } else if (first == 255) {
            std::uint32_t wide = 0;
            if (!little(wide)) return false;
            n = wide;
        }
        // Division cannot overflow where n * minBytesPerItem might. With 10 bytes left and 3 per
        // item, 10 / 3 = 3, so a size of 4 fails. minBytesPerItem must not be 0.
        if (n > left() / minBytesPerItem) return fail("size larger than the message");
        out = n;
        return true;
    }
    // Expects the tag to be consumed already. The text is checked before pos_ moves past it, so a
    // UTF-8 fault reports where the text starts.
    bool text(std::string& out) {
        std::size_t n = 0;
        if (!size(n, 1)) return false;
        const char* start = reinterpret_cast<const char*>(bytes_.data() + pos_);
        if (!isValidUtf8(std::string_view(start, n))) return fail("malformed UTF-8");
        out.assign(start, n);
        pos_ += n;
        return true;
    }
    bool string(std::string& out) {
        std::uint8_t tag = 0;
        if (!byte(tag)) return false;
        if (tag != kString) return fail("expected a string");
        return text(out);
    }

    // `depth` counts the lists and maps around this value, 0 at the top. `out` is assigned only
    // once the whole value has been read, so a failure leaves it unchanged.
    bool value(Value& out, std::size_t depth) {
        std::uint8_t tag = 0;
        if (!byte(tag)) return false;
        switch (tag) {
            case kNull:
                out = Value();
                return true;
            case kTrue:
            case kFalse:
                out = Value(tag == kTrue);
                return true;
            case kInt32: {
                std::uint32_t v = 0;
                if (!little(v)) return false;
                out = Value(static_cast<std::int32_t>(v));
                return true;
            }
            case kInt64: {
                std::uint64_t v = 0;
                if (!little(v)) return false;
                out = Value(static_cast<std::int64_t>(v));
                return true;
            }
            case kDouble: {
                std::uint64_t v = 0;
                if (!little(v)) return false;
                out = Value(std::bit_cast<double>(v));
                return true;
            }
            case kString: {
                std::string s;
                if (!text(s)) return false;
                out = Value(std::move(s));
                return true;
            }
            case kBytes: {
                std::size_t n = 0;
                if (!size(n, 1)) return false;
                Value::Bytes data(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                  bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
                pos_ += n;
                out = Value(std::move(data));
                return true;
            }
            case kList: {
                // Bounds the recursion: with kMaxDepth 64, containers at depths 0 to 63 are read
                // and one at depth 64 fails, while a plain value there still passes.
                if (depth >= StandardCodec::kMaxDepth) return fail("nested too deeply");
                std::size_t n = 0;
                if (!size(n, 1)) return false;
                Value::List items;
                // n is at most the bytes left, so a short message cannot claim billions of items
                // and have them reserved here.
                items.reserve(n);
                for (std::size_t i = 0; i < n; ++i) {
                    Value item;
                    if (!value(item, depth + 1)) return false;
                    items.push_back(std::move(item));
                }
                out = Value(std::move(items));
                return true;
            }
            case kMap: {
                if (depth >= StandardCodec::kMaxDepth) return fail("nested too deeply");
                std::size_t n = 0;
                if (!size(n, 3)) return false;  // a key takes at least 2 bytes, a value 1
                Value::Map entries;
                for (std::size_t i = 0; i < n; ++i) {
                    std::string key;
                    if (!string(key)) return false;
                    Value item;
                    if (!value(item, depth + 1)) return false;
                    // emplace() keeps the existing entry when the key is taken, so a repeated key
                    // is reported rather than silently dropped.
                    if (!entries.emplace(std::move(key), std::move(item)).second) {
                        return fail("duplicate map key");
                    }
                }
                out = Value(std::move(entries));
                return true;
            }
            default:
                // byte() has already stepped past the tag; stepping back makes the offset point at
                // it.
                --pos_;
                return fail("unknown value tag");
        }
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    std::optional<CodecError> error_;
};

// Last step of decoding: a fault wins over `result`, and leftover bytes count as a fault, so one
// buffer holds exactly one item.
template <class T>
DecodeResult<T> finish(Reader& reader, T result) {
    if (reader.failed()) return reader.error();
    if (!reader.atEnd()) {
        reader.fail("trailing bytes");
        return reader.error();
    }
    return result;
}

}  // namespace

Bytes StandardCodec::encodeValue(const Value& value) {
    Writer writer;
    writer.value(value);
    // A member is not moved implicitly on return; without std::move the buffer would be copied.
    return std::move(writer.out);
}

DecodeResult<Value> StandardCodec::decodeValue(std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    Value value;
    reader.value(value, 0);
    return finish(reader, std::move(value));
}

Bytes StandardCodec::encodeMethodCall(const MethodCall& call) {
    Writer writer;
    writer.string(call.method);
    writer.value(call.arguments);
    return std::move(writer.out);
}

DecodeResult<MethodCall> StandardCodec::decodeMethodCall(std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    MethodCall call;
    // The arguments value is required even when null: method "go" with null arguments is 07 02 67
    // 6F 00.
    if (reader.string(call.method)) reader.value(call.arguments, 0);
    return finish(reader, std::move(call));
}

Bytes StandardCodec::encodeSuccess(const Value& result) {
    Writer writer;
    writer.byte(kReplySuccess);
    writer.value(result);
    return std::move(writer.out);
}

Bytes StandardCodec::encodeError(const PlatformError& error) {
    Writer writer;
    writer.byte(kReplyError);
    writer.string(error.code());
    writer.string(error.message());
    writer.value(error.details());
    return std::move(writer.out);
}

DecodeResult<MethodResponse> StandardCodec::decodeResponse(std::span<const std::uint8_t> bytes) {
    // Checked first, because to the reader an empty reply would be a truncated one.
    if (bytes.empty()) return MethodResponse(NotImplementedReply{});
    Reader reader(bytes);
    std::uint8_t kind = 0;
    reader.byte(kind);
    if (kind == kReplySuccess) {
        Value result;
        reader.value(result, 0);
        return finish(reader, MethodResponse(std::move(result)));
    }
    if (kind != kReplyError) {
        reader.fail("unknown reply kind");
        return reader.error();
    }
    std::string code;
    // Read as a Value, not with string(), because the message may also be null, which becomes an
    // empty text below.
    Value message;
    Value details;
    if (reader.string(code) && reader.value(message, 0)) reader.value(details, 0);
    if (!reader.failed() && !message.isNull() && !message.asString())
        reader.fail("error message is not a string");
    const std::string* text = message.asString();
    // Also reached after a fault; finish() then discards the half-built error.
    return finish(reader,
                  MethodResponse(PlatformError(code, text ? *text : std::string(), std::move(details))));
}

}  // namespace runtime
