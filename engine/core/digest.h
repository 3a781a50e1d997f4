#pragma once
// SHA-256 through OpenSSL's libcrypto.
#include <string>
#include <string_view>

namespace engine {

class Digest {
public:
    // The digest of `data` as 64 lower-case hexadecimal digits.
    static std::string Sha256Hex(std::string_view data);
};

} // namespace engine
