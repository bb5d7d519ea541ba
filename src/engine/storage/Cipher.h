#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// Malformed Base64, a key or vector of the wrong length, a wrong key or damaged ciphertext.
struct CipherError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The cipher and the encodings of stored text. Raw bytes travel in std::string.
namespace Cipher {

using KeyBytes = std::span<const uint8_t>;

// The stored form of a text: Base64 of the ciphertext of its UTF-16LE bytes.
std::string EncryptText(std::string_view text, KeyBytes key, KeyBytes iv);
std::string DecryptText(std::string_view stored, KeyBytes key, KeyBytes iv);

// AES-256-CBC with PKCS7 padding: a key of 32 bytes and a vector of 16.
std::string Encrypt(std::string_view bytes, KeyBytes key, KeyBytes iv);
std::string Decrypt(std::string_view bytes, KeyBytes key, KeyBytes iv);

// The standard alphabet, padded, on one line. Decoding skips white space.
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

// UTF-8 to UTF-16LE bytes and back. No byte-order mark is added or removed; what is malformed becomes U+FFFD.
std::string ToUtf16(std::string_view text);
std::string FromUtf16(std::string_view bytes);

}  // namespace Cipher
