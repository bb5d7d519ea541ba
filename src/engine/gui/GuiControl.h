#pragma once

#include "engine/gui/GuiElement.h"
#include "engine/input/Input.h"

struct SpriteDef;

NAMED_ENUM(GuiState, Normal, Highlighted, Pressed, Selected, Disabled);
// How a control shows its state.
NAMED_ENUM(GuiTransition, None, Tint, SpriteSwap);

// A rectangle that takes touches. By itself it is a blocker or a pad that reports presses and drags; buttons, toggles,
// sliders and scroll views build on it.
class GuiControl : public GuiElement {
 public:
  static void Describe(Schema<GuiControl>& schema);
  // The nearest enabled control.
  static Ref<GuiControl> AtOrAbove(Ref<SceneNode> node);

  // Shown, enabled, and interactable as well as every group above it.
  bool IsUsable() const;
  bool IsPressed() const { return !Fingers.empty(); }
  GuiState State() const;
  Rgba ColorFor(GuiState state) const;

  void WhenEnabled() override;
  void WhenDisabled() override;

  bool Interactable = true;  // one that is not still stops touches
  float Reach = 0;           // how far outside its rectangle it takes touches
  GuiTransition Transition = GuiTransition::None;
  // What shows the state. With none, a tint covers all that is at and below the node, and a swap its own image.
  Ref<GuiGraphic> Target;
  Rgba NormalColor, HighlightedColor{0.92f, 0.92f, 0.92f}, PressedColor{0.72f, 0.72f, 0.72f}, SelectedColor;
  Rgba DisabledColor{0.55f, 0.55f, 0.58f, 0.75f};
  Shared<const SpriteDef> HighlightedSprite, PressedSprite, SelectedSprite, DisabledSprite;

  // The first finger came down, and the last one left. A release follows each press, even if it was hidden meanwhile.
  Signal<> OnPress, OnRelease;
  Signal<> OnDragBegin, OnDragEnd;
  Signal<Vec2> OnDrag;  // the move in screen pixels

 protected:
  // Runs when it is enabled and whenever its state has changed.
  virtual void ShowState(GuiState state);
  void Refresh() override;

  virtual void WhenPressed(const TouchPoint& /*touch*/) {}
  virtual void WhenTapped() {}
  // Whether it wants a finger that has travelled so far; if not, the controls around it are asked.
  virtual bool TakesDrag(Vec2 /*travel*/) const { return OnDrag.IsHeard() || OnDragBegin.IsHeard(); }
  virtual void BeginDrag(const TouchPoint& /*touch*/) { OnDragBegin(); }
  virtual void Drag(const TouchPoint& touch) { OnDrag(touch.Delta); }
  virtual void EndDrag(const TouchPoint& /*touch*/) { OnDragEnd(); }
  // False passes the turn outward.
  virtual bool TurnWheel(Vec2 /*notches*/) { return false; }

 private:
  friend class GuiTouches;

  void Press(const TouchPoint& touch);
  void Release(const TouchPoint& touch, bool isTap);

  std::vector<int> Fingers;
  bool IsHovered = false, IsSelected = false;
  std::optional<GuiState> ShownState;
};
