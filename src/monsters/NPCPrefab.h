#pragma once

#include "engine/Core.h"

// The root of an NPC's sprite body, the template "NPC/<resource>".
class NPCPrefab : public Component {
 public:
  static void Describe(Schema<NPCPrefab>& schema);

  // Each sprite on the objects' layer is sorted by its own ground point; a "SpriteChild" sits just over its parent.
  void UpdateSorting();
  void SetFlip(bool flip);

  Ref<SceneNode> InteractionPos;  // where the talk point goes, if not at the origin
  bool UseFlip = false;
};
