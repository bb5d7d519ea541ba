#pragma once

#include "engine/Core.h"

class InteractionObj;

// The triggers on which the leader can stop to start a timed action. Each name is the tag of their nodes.
NAMED_ENUM(eEventAreaType, None, EA_Gate, EA_Door, EA_Injury);

namespace GameUtil {

// Outside the world it is day.
bool IsDay();
bool IsNight();
// Whether lights and night scopes should work now: outdoors, in the dark.
bool EnabledNightGear();
// Whether the leader wears head gear with night vision.
bool IsActiveNightVision();
// The nearest point of the area that can be stood on.
Vec3 AdjustPos(Vec3 pos, const Rect2& area);
// Starts what the object offers; `endCallback` hears when it is over.
void OnInteraction(Ref<InteractionObj> nearObj, Callback<> endCallback);

// None for any other tag.
inline eEventAreaType ConvertEventArea(std::string_view tag) {
  return EnumFromName<eEventAreaType>(tag).value_or(eEventAreaType::None);
}

}  // namespace GameUtil
