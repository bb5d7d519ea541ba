/*
 * Casts a ray from just behind the main camera to the player and starts the fade of the
 * see-through objects it hits. The list of the last ray is shared state: a faded CameraAlphaObj
 * polls Contains and comes back once it has dropped out, so Check builds the list anew from empty.
 */
#include "world/CameraAlphaChecker.h"

#include "engine/physics/TriggerShape.h"
#include "engine/physics/TriggerWorld.h"
#include "engine/render/Camera.h"
#include "world/CameraAlphaObj.h"

REGISTER_COMPONENT(CameraAlphaChecker);

namespace {

constexpr int kEveryFrames = 10;
constexpr Vec3 kBehindCamera{0, 0, -1};

}  // namespace

void CameraAlphaChecker::Describe(Schema<CameraAlphaChecker>& schema) { schema.Inherit<Component>(); }

bool CameraAlphaChecker::Contains(Ref<CameraAlphaObj> obj) const { return std::ranges::find(Ojbs, obj) != Ojbs.end(); }

void CameraAlphaChecker::EachFrame() {
  if (Clock::Frame() % kEveryFrames == 0 && Player) Check();
}

void CameraAlphaChecker::Check() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !Player) return;
  const Vec3 origin = camera->GetNode().Position() + kBehindCamera;
  const Vec3 toPlayer = Player->Position() - origin;
  const float length = Math::Length(toPlayer);
  Ojbs.clear();
  // A zero length has no direction to divide out. The list is already cleared here, so waiting
  // objects come back.
  if (length <= 0) return;
  std::vector<TriggerHit> hits =
      TriggerWorld::RaycastAll(origin, toPlayer / length, length, Layers::MaskOf("CameraAlphaObj"));
  if (hits.size() > MaxHits) hits.resize(MaxHits);
  for (const TriggerHit& hit : hits) {
    const Ref<CameraAlphaObj> obj = hit.Shape->GetNode().Get<CameraAlphaObj>();
    if (!obj) continue;
    Ojbs.push_back(obj);
    // Does nothing on an object that is already faded, so repeating it on every check is harmless.
    obj->Play();
  }
}
