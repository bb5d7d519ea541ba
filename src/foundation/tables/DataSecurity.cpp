/*
 * Fetches a named key pair from the settings and wraps the cipher for texts.
 */
#include "foundation/tables/DataSecurity.h"

#include "engine/core/Format.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/Settings.h"

DataSecurity DataSecurity::FromSettings(std::string_view name) {
  return {Settings::Bytes(Format("Security.{0}.Key", name)), Settings::Bytes(Format("Security.{0}.IV", name))};
}

namespace Util {

std::string EncryptString(std::string_view inputText, const std::vector<uint8_t>& key, const std::vector<uint8_t>& iv) {
  return inputText.empty() ? std::string() : Cipher::EncryptText(inputText, key, iv);
}

std::string DecryptString(std::string_view inputText, const std::vector<uint8_t>& key, const std::vector<uint8_t>& iv) {
  // Empty text bypasses the cipher in both directions, so what EncryptString left empty comes back
  // empty instead of being handed over as ciphertext.
  return inputText.empty() ? std::string() : Cipher::DecryptText(inputText, key, iv);
}

}  // namespace Util
