#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The binary form of the ".dat" files: a stream whose root object is one UTF-8 string.
std::string EncodeStringRecord(std::string_view text);

/// None for anything else, or for a stream cut short. Bytes after its end are ignored.
std::optional<std::string> DecodeStringRecord(std::string_view bytes);

}  // namespace platform
