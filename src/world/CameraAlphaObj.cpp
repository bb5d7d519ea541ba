#include "world/CameraAlphaObj.h"

#include "engine/physics/TriggerShape.h"
#include "engine/render/Drawable.h"
#include "world/CameraAlphaChecker.h"

REGISTER_COMPONENT(CameraAlphaObj);

namespace {

// The box stands a little above the pictures' middle, and leaves their edges and their foot out, so that the leader
// walking past in front of a house does not fade it.
constexpr Vec3 kLift{0, 0.75f, 0};
constexpr float kLeastHeight = 0.6f;  // of the sprites' height
constexpr Vec3 kShrink{-0.4f, -2.5f, 0};
constexpr float kShedRim = 0.15f;

}  // namespace

void CameraAlphaObj::Describe(Schema<CameraAlphaObj>& schema) { FIELDS(Collider); }

void CameraAlphaObj::Init(const std::vector<Ref<Drawable>>& renderers, std::function<void(float)> changeAlpha,
                          Fit fit) {
  std::optional<Rect2> all;
  for (const Ref<Drawable>& renderer : renderers) {
    if (!renderer) continue;
    const Rect2 bounds = renderer->WorldBounds();
    all = all ? Rect2::Between(glm::min(all->Min(), bounds.Min()), glm::max(all->Max(), bounds.Max())) : bounds;
  }
  if (Collider) {
    if (all && fit == Fit::Shed) {
      Collider->SetCenter(ToVec3(all->Center()) - GetNode().Position());
      Collider->SetSize(glm::max(ToVec3(all->Size(), 1) - Vec3(2 * kShedRim, 2 * kShedRim, 0), Vec3(0)));
    } else if (all) {
      Collider->SetCenter(ToVec3(all->Center()) - GetNode().Position() + kLift);
      // The box leaves out the eaves and the ground in front; a small shed would be left with none, and the leader
      // would vanish behind it, so at least its middle part stays.
      Vec3 size = glm::max(ToVec3(all->Size(), 1) + kShrink, Vec3(0));
      size.y = std::max(size.y, all->height * kLeastHeight);
      Collider->SetSize(size);
    } else {
      Collider->SetCenter({});
      Collider->SetSize(Vec3(1));
    }
  }
  ChangeAlphaAction = std::move(changeAlpha);
}

void CameraAlphaObj::Play() {
  if (IsPlay) return;
  IsPlay = true;
  StopAllRoutines();
  StartRoutine(Fade(Cur, FadedAlpha));
  StartRoutine(WaitEnd());
}

void CameraAlphaObj::End() {
  if (!IsPlay) return;
  IsPlay = false;
  StopAllRoutines();
  StartRoutine(Fade(Cur, 1));
}

void CameraAlphaObj::SetAlpha(float a) {
  Cur = a;
  if (ChangeAlphaAction) ChangeAlphaAction(a);
}

void CameraAlphaObj::WhenDisabled() {
  // Its routines end here, so it could never come back by itself.
  IsPlay = false;
  SetAlpha(1);
}

Routine CameraAlphaObj::Fade(float from, float to) {
  SetAlpha(from);
  float elapsed = 0;
  while (true) {
    co_await NextFrame{};
    elapsed += Clock::Delta();
    if (elapsed > FadeTime) break;
    SetAlpha(from + (to - from) * elapsed / FadeTime);
  }
  SetAlpha(to);
}

Routine CameraAlphaObj::WaitEnd() {
  const Ref<CameraAlphaObj> self = this;
  co_await Until{[self] { return !CameraAlphaChecker::IsValid() || !CameraAlphaChecker::Inst()->Contains(self); }};
  End();
}
