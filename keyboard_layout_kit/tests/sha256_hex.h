#pragma once
// SHA-256 of bytes as lower-case hex, from the platform's crypto library (libcrypto, CNG).

#include <string>

namespace vantor {

std::string sha256Hex(const std::string& bytes);

}  // namespace vantor
