/*
 * Describes the playback settings of an effect template to the schema.
 */
#include "presentation/effects/EffectUtil.h"

#include "data/Enums.h"

REGISTER_COMPONENT(EffectUtil);

void EffectUtil::Describe(Schema<EffectUtil>& schema) {
  FIELDS(PlayTime, FollowFireBone, IsUpdateDir, IsUpdateFlip, UseLowSpec);
}
