#pragma once

#include "engine/Core.h"

// Makes a world object interactable: a trigger sphere round it, and a small marker over it.
class InteractionObj : public Component {
 public:
  void ShowDialog(bool show);
  // Its marker is drawn in the mission colour.
  bool IsMission() const;

  bool IsFishing = false;
};
