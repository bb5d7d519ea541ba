#pragma once

#include "engine/gui/GuiRect.h"

// The base of every widget: a component that lives in its node's GuiRect.
class GuiElement : public Component {
 public:
  Ref<GuiRect> Rect() const;

  // For the layout pass: lets every enabled widget catch up with its public fields.
  static void RefreshAll();
  static void SettleAll();

  // A subclass that overrides these calls them too.
  void WhenEnabled() override;
  void WhenDisabled() override;

 protected:
  // Once a frame while enabled, after all game code and before layout and drawing.
  virtual void Refresh() {}
  // Likewise, but after layout.
  virtual void Settle() {}

 private:
  mutable Ref<GuiRect> OwnRect;
  ActiveSlot Slot;
};
