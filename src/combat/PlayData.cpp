#include "combat/PlayData.h"

REGISTER_COMPONENT(PlayData);

PlayData::SquadValue::SquadValue() { NotBuilt(); }
