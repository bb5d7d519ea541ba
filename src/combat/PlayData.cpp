#include "combat/PlayData.h"

Ref<PlayData> PlayData::SquadInst() {
  NotBuilt();
  return {};
}
