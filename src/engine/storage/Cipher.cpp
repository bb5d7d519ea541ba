#include "engine/storage/Cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <memory>

#include "engine/core/Strings.h"

namespace {

constexpr size_t KeySize = 32;
constexpr size_t BlockSize = 16;
constexpr char32_t Replacement = 0xFFFD;

const unsigned char* Raw(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Raw(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Context StartAes(Cipher::KeyBytes key, Cipher::KeyBytes iv, bool encrypt) {
  if (key.size() != KeySize || iv.size() != BlockSize) throw CipherError("the key needs 32 bytes and the vector 16");
  Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt)) {
    throw CipherError("the cipher failed");
  }
  return context;
}

std::string RunAes(std::string_view input, Cipher::KeyBytes key, Cipher::KeyBytes iv, bool encrypt) {
  const Context context = StartAes(key, iv, encrypt);
  if (input.size() > INT_MAX / 2) throw CipherError("the text is too long");
  std::string output(input.size() + BlockSize, '\0');
  int body = 0;
  int tail = 0;
  const bool done = EVP_CipherUpdate(context.get(), Raw(output), &body, Raw(input), static_cast<int>(input.size())) &&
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

size_t Base64Size(size_t bytes) { return (bytes + 2) / 3 * 4; }

char Base64Digit(uint32_t group, int shift) { return Base64Alphabet[(group >> shift) & 63]; }

// Encodes the whole groups of three at the start of `bytes` to `out`, and returns how many bytes were left over.
// Two digits at a look-up.
constexpr auto Base64Pairs = [] {
  std::array<std::array<char, 2>, 4096> pairs{};
  for (size_t i = 0; i < pairs.size(); ++i) pairs[i] = {Base64Alphabet[i >> 6], Base64Alphabet[i & 63]};
  return pairs;
}();

size_t PutBase64Groups(const unsigned char* in, size_t bytes, char*& out) {
  for (; bytes >= 3; bytes -= 3, in += 3, out += 4) {
    const uint32_t group = uint32_t{in[0]} << 16 | uint32_t{in[1]} << 8 | in[2];
    std::memcpy(out, Base64Pairs[group >> 12].data(), 2);
    std::memcpy(out + 2, Base64Pairs[group & 0xFFF].data(), 2);
  }
  return bytes;
}

// The last one or two bytes, padded.
void PutBase64Tail(const unsigned char* in, size_t bytes, char* out) {
  if (bytes == 0) return;
  const uint32_t group = uint32_t{in[0]} << 16 | (bytes > 1 ? uint32_t{in[1]} << 8 : 0);
  out[0] = Base64Digit(group, 18);
  out[1] = Base64Digit(group, 12);
  out[2] = bytes > 1 ? Base64Digit(group, 6) : '=';
  out[3] = '=';
}

// Writes UTF-16LE from `at` on until `out` has less room than one character takes, and returns the length written.
size_t PutUtf16(std::string_view text, size_t& at, std::span<char> out) {
  static_assert(std::endian::native == std::endian::little);
  // Four letters of ASCII, each followed by a zero byte.
  const auto spread = [](uint64_t four) {
    four = (four | four << 16) & 0x0000FFFF0000FFFF;
    return (four | four << 8) & 0x00FF00FF00FF00FF;
  };
  char* put = out.data();
  char* const end = out.data() + out.size();
  const auto unit = [&put](char32_t code) {
    *put++ = static_cast<char>(code);
    *put++ = static_cast<char>(code >> 8);
  };
  while (at < text.size() && end - put >= 4) {
    // Saves are mostly plain ASCII, which goes across eight letters at a time.
    for (uint64_t eight = 0; text.size() - at >= 8 && end - put >= 16; at += 8, put += 16) {
      std::memcpy(&eight, text.data() + at, 8);
      if ((eight & 0x8080808080808080) != 0) break;
      const std::array<uint64_t, 2> wide = {spread(eight & 0xFFFFFFFF), spread(eight >> 32)};
      std::memcpy(put, wide.data(), 16);
    }
    if (at == text.size() || end - put < 4) break;
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      unit(static_cast<unsigned char>(text[at++]));
      continue;
    }
    const char32_t code = Strings::Next(text, at);
    if (code < 0x10000) {
      unit(code);
    } else {
      unit(0xD800 + ((code - 0x10000) >> 10));
      unit(0xDC00 + (code & 0x3FF));
    }
  }
  return put - out.data();
}

}  // namespace

namespace Cipher {

// A slice at a time, UTF-16, cipher and Base64 one after the other, so that what each step reads is still in the
// cache; only the stored text is as long as the whole.
std::string EncryptText(std::string_view text, KeyBytes key, KeyBytes iv) {
  const Context context = StartAes(key, iv, true);
  // No character takes more bytes in UTF-16 than in UTF-8.
  if (text.size() > INT_MAX / 4) throw CipherError("the text is too long");
  constexpr size_t Slice = 16 * 1024;
  std::array<char, Slice> wide{};
  std::array<unsigned char, Slice + 2 * BlockSize> ciphered{};
  std::string stored(Base64Size(text.size() * 2 + BlockSize), '\0');
  char* out = stored.data();
  size_t carried = 0;  // ciphertext bytes short of a whole Base64 group, kept for the next slice
  for (size_t at = 0; at < text.size();) {
    const size_t length = PutUtf16(text, at, wide);
    int made = 0;
    if (!EVP_CipherUpdate(context.get(), ciphered.data() + carried, &made,
                          reinterpret_cast<const unsigned char*>(wide.data()), static_cast<int>(length))) {
      throw CipherError("the cipher failed");
    }
    const size_t ready = carried + made;
    carried = PutBase64Groups(ciphered.data(), ready, out);
    std::memmove(ciphered.data(), ciphered.data() + ready - carried, carried);
  }
  int tail = 0;
  if (!EVP_CipherFinal_ex(context.get(), ciphered.data() + carried, &tail)) throw CipherError("the cipher failed");
  const size_t left = PutBase64Groups(ciphered.data(), carried + tail, out);
  PutBase64Tail(ciphered.data() + carried + tail - left, left, out);
  stored.resize(out - stored.data() + (left > 0 ? 4 : 0));
  return stored;
}

std::string DecryptText(std::string_view stored, KeyBytes key, KeyBytes iv) {
  return FromUtf16(Decrypt(FromBase64(stored), key, iv));
}

std::string Encrypt(std::string_view bytes, KeyBytes key, KeyBytes iv) { return RunAes(bytes, key, iv, true); }

std::string Decrypt(std::string_view bytes, KeyBytes key, KeyBytes iv) { return RunAes(bytes, key, iv, false); }

// Written here rather than by the library, which takes twice as long over a long game's save.
std::string ToBase64(std::string_view bytes) {
  if (bytes.size() > INT_MAX / 2) throw CipherError("the text is too long");
  std::string text(Base64Size(bytes.size()), '\0');
  char* out = text.data();
  const size_t left = PutBase64Groups(Raw(bytes), bytes.size(), out);
  PutBase64Tail(Raw(bytes) + bytes.size() - left, left, out);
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
  std::string bytes(text.size() * 2 + 4, '\0');
  size_t at = 0;
  bytes.resize(PutUtf16(text, at, bytes));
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
