#pragma once

#include "engine/Core.h"

struct CharInfo;

// A squad character by id. The saved character derives from it.
struct CharData {
  // Empty when the id has no row.
  Shared<const CharInfo> Data() const;

  std::string CharID;
};
