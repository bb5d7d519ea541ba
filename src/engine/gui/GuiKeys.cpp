/*
 * Turns held keys into virtual fingers of Input. GuiKeyFinger owns at most one finger, which its
 * subclasses put down and lift from EachFrame, and disabling lifts it as well. GuiKey presses the
 * middle of its control, while GuiKeyStick drags from its node's position.
 */
#include "engine/gui/GuiKeys.h"

#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiControl.h"

REGISTER_COMPONENT(GuiKey);
REGISTER_COMPONENT(GuiKeyStick);

namespace {
PerRun<int> NextFingerId(Input::FirstVirtualFinger);
}

bool GuiKeyFinger::AnyHeld(const std::vector<std::string>& keys) {
  return std::any_of(keys.begin(), keys.end(), Input::IsKeyHeld);
}

void GuiKeyFinger::CheckNames(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    if (!Input::IsKeyName(key)) throw std::invalid_argument("there is no key named " + key);
  }
}

void GuiKeyFinger::PutDown(Vec2 point) {
  FingerId = (*NextFingerId)++;
  Input::PressFinger(*FingerId, point);
}

void GuiKeyFinger::MoveTo(Vec2 point) const { Input::MoveFinger(*FingerId, point); }

void GuiKeyFinger::Lift() {
  // Emptying the id first makes a second Lift do nothing, so callers need not check.
  if (const auto id = std::exchange(FingerId, std::nullopt)) Input::ReleaseFinger(*id);
}

void GuiKeyFinger::WhenDisabled() {
  GuiElement::WhenDisabled();
  Lift();
}

void GuiKey::Describe(Schema<GuiKey>& schema) {
  schema.Inherit<GuiKeyFinger>();
  FIELDS(Keys);
}

void GuiKey::EachFrame() {
  if (!AnyHeld(Keys)) return Lift();
  // A finger lands only on a fresh press: a key held since before the control was uncovered must
  // be pressed again.
  if (!IsDown() && std::none_of(Keys.begin(), Keys.end(), Input::WasKeyPressed)) return;
  const Vec2 middle = Rect()->ScreenBounds().Center();
  const Ref<GuiControl> control = GuiCanvas::ControlAt(middle);
  if (!control || control->NodeRef() != NodeRef()) return Lift();
  if (!IsDown()) PutDown(middle);
}

void GuiKeyStick::Describe(Schema<GuiKeyStick>& schema) {
  schema.Inherit<GuiKeyFinger>();
  FIELDS(Up, Down, Left, Right, Push, Reader);
}

void GuiKeyStick::WhenLoaded() {
  for (const auto* keys : {&Up, &Down, &Left, &Right}) CheckNames(*keys);
}

bool GuiKeyStick::IsRead() const {
  if (!Reader) return true;
  const auto parts = Reader->PeekComponents();
  return std::all_of(parts.begin(), parts.end(), [](const Component* part) { return part->IsActiveAndEnabled(); });
}

void GuiKeyStick::EachFrame() {
  const bool up = AnyHeld(Up), down = AnyHeld(Down), left = AnyHeld(Left), right = AnyHeld(Right);
  const Vec2 home = GetNode().Position();
  if (!(up || down || left || right) || !IsRead() || !GuiCanvas::HitsAt(home).empty()) return Lift();
  // The finger lands at home in one frame and is pushed from the next on, so the touch starts at
  // the centre.
  if (!IsDown()) return PutDown(home);
  // Normalizing gives a diagonal the same push as a straight direction.
  MoveTo(home + Math::Normalize(Vec2(right - left, up - down)) * Push * GuiCanvas::ScreenScale());
}
