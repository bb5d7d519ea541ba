#pragma once

#include "engine/gui/GuiElement.h"

// Hides what its node's descendants have outside its rectangle, from the eye and from touches.
class GuiClip : public GuiElement {
 public:
  void WhenEnabled() override;
};
