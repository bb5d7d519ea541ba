#pragma once

#include "engine/Core.h"

class BaseObject;

// A mark over a world object that only the minimap's camera sees.
class ObjMinimapIcon : public Component {
 public:
  static Ref<ObjMinimapIcon> Create(Ref<BaseObject> owner, Rgba color, const std::string& iconName, int layerID);
  // Nothing when the owner has none.
  static void Remove(Ref<BaseObject> owner);
};
