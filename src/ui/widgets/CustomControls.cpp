/*
 * Extends the engine's toggle and button, and adds two small components for a button's label and
 * for press reports. The toggle and button overrides call the base version first and then add
 * their own part to its result.
 */
#include "ui/widgets/CustomControls.h"

REGISTER_COMPONENT(ToggleCustom);
REGISTER_COMPONENT(ButtonCustom);
REGISTER_COMPONENT(UITextButton);
REGISTER_COMPONENT(UIButtonPressed);

void ToggleCustom::Describe(Schema<ToggleCustom>& schema) {
  schema.Inherit<GuiToggle>();
  FIELDS(ActiveGraphic);
}

void ToggleCustom::WhenLoaded() {
  GuiToggle::WhenLoaded();
  // Must come before UpdateToggle, so that the marks drawn at load already take this node into
  // account. Without an ActiveGraphic the base's Uncheck stays as it was.
  if (ActiveGraphic) Uncheck = ActiveGraphic->NodeRef();
  UpdateToggle();
}

void ButtonCustom::Describe(Schema<ButtonCustom>& schema) {
  schema.Inherit<GuiButton>();
  FIELDS(Normal, Disabled, AddedGraphics);
}

void ButtonCustom::ShowState(GuiState state) {
  GuiButton::ShowState(state);
  if (Transition == GuiTransition::Tint) {
    for (const auto& graphic : AddedGraphics) {
      if (graphic) graphic->StateTint = ColorFor(state);
    }
  } else if (Transition == GuiTransition::SpriteSwap && (state == GuiState::Normal || state == GuiState::Disabled)) {
    // Other states do not touch the sprite here. The node must carry a GuiImage.
    GetNode().Get<GuiImage>()->Sprite = state == GuiState::Normal ? Normal : Disabled;
  }
}

void UITextButton::SetText(std::string value) {
  // With no label below the node the text is dropped silently.
  if (const auto label = GetText()) label->Text = std::move(value);
}

void UIButtonPressed::Describe(Schema<UIButtonPressed>& schema) { OPERATIONS(OnPress); }

void UIButtonPressed::OnPress(bool pressed) {
  // Stored before the callback runs, so a listener that reads pressedState finds the new value.
  pressedState = pressed;
  Log::Debug("{0}", pressed);
  _OnPress(pressed);
}
