/*
 * Turns a text into a copyable code and back, with zlib for compression and checksum and OpenSSL
 * for base64. Pack puts the checksum of the plain text ahead of the compressed stream and encodes
 * both as one block. Unpack works backwards and can compare the checksum only at the end, once the
 * text exists. The output text is overwritten as soon as inflating starts, so its content counts
 * only when the status is Ok.
 */
#include "engine/store/packed_text.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;

std::string Base64Url(const Bytes& bytes) {
    // Each started group of three bytes becomes four characters, and EVP_EncodeBlock adds a
    // terminating zero: 5 bytes need 4 * 2 + 1 = 9.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    while (!text.empty() && text.back() == '=') text.pop_back();
    std::replace(text.begin(), text.end(), '+', '-');
    std::replace(text.begin(), text.end(), '/', '_');
    return text;
}

Result<Bytes> FromBase64Url(std::string_view text) {
    std::string standard(text);
    for (char& c : standard) {
        // A padded or plain base64 code is refused here, since '=', '+' and '/' are not
        // alphanumeric.
        if (c == '-') c = '+';
        else if (c == '_') c = '/';
        else if (!std::isalnum(static_cast<unsigned char>(c))) return Result<Bytes>::Fail("the code holds a character it cannot hold");
    }
    // A single leftover character carries six bits, less than a byte, so no encoding has this
    // length.
    if (standard.size() % 4 == 1) return Result<Bytes>::Fail("the code is cut short");
    // 7 characters need one '='; for 8 the outer remainder turns 4 into 0.
    const std::size_t padding = (4 - standard.size() % 4) % 4;
    standard.append(padding, '=');
    Bytes bytes(standard.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(standard.data()),
                                        static_cast<int>(standard.size()));
    if (decoded < 0) return Result<Bytes>::Fail("the code is not base64url");
    // EVP_DecodeBlock counts padding as zero bytes: 8 characters with one '=' decode to 6, of
    // which 5 are real.
    bytes.resize(static_cast<std::size_t>(decoded) - padding);
    return bytes;
}

std::uint32_t Crc(std::string_view text) {
    return static_cast<std::uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

} // namespace

std::string PackedText::Pack(std::string_view text, std::string_view kind, int version) {
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    Bytes bytes(4 + size);
    const std::uint32_t crc = Crc(text);
    for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<unsigned char>(crc >> (24 - 8 * i));
    // On entry size is the room left, on return the length written, which the resize below relies
    // on.
    compress2(bytes.data() + 4, &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()), Z_BEST_COMPRESSION);
    bytes.resize(4 + size);
    return std::string(kind) + std::to_string(version) + "." + Base64Url(bytes);
}

Status PackedText::Unpack(std::string_view code, std::string_view kind, int version, std::size_t maxSize,
                          std::string& text) {
    // Copied text often comes with white space around it (and a line feed inside).
    std::string compact;
    for (char c : code)
        if (!std::isspace(static_cast<unsigned char>(c))) compact.push_back(c);
    const std::string head = std::string(kind);
    if (!std::string_view(compact).starts_with(head)) return Status::Fail("this is not a save code");
    // The first dot ends the version, so a kind must not contain one, nor white space, which was
    // stripped above.
    const std::size_t dot = compact.find('.');
    if (dot == std::string::npos) return Status::Fail("the code is cut short");
    if (compact.substr(head.size(), dot - head.size()) != std::to_string(version))
        return Status::Fail("a save code of version " + compact.substr(head.size(), dot - head.size()) +
                                         ", this game reads version " + std::to_string(version));
    Result<Bytes> bytes = FromBase64Url(std::string_view(compact).substr(dot + 1));
    if (!bytes) return Status::Fail(bytes.Message());
    if (bytes.Value().size() < 5) return Status::Fail("the code is cut short");
    const Bytes& in = bytes.Value();

    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return Status::Fail("cannot unpack the code");
    stream.next_in = const_cast<Bytef*>(in.data() + 4);
    stream.avail_in = static_cast<uInt>(in.size() - 4);
    // One byte of room beyond the limit tells a text that fits from one that does not: with
    // maxSize 10, an 11th byte means too long. The buffer also bounds how much a small code can
    // expand to.
    text.assign(maxSize + 1, '\0');
    stream.next_out = reinterpret_cast<Bytef*>(text.data());
    stream.avail_out = static_cast<uInt>(text.size());
    const int rc = inflate(&stream, Z_FINISH);
    const std::size_t produced = text.size() - stream.avail_out;
    const bool allInput = stream.avail_in == 0;
    inflateEnd(&stream);
    // Tested before rc, because a stream cut off by a full buffer usually has not reached its end
    // either and would be reported as damaged.
    if (produced > maxSize) return Status::Fail("the code unpacks to more than a save holds");
    if (rc != Z_STREAM_END || !allInput) return Status::Fail("the code is damaged (it does not unpack)");
    text.resize(produced);
    std::uint32_t crc = 0;
    for (int i = 0; i < 4; ++i) crc = (crc << 8) | in[static_cast<std::size_t>(i)];
    if (crc != Crc(text)) return Status::Fail("the code is damaged (its checksum does not match)");
    return Status::Ok();
}

} // namespace engine
