/*
 * Computes a table file's hash and compares it with the number stored beside the file.
 */
#include "foundation/tables/DataParserChecker.h"

#include "engine/storage/Resources.h"

int DataParserChecker::Hash(std::string_view storedText) {
  constexpr uint32_t kSeed = 0x6D2B79F5, kStep = 131, kMix = 0x9E3779B1;
  // Bytes at even and odd positions feed separate sums, joined at the end; unsigned arithmetic
  // wraps by definition.
  uint32_t even = kSeed, odd = kSeed;
  for (size_t i = 0; i < storedText.size(); i += 2) {
    even = (even * kStep) ^ static_cast<uint8_t>(storedText[i]);
    if (i + 1 < storedText.size()) odd = (odd * kStep) ^ static_cast<uint8_t>(storedText[i + 1]);
  }
  return static_cast<int>(even + odd * kMix);
}

bool DataParserChecker::Confirm(std::string_view key, int code) {
  // A missing hash file reads as no value, which equals no text, so the table fails.
  return Resources::Read(Format("Data/{0}", key), "hash") == std::to_string(code);
}
