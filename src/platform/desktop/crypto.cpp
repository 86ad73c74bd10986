/*
 * Encrypts and authenticates text with AES-256 in GCM mode, and supplies random bytes, SHA-256
 * digests and hex digits. Seal draws a fresh nonce, runs the cipher and joins the three pieces;
 * Unseal cuts them apart again and runs the same cipher in the other direction. A failure to seal
 * throws, while a text that does not unseal gives none.
 */
#include "platform/crypto.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>
#include <stdexcept>

namespace platform {
namespace {

// A sealed text is the nonce, the tag and then the encrypted bytes.
constexpr std::size_t NONCE_SIZE = 12, TAG_SIZE = 16;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

enum class Direction { Decrypt, Encrypt };

/// Encrypting writes `tag`; decrypting checks it.
std::optional<std::string> RunCipher(Direction direction, std::string_view key, std::string_view nonce,
                                     std::string_view input, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    const bool encrypts = direction == Direction::Encrypt;
    std::string output(input.size(), '\0');
    int length = 0;
    // Each step runs only if those before it succeeded. The key size is checked first, since
    // OpenSSL takes the key as a bare pointer. No nonce length is set, so NONCE_SIZE must match
    // GCM's default of 12. The expected tag goes in before the final call, which compares it; a
    // new tag can be read only after that call.
    const bool succeeded = context && key.size() == SEAL_KEY_SIZE &&
                           EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), encrypts) &&
                           EVP_CipherUpdate(context, Bytes(output), &length, Bytes(input), int(input.size())) &&
                           (encrypts || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag.data())) &&
                           EVP_CipherFinal_ex(context, Bytes(output) + length, &length) &&
                           (!encrypts || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, TAG_SIZE, tag.data()));
    // Bytes decrypted before a tag mismatch was found are dropped here.
    return succeeded ? std::optional(output) : std::nullopt;
}

}  // namespace

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Bytes(bytes), int(count)) != 1) throw std::runtime_error("The secure random source failed");
    return bytes;
}

std::string Sha256Hex(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(Bytes(bytes), bytes.size(), Bytes(digest));
    return ToHex(digest);
}

std::string ToHex(std::string_view bytes) {
    std::string digits;
    for (const unsigned char byte : bytes) digits += fmt::format("{:02x}", byte);
    return digits;
}

// The result is 28 bytes longer than `plain`: 100 bytes become 128. A key of the wrong size throws
// too.
std::string Seal(std::string_view key, std::string_view plain) {
    const std::string nonce = SecureRandomBytes(NONCE_SIZE);
    std::string tag(TAG_SIZE, '\0');
    const auto encrypted = RunCipher(Direction::Encrypt, key, nonce, plain, tag);
    if (!encrypted) throw std::runtime_error("Encryption failed");
    return nonce + tag + *encrypted;
}

std::optional<std::string> Unseal(std::string_view key, std::string_view sealed) {
    // Below 28 bytes the `substr` calls could start past the end and throw. Exactly 28 is a sealed
    // empty text.
    if (sealed.size() < NONCE_SIZE + TAG_SIZE) return std::nullopt;
    std::string tag(sealed.substr(NONCE_SIZE, TAG_SIZE));
    return RunCipher(Direction::Decrypt, key, sealed.substr(0, NONCE_SIZE), sealed.substr(NONCE_SIZE + TAG_SIZE), tag);
}

}  // namespace platform
