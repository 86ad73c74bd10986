/*
 * Decides which links may be opened, and converts text to and from percent escapes. The link
 * checks share one scheme test that also refuses blanks and control characters, and a link that
 * passes goes to the device.
 */
#include "platform/links.h"

#include <algorithm>
#include <charconv>

#include "engine/log.h"
#include "engine/string_tools.h"
#include "platform/device.h"

namespace platform {
namespace {

// The scheme must be given in lower case, as only the address is lowered. Something must follow
// it, which lets IsWebLink read the next character.
bool HasScheme(std::string_view url, std::string_view scheme) {
    const bool isOneWord = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == '\x7f'; });
    return isOneWord && url.size() > scheme.size() &&
           engine::ToLower(std::string(url.substr(0, scheme.size()))) == scheme;
}

bool IsUnreserved(char c) {
    const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return isLetter || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

bool IsWebLink(std::string_view url) {
    const auto hasHostAfter = [&](std::string_view start) { return HasScheme(url, start) && url[start.size()] != '/'; };
    return hasHostAfter("http://") || hasHostAfter("https://");
}

void OpenPromotedLink(const std::string& url) {
    if (IsWebLink(url) || HasScheme(url, "market:")) return GetDevice().OpenUrl(url);
    engine::log::Warning("An ad's link was not opened: it leads neither to the web nor to the store");
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Works byte by byte, so "é" in UTF-8 becomes "%C3%A9"; the cast keeps such bytes from
        // being formatted as negative numbers.
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    constexpr std::size_t ESCAPE_LENGTH = 3;
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must be consumed: "%41" becomes "A", while "%4G" stops after one digit, so
        // just its "%" is copied and reading goes on at "4".
        const bool isEscape = text[0] == '%' && text.size() >= ESCAPE_LENGTH &&
                              std::from_chars(&text[1], &text[2] + 1, byte, 16).ptr == &text[2] + 1;
        decoded += isEscape ? char(byte) : text[0];
        text.remove_prefix(isEscape ? ESCAPE_LENGTH : 1);
    }
    return decoded;
}

}  // namespace platform
