/*
 * Keeps a list of timed shakes and, in AfterFrame, puts the camera at a random offset from where
 * the follow camera wants it. While IsWorking is set CameraFollow leaves the camera alone, so the
 * flag has to fall once the list is empty.
 */
#include "world/CameraEffector.h"

#include "world/CameraFollow.h"
#include "world/CameraUtil.h"

REGISTER_COMPONENT(CameraEffector);

void CameraEffector::Describe(Schema<CameraEffector>& schema) { schema.Inherit<Component>(); }

void CameraEffector::Play(eCameraEffectType type, float amount, float duration) {
  if (IsValid()) Inst()->Add(type, amount, duration);
}

void CameraEffector::Stop() {
  if (IsValid()) Inst()->ForceDone();
}

void CameraEffector::Add(eCameraEffectType type, float amount, float duration) {
  IsWorking = true;
  // An amount of 20 becomes a reach of 0.2 world units. The position kept here serves only when
  // there is no follow camera.
  DataList.push_back({type, duration, amount * 0.01f, CameraUtil::MainWorldPos()});
}

void CameraEffector::ForceDone() {
  // Only marks the shakes; the next AfterFrame erases them and hands the camera back.
  for (Data& data : DataList) data.Type = eCameraEffectType::None;
}

// After the follow camera, which it shakes about.
void CameraEffector::AfterFrame() {
  if (!IsWorking) return;
  std::erase_if(DataList, [](const Data& data) { return data.Type == eCameraEffectType::None; });
  if (DataList.empty()) {
    IsWorking = false;
    return;
  }
  for (Data& data : DataList) {
    // At time scale zero a shake neither moves the camera nor runs down.
    if (data.Type != eCameraEffectType::Shake || Clock::Scale() == 0) continue;
    if (data.Duration > 0) {
      const Vec3 wanted = CameraFollow::IsValid() ? CameraFollow::Inst()->CurPos() : data.OriginalPos;
      CameraUtil::SetMainWorldPos(wanted + Rng::InUnitSphere() * data.Amount);
      data.Duration -= Clock::Delta();
    } else {
      data.Type = eCameraEffectType::None;
      data.Duration = 0;
    }
  }
}
