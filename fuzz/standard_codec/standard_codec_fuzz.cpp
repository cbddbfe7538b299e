// Feeds arbitrary bytes to every decoder of the standard codec. A decode may fail, but must
// not crash, leak or allocate beyond the input; whatever decodes must survive an encode and a
// second decode unchanged (the input itself may differ from our encoding: sizes need not be
// minimal and map keys need not be sorted).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "runtime/standard_codec.h"

using runtime::Bytes;
using runtime::StandardCodec;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    const Bytes original(data, data + size);

    if (auto value = StandardCodec::decodeValue(input)) {
        auto again = StandardCodec::decodeValue(StandardCodec::encodeValue(value.value()));
        require(again && again.value() == value.value());
    }
    if (auto call = StandardCodec::decodeMethodCall(input)) {
        auto again = StandardCodec::decodeMethodCall(StandardCodec::encodeMethodCall(call.value()));
        require(again && again.value() == call.value());
    }
    if (auto response = StandardCodec::decodeResponse(input)) {
        const runtime::MethodResponse& r = response.value();
        Bytes encoded;
        if (auto* v = std::get_if<runtime::Value>(&r)) encoded = StandardCodec::encodeSuccess(*v);
        if (auto* e = std::get_if<runtime::PlatformError>(&r)) encoded = StandardCodec::encodeError(*e);
        auto again = StandardCodec::decodeResponse(encoded);
        require(again && again.value() == r);
        require(std::holds_alternative<runtime::NotImplementedReply>(r) == original.empty());
    }
    return 0;
}
