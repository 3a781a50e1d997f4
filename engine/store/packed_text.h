#pragma once
// A text packed into a code a person can copy and paste: "<kind><version>." followed by
// base64url (no padding) of a CRC-32 of the text (4 bytes, big-endian) and the text deflated
// with zlib. Unpack checks everything before it answers: the kind, the version, the
// alphabet, the stream, the size and the checksum.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/status.h"

namespace engine {

class PackedText {
public:
    static std::string Pack(std::string_view text, std::string_view kind, int version);
    // Ok with the text in `text`, or why the code is refused. A text that would unpack to
    // more than maxSize bytes is refused without unpacking it all.
    static Status Unpack(std::string_view code, std::string_view kind, int version, std::size_t maxSize, std::string& text);
};

} // namespace engine
