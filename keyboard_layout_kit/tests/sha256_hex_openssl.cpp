/*
 * Hashes the bytes with one libcrypto call and spells each digest byte as two hex digits, high
 * half first; a failed digest gives an empty string.
 */
#include <openssl/evp.h>

#include "keyboard_layout_kit/tests/sha256_hex.h"

namespace vantor {

std::string sha256Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 0xF]);
    }
    return out;
}

}  // namespace vantor
