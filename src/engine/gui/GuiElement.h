#pragma once

#include "engine/gui/GuiRect.h"

// The base of every widget: a component that lives in its node's GuiRect.
class GuiElement : public Component {
 public:
  Ref<GuiRect> Rect() const;

  // For the layout pass: lets every enabled widget catch up with its public fields.
  static void RefreshAll();

  // A subclass that overrides these calls them too.
  void WhenEnabled() override;
  void WhenDisabled() override;

 protected:
  // Once a frame while enabled, after all game code and before layout and drawing.
  virtual void Refresh() {}

 private:
  mutable Ref<GuiRect> OwnRect;
  ActiveSlot Slot;
};

// Fades, locks or lets touches through everything at and below its node.
class GuiGroup : public GuiElement {
 public:
  static void Describe(Schema<GuiGroup>& schema);
  void WhenEnabled() override;

  float Alpha = 1;
  bool Interactable = true;
  bool BlocksTouches = true;
};

// Hides what its node's descendants have outside its rectangle, from the eye and from touches.
class GuiClip : public GuiElement {
 public:
  void WhenEnabled() override;
};
