#pragma once

#include "engine/gui/GuiElement.h"
#include "engine/render/KeptPicture.h"

// Paints its node and everything below it from a picture that it keeps while they would paint the same, and as usual
// in the frame that anything under it changes: for frames and buttons that stay still, whose sprites are otherwise
// sampled anew, layer on layer, at every frame. KeptPicture says how a change is seen.
class GuiKept : public GuiElement {
 public:
  void WhenEnabled() override;
  void WhenDisabled() override;

  KeptPicture Picture;
};
