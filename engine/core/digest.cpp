/*
 * Hashes the bytes in one libcrypto call and writes the result as text, throwing if the call
 * fails.
 */
#include "engine/core/digest.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace engine {

std::string Digest::Sha256Hex(std::string_view data) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> hash{};
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), hash.data(), &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half goes first and zeros are kept, so byte 0x0f becomes "0f".
        hex.push_back(kHex[hash[i] >> 4]);
        hex.push_back(kHex[hash[i] & 0xf]);
    }
    return hex;
}

} // namespace engine
