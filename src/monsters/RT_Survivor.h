#pragma once

#include "combat/previews/CharPreview.h"
#include "monsters/Survivor.h"

// The preview of a survivor, or of anyone else on the player's side who has a monster's row.
class RT_Survivor : public CharPreview<Survivor> {
 public:
  void Load(Shared<const MonsterInfo> row, int index);
};
