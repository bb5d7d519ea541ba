#include <numeric>

#include "engine/storage/Cipher.h"

namespace {

std::vector<uint8_t> Counting(size_t size, uint8_t first) {
  std::vector<uint8_t> bytes(size);
  std::iota(bytes.begin(), bytes.end(), first);
  return bytes;
}

const std::vector<uint8_t> Key = Counting(32, 0);
const std::vector<uint8_t> Iv = Counting(16, 100);

// Made by: iconv -t utf-16le | openssl enc -aes-256-cbc -K 000102... -iv 646566... -a -A
const std::pair<std::string, std::string> Samples[] = {
    {"Dusk 황혼 🌆", "cJtQJh2tsdBh9tdK5LmzQoN3rdk8oaW61hrggxTjbW0="},
    {"eight ch", "Lmt7THpwpDe8L7HZYK96w528oSmyg0imdcwJxehS578="},  // Exactly one block, so the padding is a second.
};

TEST(Cipher, AgreesWithTheOpensslCommand) {
  for (const auto& [text, stored] : Samples) {
    EXPECT_EQ(Cipher::EncryptText(text, Key, Iv), stored);
    EXPECT_EQ(Cipher::DecryptText(stored + "\r\n", Key, Iv), text);
  }
}

// A long text is enciphered a piece at a time, and must come out as it would whole.
TEST(Cipher, LongTextsAgreeWithTheWholeTextEnciphered) {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "Dusk " + std::to_string(i) + " 황혼 🌆 ";
  const std::string stored = Cipher::EncryptText(text, Key, Iv);
  // The length and the end of the openssl command's output (as above), which depends on every block before it.
  EXPECT_EQ(stored.size(), 125056);
  EXPECT_TRUE(stored.ends_with("Ahjs23Ol1+YkQ5DxX29S2Sx66JGN8iVykNr8eumQx69oPbcd"))
      << stored.substr(stored.size() - 48);
  EXPECT_EQ(Cipher::DecryptText(stored, Key, Iv), text);

  // Plain runs that end near where one piece ends, followed by a wide character, a broken one or nothing.
  for (const std::string_view last : {"", "z", "🌆", "황", "\xF0\x9F", "\xFF"}) {
    for (size_t run = 8186; run < 8196; ++run) {
      const std::string sample = std::string(run, 'a') + std::string(last) + "end";
      EXPECT_EQ(Cipher::EncryptText(sample, Key, Iv),
                Cipher::ToBase64(Cipher::Encrypt(Cipher::ToUtf16(sample), Key, Iv)))
          << run << " " << last;
    }
  }
}

TEST(Cipher, DamageAndWrongKeysThrow) {
  const std::string stored = Samples[0].second;
  EXPECT_THROW(Cipher::DecryptText(stored, Counting(32, 1), Iv), CipherError);
  EXPECT_THROW(Cipher::DecryptText(stored, Counting(16, 0), Iv), CipherError);
  EXPECT_THROW(Cipher::DecryptText(stored.substr(0, 24), Key, Iv), CipherError);
  for (const char* bad : {"QUJ", "QU!D", "Q===", "QQ==QUJD", "QQ=D", "QUJD===="}) {
    EXPECT_THROW(Cipher::FromBase64(bad), CipherError) << bad;
  }
}

TEST(Cipher, EncodingsTakeEveryLengthAndMendBrokenText) {
  for (std::string bytes; bytes.size() < 8; bytes += static_cast<char>(255 - 51 * bytes.size())) {
    EXPECT_EQ(Cipher::FromBase64(Cipher::ToBase64(bytes)), bytes);
  }
  const std::pair<const char*, const char*> standard[] = {{"", ""},
                                                          {"f", "Zg=="},
                                                          {"fo", "Zm8="},
                                                          {"foo", "Zm9v"},
                                                          {"foob", "Zm9vYg=="},
                                                          {"fooba", "Zm9vYmE="},
                                                          {"\xFB\xFF\xBF", "+/+/"}};
  for (const auto& [bytes, text] : standard) EXPECT_EQ(Cipher::ToBase64(bytes), text) << bytes;
  using namespace std::string_literals;
  EXPECT_EQ(Cipher::FromUtf16("\x00\xD8z\x00!"s), "\uFFFDz\uFFFD");
  EXPECT_EQ(Cipher::ToUtf16("\xFFz"), "\xFD\xFFz\x00"s);
}

}  // namespace
