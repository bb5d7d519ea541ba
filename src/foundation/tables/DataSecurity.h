#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// An AES key and its initialisation vector. The tables have one pair and the save another; both are settings.
struct DataSecurity {
  // The pair "Security.<name>.Key" and "Security.<name>.IV": "Tables" or "Save".
  static DataSecurity FromSettings(std::string_view name);

  std::vector<uint8_t> Key;
  std::vector<uint8_t> IV;
};

namespace Util {

// Base64 of the AES-CBC ciphertext of the text's UTF-16LE bytes, and back. An empty text stays empty.
std::string EncryptString(std::string_view inputText, const std::vector<uint8_t>& key, const std::vector<uint8_t>& iv);
// Throws CipherError for a text that will not decipher.
std::string DecryptString(std::string_view inputText, const std::vector<uint8_t>& key, const std::vector<uint8_t>& iv);

}  // namespace Util
