/*
 * Lays out the sound table and looks up volumes, with 1 as the neutral factor.
 */
#include "data/common/SoundInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, SoundInfo) {
  COLUMNS(SoundFileName).Sound();
  COLUMNS(Volume).Positive();
}

float SOUND_INFO::GetVolume(std::string_view fileName) {
  const Row row = Get(fileName);
  return row ? row->Volume : 1.0f;
}
