#include "platform/string_record.h"

#include <cstdint>

namespace platform {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view PREAMBLE =
    "\x00"                 // header record
    "\x01\x00\x00\x00"     // root id
    "\xFF\xFF\xFF\xFF"     // header id
    "\x01\x00\x00\x00"     // major version
    "\x00\x00\x00\x00"     // minor version
    "\x06"                 // string record
    "\x01\x00\x00\x00"sv;  // object id
constexpr char END_RECORD = '\x0B';

// The length is written seven bits to a byte, lowest first, with the high bit set on all bytes but the last.
constexpr int LENGTH_BITS = 7;
constexpr int MAX_LENGTH_BYTES = 5;
constexpr unsigned MORE_FOLLOWS = 1 << LENGTH_BITS;

std::optional<std::uint64_t> TakeLength(std::string_view& bytes) {
    std::uint64_t length = 0;
    for (int i = 0; i < MAX_LENGTH_BYTES && !bytes.empty(); ++i) {
        const std::uint64_t byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        length |= byte % MORE_FOLLOWS << (i * LENGTH_BITS);
        if (byte < MORE_FOLLOWS) return length;
    }
    return std::nullopt;
}

}  // namespace

std::string EncodeStringRecord(std::string_view text) {
    std::string bytes(PREAMBLE);
    bytes.reserve(PREAMBLE.size() + MAX_LENGTH_BYTES + text.size() + 1);
    std::size_t length = text.size();
    for (; length >= MORE_FOLLOWS; length >>= LENGTH_BITS) bytes += static_cast<char>(length | MORE_FOLLOWS);
    bytes += static_cast<char>(length);
    bytes += text;
    bytes += END_RECORD;
    return bytes;
}

std::optional<std::string> DecodeStringRecord(std::string_view bytes) {
    if (!bytes.starts_with(PREAMBLE)) return std::nullopt;
    bytes.remove_prefix(PREAMBLE.size());
    const auto length = TakeLength(bytes);
    if (!length || *length >= bytes.size() || bytes[*length] != END_RECORD) return std::nullopt;
    return std::string(bytes.substr(0, *length));
}

}  // namespace platform
