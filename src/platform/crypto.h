#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Bytes from the system's secure source, which no seed affects. Throws when the source fails.
std::string SecureRandomBytes(std::size_t count);

/// The digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

inline constexpr std::size_t SEAL_KEY_SIZE = 32;

/// Authenticated encryption (AES-256-GCM) under a key of `SEAL_KEY_SIZE` bytes.
std::string Seal(std::string_view key, std::string_view plain);
/// None under another key, or when a single byte was changed.
std::optional<std::string> Unseal(std::string_view key, std::string_view sealed);

}  // namespace platform
