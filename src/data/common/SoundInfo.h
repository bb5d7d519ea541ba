#pragma once

#include "data/TableAccessor.h"

// The place of one sound in the mix.
struct SoundInfo {
  std::string SoundFileName;
  float Volume = 0;  // a factor
};

using SoundInfoTable = DataParser<std::string, SoundInfo>;

struct SOUND_INFO : TableAccessor<SoundInfoTable> {
  // 1 for a sound without a row.
  static float GetVolume(std::string_view fileName);
};
