#pragma once

#include <string>
#include <string_view>

/// Checks and escapes for addresses that come from a server or from the player.
namespace platform {

/// An http or https address with a host, and without blanks or control characters.
bool IsWebLink(std::string_view url);

/// Opens a web or store ("market:") link, and logs any other as refused.
void OpenPromotedLink(const std::string& url);

/// Escapes everything but letters, digits and "-._~", for one path segment or query value.
std::string PercentEncode(std::string_view text);
/// A malformed escape stays as it is.
std::string PercentDecode(std::string_view text);

}  // namespace platform
