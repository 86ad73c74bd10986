/*
 * Stateless helpers that convert times, format clock texts, scramble and hash strings, draw random
 * text and convert numbers to and from text. The parsers report bad input through their result,
 * while an empty key or a length that is not positive throws.
 */
#include "pexa_sdk/core/pexa_utils.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/string_tools.h"
#include "platform/crypto.h"

namespace Pexa::PexaUtils {
namespace {

constexpr int SIXTY = 60;  // seconds to the minute, and minutes to the hour

std::string FormatClock(int hours, int minutes, int seconds) {
    if (hours == 0) return fmt::format("{:02}:{:02}", minutes, seconds);
    return fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
}

}  // namespace

double ConvertToUnixTime(engine::DateTime time) {
    return time.SecondsSince2000();
}

engine::DateTime ConvertFromUnixTime(double timeStamp) {
    return engine::DateTime::FromSecondsSince2000(timeStamp);
}

int GetHours(float totalSeconds) {
    return int(totalSeconds / (SIXTY * SIXTY));
}

int GetMinutes(float totalSeconds) {
    // For 3725 seconds, the 62.08 minutes leave 2.08 after whole hours are taken out, which
    // truncates to 2.
    return int(std::fmod(totalSeconds / SIXTY, SIXTY));
}

int GetSeconds(float totalSeconds) {
    return int(std::fmod(totalSeconds, SIXTY));
}

std::string FormatTime(int timeMinute) {
    return FormatClock(timeMinute / SIXTY, timeMinute % SIXTY, 0);
}

std::string FormatTimeSecond(int timeSecond) {
    // 3725 seconds make 62 whole minutes, then 1 hour, 2 minutes and 5 seconds: "1:02:05".
    const int minutes = timeSecond / SIXTY;
    return FormatClock(minutes / SIXTY, minutes % SIXTY, timeSecond % SIXTY);
}

std::u16string XOROperator(std::u16string input, const std::u16string& key) {
    if (key.empty()) throw std::invalid_argument("Expected a key that is not empty");
    // The key repeats along the text, and a second pass with the same key restores the input. The
    // result can hold unpaired surrogates, so don't treat it as valid UTF-16.
    for (std::size_t i = 0; i < input.size(); ++i) input[i] ^= key[i % key.size()];
    return input;
}

std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
    return platform::Sha256Hex(rawNonce);
}

std::string GenerateRandomString(int length, const RandomBytes& randomBytes) {
    constexpr std::string_view CHARACTERS = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    constexpr std::size_t BYTES_PER_ROUND = 16;
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
    const RandomBytes& draw = randomBytes ? randomBytes : platform::SecureRandomBytes;
    std::string text;
    while (std::ssize(text) < length) {
        for (const unsigned char byte : draw(BYTES_PER_ROUND)) {
            // The set has 64 characters, so bytes from 64 up are dropped and a round of 16 random
            // bytes yields about four characters. A custom source must sooner or later give bytes
            // below 64, or the loop does not end.
            if (byte < CHARACTERS.size() && std::ssize(text) < length) text += CHARACTERS[byte];
        }
    }
    return text;
}

std::string DecimalText(double number) {
    // Tiny negative numbers need the most room: -5e-324 takes "-0.", 323 zeros and a 5, which is
    // 327 characters.
    constexpr std::size_t LONGEST = 330;
    char text[LONGEST];
    return {text, std::to_chars(text, text + LONGEST, number, std::chars_format::fixed).ptr};
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    text = engine::Trim(text);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // " 42 " gives 42. "12a" stops before the end, and an empty or overflowing text sets the
    // error, so these give no number.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

bool IsInstant(std::int64_t ticks) {
    return ticks >= 0 && ticks <= engine::DateTime::Of(9999, 12, 31)->ticks;
}

}  // namespace Pexa::PexaUtils
