/*
 * Turns drags, wheel notches and set positions into shifts of the content, one axis at a time.
 * TravelOn measures where the content's low edge is and the range it may rest in; the other
 * methods work out a distance from that and hand it to Shift, which sets the anchored position and
 * raises OnScrolled. During a drag, EachFrame smooths the movement gathered by Drag into a
 * velocity, and after EndDrag Coast spends it. Settle pulls back what is past an end once nothing
 * moves, then places the thumb.
 */
#include "engine/gui/GuiScroll.h"

REGISTER_COMPONENT(GuiScroll);

namespace {

constexpr float WheelStep = 80;         // units a notch
constexpr float EndResistance = 0.35f;  // how much of a drag past the end is followed
constexpr float RestSpeed = 8;          // units a second
// The rates, per second, at which things die away.
constexpr float Friction = 2.5f, SpringRate = 14, BrakeRate = 30, SpeedSmoothing = 20;

// What is left of 1 after `seconds` of exponential decay. Two steps of 0.01 s multiply to the same
// as one of 0.02 s, so the decay does not depend on the frame rate.
float Left(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

void GuiScroll::Describe(Schema<GuiScroll>& schema) {
  schema.Inherit<GuiControl>();
  FIELDS(Content, Horizontal, Vertical, Thumb, OnScrolled);
}

GuiScroll::Travel GuiScroll::TravelOn(int axis) const {
  const Rect2 view = Viewport()->Bounds(), content = Content->Bounds();
  const SceneNode& node = Content->GetNode();
  const float scale = node.LocalScale()[axis];
  const float edge = node.LocalPosition()[axis] + content.Min()[axis] * scale;
  const float hidden = content.Size()[axis] * scale - view.Size()[axis];
  // With a view from 0 to 100 and content 300 long, 200 is hidden: the low edge may go from -200,
  // which shows the high end, to 0, which shows the low end.
  if (hidden > 0) return {edge, view.Min()[axis] - hidden, view.Min()[axis]};
  // Here hidden is zero or negative and the range shrinks to one point. Content 60 long in a view
  // from 0 to 100, with its pivot at 0.5, rests at 20.
  const float rest = view.Min()[axis] - hidden * Content->Pivot()[axis];
  return {edge, rest, rest};
}

float GuiScroll::PositionOn(int axis) const {
  const auto [edge, lowest, highest] = TravelOn(axis);
  // Without room to scroll this is 0 for x and 1 for y, the left and the top. Past an end it goes
  // below 0 or above 1.
  return highest > lowest ? (highest - edge) / (highest - lowest) : static_cast<float>(axis);
}

void GuiScroll::SetPositionOn(int axis, float position) {
  // The travel depends on the content's size, so a pending layout has to run before it is
  // measured.
  Content->RebuildStaleLayout();
  StopMovement();
  const auto [edge, lowest, highest] = TravelOn(axis);
  Shift(axis, Math::BlendFreely(highest, lowest, std::isfinite(position) ? position : 0) - edge);
}

void GuiScroll::Shift(int axis, float distance) {
  // Rounding remainders stop here, so they neither move the content nor raise OnScrolled.
  if (std::abs(distance) < 0.001f) return;
  Vec2 position = Content->AnchoredPosition();
  position[axis] += distance;
  Content->SetAnchoredPosition(position);
  OnScrolled();
}

void GuiScroll::StopMovement() {
  Velocity = {0, 0};
  IsCoasting = false;
}

void GuiScroll::Reveal(Ref<GuiRect> item) {
  StopMovement();
  const Rect2 view = Viewport()->ScreenBounds(), shown = item->ScreenBounds();
  // One term is positive where the item sticks out below the view, the other negative where it
  // sticks out above. In a view from 0 to 100, an item from 120 to 150 gives -50 and ends up at 70
  // to 100.
  const Vec2 pixels = glm::max(view.Min() - shown.Min(), 0.0f) + glm::min(view.Max() - shown.Max(), 0.0f);
  for (const int axis : {0, 1}) {
    if (Scrolls(axis)) Shift(axis, pixels[axis] / Viewport()->GetNode().WorldScale()[axis]);
  }
}

bool GuiScroll::TakesDrag(Vec2 travel) const {
  const int axis = std::abs(travel.x) > std::abs(travel.y) ? 0 : 1;
  return !IsDragged && Scrolls(axis);
}

void GuiScroll::BeginDrag(const TouchPoint& touch) {
  StopMovement();
  IsDragged = true;
  GuiControl::BeginDrag(touch);
}

void GuiScroll::Drag(const TouchPoint& touch) {
  const Vec2 move = touch.Delta / Vec2(Viewport()->GetNode().WorldScale());
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    Travel travel = TravelOn(axis);
    // The move is made as if the ends did not resist, and then what is past them is shortened again.
    const float start = travel.Edge;
    // If 7 units past the end are showing, the finger is 7 / 0.35 = 20 past it. A further move of
    // 10 makes that 30, of which 10.5 are shown, so the content shifts by 3.5.
    travel.Edge += travel.Excess() * (1 / EndResistance - 1) + move[axis];
    Shift(axis, travel.Edge - travel.Excess() * (1 - EndResistance) - start);
    DraggedThisFrame[axis] += move[axis];
  }
  GuiControl::Drag(touch);
}

void GuiScroll::EndDrag(const TouchPoint& touch) {
  // WhenDisabled clears IsDragged, so a drag that was cut short that way does not coast when the
  // finger lifts.
  IsCoasting = std::exchange(IsDragged, false);
  GuiControl::EndDrag(touch);
}

bool GuiScroll::TurnWheel(Vec2 notches) {
  const int axis = Vertical ? 1 : 0;
  if (!Scrolls(axis)) return false;
  StopMovement();
  const auto [edge, lowest, highest] = TravelOn(axis);
  const float distance = WheelStep * (Vertical ? -notches.y : notches.y - notches.x);
  // The target is clamped, so the wheel does not run past an end and needs no spring. At an end
  // the turn still counts as taken and does not go on to an outer control.
  Shift(axis, Math::Clamp(edge + distance, lowest, highest) - edge);
  return true;
}

void GuiScroll::EachFrame() {
  const float seconds = Clock::RealDelta();
  const Vec2 dragged = std::exchange(DraggedThisFrame, Vec2(0));
  if (seconds <= 0) return;
  // At 60 frames a second about 72% of the old velocity stays each frame. Frames without movement
  // blend in zero, so a finger that rests before it lifts leaves little to coast on.
  if (IsDragged) Velocity = Math::Blend(dragged / seconds, Velocity, Left(SpeedSmoothing, seconds));
  if (IsCoasting) Coast(seconds);
}

void GuiScroll::Coast(float seconds) {
  // Set again below if either axis is still fast enough or too far past its end.
  IsCoasting = false;
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    const float excess = TravelOn(axis).Excess();
    Velocity[axis] *= Left(excess == 0 ? Friction : BrakeRate, seconds);
    IsCoasting = IsCoasting || std::abs(Velocity[axis]) > RestSpeed || std::abs(excess) > 0.5f;
    Shift(axis, Velocity[axis] * seconds - excess * (1 - Left(SpringRate, seconds)));
  }
}

void GuiScroll::WhenDisabled() {
  GuiControl::WhenDisabled();
  StopMovement();
  IsDragged = false;
}

void GuiScroll::Settle() {
  if (!Content) return;
  for (const int axis : {0, 1}) {
    if (Scrolls(axis) && !IsMoving()) Shift(axis, -TravelOn(axis).Excess());
  }
  if (Thumb) ShowThumb();
}

void GuiScroll::ShowThumb() {
  constexpr float SmallestShare = 0.1f;
  const int axis = Vertical ? 1 : 0;
  const float visible = Viewport()->Size()[axis] / Content->Size()[axis];
  Thumb->GetNode().SetActive(visible < 1);
  // Negated so that 0 / 0, from an empty view and content, also counts as all visible.
  if (!(visible < 1)) return;
  const float share = std::max(visible, SmallestShare);
  Vec2 min(0), max(1);
  // With a quarter visible and the position at 0.5, the thumb reaches from 0.375 to 0.625. The
  // clamp keeps it inside its parent while the content is past an end.
  min[axis] = Math::Clamp01(PositionOn(axis)) * (1 - share);
  max[axis] = min[axis] + share;
  Thumb->SetAnchors(min, max);
}
