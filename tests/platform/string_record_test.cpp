#include "platform/string_record.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::string_literals;

const std::string PREAMBLE = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0"s;

TEST(StringRecord, KeepsTheStoredLayoutAtEveryLengthOfLength) {
    const std::pair<std::size_t, std::string> cases[] = {
        {0, "\0"s}, {127, "\x7F"}, {128, "\x80\x01"}, {200, "\xC8\x01"}, {16384, "\x80\x80\x01"}};
    for (const auto& [length, lengthBytes] : cases) {
        const std::string text(length, 'x'), stored = PREAMBLE + lengthBytes + text + "\x0B";
        EXPECT_EQ(EncodeStringRecord(text), stored) << length;
        EXPECT_EQ(DecodeStringRecord(stored + "left over from a longer file"), text) << length;
    }
}

TEST(StringRecord, RefusesDamagedStreams) {
    const std::string whole = EncodeStringRecord(std::string(200, 'x'));
    for (std::size_t kept = 0; kept < whole.size(); ++kept)
        EXPECT_FALSE(DecodeStringRecord(whole.substr(0, kept))) << kept;
    for (const std::string& bytes :
         {"{\"gold\": 5, \"plain\": \"text\"}"s, PREAMBLE + "\1xy", PREAMBLE + "\xFF\xFF\xFF\xFF\x7Fx\x0B",
          PREAMBLE + "\x80\x80\x80\x80\x80\0\x0B"s}) {
        EXPECT_FALSE(DecodeStringRecord(bytes)) << bytes;
    }
}

}  // namespace
}  // namespace platform
