#pragma once

#include "engine/Core.h"

class BaseChar;
class BaseObject;
class EnemyChar;
class GatheringObject;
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
// Onto open ground within the map's spawn rectangle.
void AdjustPos(Ref<BaseChar> c);
// x by y cells, row by row from the top left.
std::vector<Rect2> DivideRect(const Rect2& rect, int x, int y);
// From its row and the pooled template of its behaviour; empty without either.
Ref<EnemyChar> CreateMob(const std::string& mobID, int level, Vec3 pos, bool isUpdate);
// Whether the minimap of the field HUD marks it.
bool HasMapIcon(Ref<BaseObject> obj);

// None for any other tag.
inline eEventAreaType ConvertEventArea(std::string_view tag) {
  return EnumFromName<eEventAreaType>(tag).value_or(eEventAreaType::None);
}
// False, with None, for a tag that names no kind.
inline bool ConvertEventArea(std::string_view tag, eEventAreaType& type) {
  const std::optional<eEventAreaType> parsed = EnumFromName<eEventAreaType>(tag);
  type = parsed.value_or(eEventAreaType::None);
  return parsed.has_value();
}

// Starts what the object offers; `endCallback` hears when it is over.
void OnInteraction(Ref<InteractionObj> nearObj, Callback<> endCallback);
void OnInteractionGatheringObj(Ref<GatheringObject> g, Callback<> endCallback);
// Whether the minimap shows it.
bool HasMapIcon(Ref<BaseObject> obj);

}  // namespace GameUtil
