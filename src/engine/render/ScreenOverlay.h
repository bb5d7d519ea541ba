#pragma once

#include "engine/Core.h"
#include "engine/render/DrawList.h"

// Something painted over all cameras while it is enabled, in screen pixels from the bottom left: the GUI's canvas.
class ScreenOverlay : public Component {
 public:
  // It may lay itself out first, but must not enable or disable overlays.
  virtual void DrawOverlay(DrawList& list) = 0;
  // The higher is painted later; equals in the order in which they were enabled.
  virtual int OverlayOrder() const { return 0; }

  // A subclass that overrides these calls them too.
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  ActiveSlot listSlot;
};
