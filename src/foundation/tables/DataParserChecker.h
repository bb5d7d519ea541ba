#pragma once

#include "engine/Core.h"

// The integrity test of table files. The packer leaves each file's expected hash beside it ("Data/ItemInfo.hash"), so
// editing content needs no compile. It finds damage and casual edits; it is no defence against a determined player.
struct DataParserChecker {
  static int Hash(std::string_view storedText);
  // Whether `code` is the hash expected of the table with that record name.
  static bool Confirm(std::string_view key, int code);
};

struct DataParserError {
  // Raised for good once any table has failed its integrity test.
  static inline PerRun<bool> Value;
};
