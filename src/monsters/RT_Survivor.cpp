/*
 * Prepares the preview texture, fills the survivor at level 1, then poses it.
 */
#include "monsters/RT_Survivor.h"

REGISTER_COMPONENT(RT_Survivor);

void RT_Survivor::Load(Shared<const MonsterInfo> row, int index) {
  InitRT(TextureSize);
  SetByData(row, 1, {});
  StandAtEase(index);
}
