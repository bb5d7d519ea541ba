#pragma once

#include "engine/gui/GuiElement.h"

// Fades, locks or lets touches through everything at and below its node.
class GuiGroup : public GuiElement {
 public:
  static void Describe(Schema<GuiGroup>& schema);
  void WhenEnabled() override;

  float Alpha = 1;
  bool Interactable = true;
  bool BlocksTouches = true;
};
