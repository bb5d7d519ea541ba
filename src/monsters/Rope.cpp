/*
 * Shows a rope being lowered or pulled up by changing the length of its sprites. Every change goes
 * through SetMaskHeight, which takes the hidden length, so 0 shows the whole rope and Length none
 * of it. Play moves that value over time, while Make sets it at once.
 */
#include "monsters/Rope.h"

#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteView.h"
#include "presentation/sprites/SpriteCollectionManager.h"

REGISTER_COMPONENT(Rope);

namespace {

constexpr float kPlayTime = 0.5f;
const Vec3 kJointPos{1, -5, 0};
constexpr float kWidth = 0.12f;  // of the line, in world units

}  // namespace

void Rope::Describe(Schema<Rope>& schema) {
  schema.Inherit<SimplePoolObj>();
  FIELDS(Mask, Joint, SG);
}

void Rope::Init() {
  SetMaskHeight(Length);
  if (Joint) Joint->SetLocalPosition(kJointPos);
  for (const Ref<SpriteView>& sprite : GetNode().GetAllBelow<SpriteView>(Among::All)) {
    SpriteCollectionExtension::SetSprite(sprite, "Game", "rope");
  }
}

void Rope::SetMaskHeight(float height) {
  Hidden = height;
  if (!Mask) return;
  // The shown part hangs from the door: the line is cut to what the mask leaves.
  const float shown = Length - height;
  Mask->SetActive(shown > 0);
  for (const Ref<SpriteView>& sprite : Mask->GetAllBelow<SpriteView>(Among::All)) sprite->Size = {kWidth, shown};
}

void Rope::Make() {
  Init();
  SetMaskHeight(0);
}

void Rope::Play(bool reverse) {
  Init();
  // An earlier run still going would set the height in the same frames as the new one.
  StopAllRoutines();
  StartRoutine(reverse ? _Play(0, Length) : _Play(Length, 0));
}

Routine Rope::_Play(float from, float to) {
  for (float t = 0; t < kPlayTime; t += Clock::Delta()) {
    SetMaskHeight(std::lerp(from, to, t / kPlayTime));
    co_await NextFrame{};
  }
  // The loop ends before t / kPlayTime is used at 1, so its last step falls short of `to`; this
  // sets the exact end.
  SetMaskHeight(to);
}

void Rope::SetSortingLayer(int layer) {
  if (SG) SG->SortingLayerId = layer;
}

void Rope::SetSortingOrder(int order) {
  if (SG) SG->SortingOrder = order;
}
