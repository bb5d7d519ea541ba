/*
 * Drives a timed shake and a steady spin frame by frame, and offers a wait counted in frames. Play
 * only stores the shake's settings; EachFrame does the moving.
 */
#include "foundation/SmallBehaviours.h"

REGISTER_COMPONENT(ObjectShaker);
REGISTER_COMPONENT(RotateObject);

void ObjectShaker::Describe(Schema<ObjectShaker>& schema) { FIELDS(Min, Max); }

void ObjectShaker::Play(float duration, float amount, float addX, float addY) {
  Duration = duration;
  Amount = amount;
  AddX = addX;
  AddY = addY;
  Playing = true;
}

void ObjectShaker::EachFrame() {
  if (!Playing) return;
  // Tested before the offset is drawn, so the frame that ends the shake still writes the position
  // and puts the node back at its starting place.
  Playing = Duration > 0 && Clock::Scale() > 0;
  Vec3 offset;
  if (Playing) {
    const Vec3 p = Rng::InUnitSphere() * Amount;
    // With the default box and addX 0.2, addY 0.3, x stays within -0.7 to 0.7 and y within -0.5 to
    // 0.8.
    offset = {Math::Clamp(p.x, Min.x - AddX, Max.x + AddX), Math::Clamp(p.y, Min.y, Max.y + AddY), p.z};
    Duration -= Clock::Delta();
  }
  GetNode().SetLocalPosition(OriginalPos + offset);
}

void RotateObject::EachFrame() {
  if (rotate) GetNode().TurnAboutOwnAxes({0, 7 * Clock::Delta(), 0});
}

Routine WaitFor::Frames(int frameCount) {
  if (frameCount <= 0) throw std::out_of_range("Cannot wait for less that 1 frame");
  for (int i = 0; i < frameCount; ++i) co_await NextFrame{};
}
