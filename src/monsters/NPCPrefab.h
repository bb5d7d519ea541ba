#pragma once

#include "engine/Core.h"

class CameraAlphaObj;

// The root of an NPC's sprite body, the template "NPC/<resource>".
class NPCPrefab : public Component {
 public:
  static void Describe(Schema<NPCPrefab>& schema);

  // Each sprite on the objects' layer is sorted by its own ground point; a "SpriteChild" sits just over its parent.
  void UpdateSorting();
  void SetFlip(bool flip);
  // A shed that the leader can walk behind fades while it hides her, as a building does.
  void UpdateAlphaObj();

  Ref<SceneNode> InteractionPos;  // where the talk point goes, if not at the origin
  Ref<CameraAlphaObj> AlphaObj;   // none for a body too low to hide anyone
  bool UseFlip = false;
};
