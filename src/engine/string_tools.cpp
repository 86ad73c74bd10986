/*
 * Splits, trims, replaces and parses text, and converts between UTF-8 and code points. Both number
 * parsers share `ParseNumber`, which reports a failure as an empty optional, while decoding puts
 * U+FFFD where it cannot read a character and goes on.
 */
#include "engine/string_tools.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so one plus is dropped here; "+-5" keeps its plus
    // and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses overflow, trailing characters, and the "inf" and "nan" that `from_chars` accepts for
    // a double.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// Reads one character off the front.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = std::uint8_t(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: 0xE2 has three, keeps its low four bits, and
    // with 0x82 0xAC makes 0x20AC. A single one bit marks a continuation byte, which cannot come
    // first.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in `text`, to be read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The least value that needs each length. 0xC0 0x80 decodes to 0, which is below 0x80, so this
    // overlong form is refused.
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < SMALLEST[length] || character > 0x10FFFF || isSurrogate ? REPLACEMENT : character;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(SPACE);
    return first == std::string_view::npos ? std::string_view() : text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would match at every position, and the loop would not end.
    if (from.empty()) return text;
    // The search resumes after the inserted text, so replacing "a" with "aa" in "aba" gives
    // "aabaa" and stops.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string ToLower(std::string text) {
    for (char& character : text) {
        if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // Once cast to `char`, this leaves 0xC0, 0xE0 or 0xF0 for one, two or three trailing
        // bytes. 0x20AC has two, so its first byte is 0xE0 | 0x2.
        const int marker = trailing == 0 ? 0 : 0xFF80 >> trailing;
        bytes += char(marker | character >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) bytes += char(0x80 | (character >> (6 * i) & 0x3F));
    }
    return bytes;
}

std::string StripTags(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A `<` with no `>` after it is kept as text.
        const std::size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            plain += text[i];
        } else {
            i = close;
        }
    }
    return plain;
}

}  // namespace engine
