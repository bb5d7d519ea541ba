#include "engine/storage/Cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

#include "engine/core/Strings.h"

namespace {

constexpr size_t KeySize = 32;
constexpr size_t BlockSize = 16;
constexpr char32_t Replacement = 0xFFFD;

const unsigned char* Raw(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Raw(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::string RunAes(std::string_view input, Cipher::KeyBytes key, Cipher::KeyBytes iv, bool encrypt) {
  if (key.size() != KeySize || iv.size() != BlockSize) throw CipherError("the key needs 32 bytes and the vector 16");
  if (input.size() > INT_MAX / 2) throw CipherError("the text is too long");

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  std::string output(input.size() + BlockSize, '\0');
  int body = 0;
  int tail = 0;
  const bool done = context &&
                    EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt) &&
                    EVP_CipherUpdate(context.get(), Raw(output), &body, Raw(input), static_cast<int>(input.size())) &&
                    EVP_CipherFinal_ex(context.get(), Raw(output) + body, &tail);
  if (!done) throw CipherError(encrypt ? "the cipher failed" : "the key is wrong or the ciphertext is damaged");
  output.resize(body + tail);
  return output;
}

constexpr int NotADigit = -1;
constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr auto Base64Digits = [] {
  std::array<int, 256> digits{};
  digits.fill(NotADigit);
  for (size_t i = 0; i < Base64Alphabet.size(); ++i) {
    digits[static_cast<unsigned char>(Base64Alphabet[i])] = static_cast<int>(i);
  }
  return digits;
}();

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

}  // namespace

namespace Cipher {

std::string EncryptText(std::string_view text, KeyBytes key, KeyBytes iv) {
  return ToBase64(Encrypt(ToUtf16(text), key, iv));
}

std::string DecryptText(std::string_view stored, KeyBytes key, KeyBytes iv) {
  return FromUtf16(Decrypt(FromBase64(stored), key, iv));
}

std::string Encrypt(std::string_view bytes, KeyBytes key, KeyBytes iv) { return RunAes(bytes, key, iv, true); }

std::string Decrypt(std::string_view bytes, KeyBytes key, KeyBytes iv) { return RunAes(bytes, key, iv, false); }

// Written here rather than by the library, which takes twice as long over a long game's save.
std::string ToBase64(std::string_view bytes) {
  if (bytes.size() > INT_MAX / 2) throw CipherError("the text is too long");
  const auto digit = [](uint32_t group, int shift) { return Base64Alphabet[(group >> shift) & 63]; };
  std::string text((bytes.size() + 2) / 3 * 4, '=');
  char* out = text.data();
  const unsigned char* in = Raw(bytes);
  size_t left = bytes.size();
  for (; left >= 3; left -= 3, in += 3, out += 4) {
    const uint32_t group = uint32_t{in[0]} << 16 | uint32_t{in[1]} << 8 | in[2];
    out[0] = digit(group, 18);
    out[1] = digit(group, 12);
    out[2] = digit(group, 6);
    out[3] = digit(group, 0);
  }
  if (left > 0) {
    const uint32_t group = uint32_t{in[0]} << 16 | (left > 1 ? uint32_t{in[1]} << 8 : 0);
    out[0] = digit(group, 18);
    out[1] = digit(group, 12);
    if (left > 1) out[2] = digit(group, 6);
  }
  return text;
}

// The library's decoder takes padding in the middle of a text for zeros, which would hide damage.
std::string FromBase64(std::string_view text) {
  std::string bytes(text.size() / 4 * 3 + 3, '\0');
  char* out = bytes.data();
  uint32_t group = 0;
  int digits = 0;
  int padding = 0;
  for (const unsigned char letter : text) {
    if (const int digit = Base64Digits[letter]; digit != NotADigit && padding == 0) {
      group = group << 6 | digit;
    } else if (letter == '=' && digits >= 2) {
      group <<= 6;
      ++padding;
    } else if (letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n') {
      continue;
    } else {
      throw CipherError("the text is not Base64");
    }
    if (++digits < 4) continue;
    *out++ = static_cast<char>(group >> 16);
    *out++ = static_cast<char>(group >> 8);
    *out++ = static_cast<char>(group);
    digits = 0;
  }
  if (digits != 0) throw CipherError("the Base64 text is cut short");
  bytes.resize(out - bytes.data() - padding);
  return bytes;
}

std::string ToUtf16(std::string_view text) {
  std::string bytes(text.size() * 2, '\0');
  char* out = bytes.data();
  const auto put = [&out](char32_t unit) {
    *out++ = static_cast<char>(unit);
    *out++ = static_cast<char>(unit >> 8);
  };
  for (size_t at = 0; at < text.size();) {
    // Saves are mostly plain ASCII, which goes across a run at a time.
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) {
      *out++ = text[at++];
      *out++ = '\0';
    }
    if (at == text.size()) break;
    const char32_t code = Strings::Next(text, at);
    if (code < 0x10000) {
      put(code);
    } else {
      put(0xD800 + ((code - 0x10000) >> 10));
      put(0xDC00 + (code & 0x3FF));
    }
  }
  bytes.resize(out - bytes.data());
  return bytes;
}

std::string FromUtf16(std::string_view bytes) {
  const size_t count = bytes.size() / 2;
  const auto unit = [raw = Raw(bytes)](size_t i) { return static_cast<char32_t>(raw[2 * i] | raw[2 * i + 1] << 8); };
  std::string text;
  text.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const char32_t code = unit(i);
    if (code < 0x80) {
      text.push_back(static_cast<char>(code));
    } else if (IsHighSurrogate(code) && i + 1 < count && IsLowSurrogate(unit(i + 1))) {
      Strings::Append(text, 0x10000 + ((code & 0x3FF) << 10) + (unit(++i) & 0x3FF));
    } else {
      Strings::Append(text, IsHighSurrogate(code) || IsLowSurrogate(code) ? Replacement : code);
    }
  }
  if (bytes.size() % 2 != 0) Strings::Append(text, Replacement);
  return text;
}

}  // namespace Cipher
