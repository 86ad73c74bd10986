#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Keeps empty pieces: "a__b" gives three.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string ToLower(std::string text);

/// The whole text, white space aside, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Malformed bytes read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Rich text without its tags.
std::string StripTags(std::string_view text);

}  // namespace engine
