/*
 * Tracks the fingers on a control and shows its state. Press and Release keep the list of fingers,
 * State derives one state from it and from the flags, and Refresh calls ShowState when that
 * differs from the state last shown. Fingers are kept while the control is disabled, so a later
 * Release still finds its press.
 */
#include "engine/gui/GuiControl.h"

#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiImage.h"

REGISTER_COMPONENT(GuiControl);

void GuiControl::Describe(Schema<GuiControl>& schema) {
  schema.Inherit<GuiElement>();
  FIELDS(Interactable, Reach, Transition, Target, NormalColor, HighlightedColor, PressedColor, SelectedColor,
         DisabledColor, HighlightedSprite, PressedSprite, SelectedSprite, DisabledSprite, OnPress, OnRelease,
         OnDragBegin, OnDragEnd, OnDrag);
}

Ref<GuiControl> GuiControl::AtOrAbove(Ref<SceneNode> node) {
  for (; node; node = node->Parent()) {
    const Ref<GuiControl> control = node->Get<GuiControl>();
    if (control && control->IsActiveAndEnabled()) return control;
  }
  return {};
}

// One enabled group that is not interactable, at any height, is enough to refuse; a disabled group
// has no say.
bool GuiControl::IsUsable() const {
  if (!Interactable || !IsActiveAndEnabled()) return false;
  for (Ref<GuiRect> rect = Rect(); rect; rect = rect->ParentRect()) {
    const Ref<GuiGroup>& group = rect->Live.Group;
    if (group && group->IsActiveAndEnabled() && !group->Interactable) return false;
  }
  return true;
}

GuiState GuiControl::State() const {
  // The order is the priority: a control both pressed and hovered is Pressed, and hovering hides
  // the selection.
  if (!IsUsable()) return GuiState::Disabled;
  if (IsPressed()) return GuiState::Pressed;
  return IsHovered ? GuiState::Highlighted : IsSelected ? GuiState::Selected : GuiState::Normal;
}

Rgba GuiControl::ColorFor(GuiState state) const {
  // The colours must stand in the order of GuiState, whose value is the index.
  return std::array{NormalColor, HighlightedColor, PressedColor, SelectedColor, DisabledColor}[static_cast<int>(state)];
}

void GuiControl::WhenEnabled() {
  GuiElement::WhenEnabled();
  Rect()->Live.Control = this;
}

void GuiControl::WhenDisabled() {
  GuiElement::WhenDisabled();
  IsHovered = IsSelected = false;
  // State() would now be Disabled for any control, so the resting look is chosen by Interactable
  // alone. Clearing ShownState makes the next Refresh show the state anew.
  if (std::exchange(ShownState, std::nullopt)) ShowState(Interactable ? GuiState::Normal : GuiState::Disabled);
}

void GuiControl::Refresh() {
  if (Transition == GuiTransition::None) return;
  const GuiState state = State();
  if (std::exchange(ShownState, state) != state) ShowState(state);
}

void GuiControl::ShowState(GuiState state) {
  if (Transition == GuiTransition::Tint) (Target ? Target->StateTint : Rect()->Live.Tint) = ColorFor(state);
  if (Transition != GuiTransition::SpriteSwap) return;
  // Also in the order of GuiState; the empty first entry takes the swapped sprite away again.
  const std::array<Shared<const SpriteDef>, 5> sprites{nullptr, HighlightedSprite, PressedSprite, SelectedSprite,
                                                       DisabledSprite};
  if (const Ref<GuiImage> image = Target ? Target.As<GuiImage>() : GetNode().Get<GuiImage>()) {
    image->StateSprite = sprites[static_cast<int>(state)];
  }
}

void GuiControl::Press(const TouchPoint& touch) {
  if (!IsUsable()) return;
  Fingers.push_back(touch.FingerId);
  WhenPressed(touch);
  // Every finger reaches WhenPressed, but only the first raises the signal.
  if (Fingers.size() == 1) OnPress();
}

void GuiControl::Release(const TouchPoint& touch, bool isTap) {
  // A finger whose press was refused is not in the list and ends here. With two fingers down, only
  // the second to lift goes on, and its isTap decides.
  if (std::erase(Fingers, touch.FingerId) == 0 || IsPressed()) return;
  OnRelease();
  // Asked after OnRelease, whose listeners may have disabled the control.
  if (isTap && IsUsable()) WhenTapped();
}
