/*
 * Keeps two lists of marks, one for ground targets and one for lock-ons, and a range circle whose
 * colour and width follow IsTargeting. Adding or deleting a ground mark changes that state and
 * restyles the circle, while lock-ons leave it alone. EachFrame drops the entries whose mark or
 * target is gone.
 */
#include "combat/TargetManager.h"

#include "combat/markers/TargetGround.h"
#include "combat/markers/TargetLockOn.h"
#include "combat/markers/TargetRange.h"
#include "foundation/BaseObject.h"
#include "foundation/Util.Scene.h"
#include "world/GameUtil.World.h"

REGISTER_COMPONENT(TargetManager);

namespace {

using MarkData = TargetManager::MarkData;

constexpr float kSpawnTime = 0.3f;
constexpr float kDespawnTime = 0.7f;

// The entry is stored even when no mark could be made. IsStale is true for it, so the next
// EachFrame takes it out.
void AddMark(std::vector<MarkData>& marks, Ref<TargetMark> mark, Ref<BaseObject> target) {
  if (mark) mark->Spawn(target, kSpawnTime);
  marks.push_back({target, mark});
}

// True when it took any away.
template <class Test>
bool DelMarks(std::vector<MarkData>& marks, Test test) {
  return std::erase_if(marks, [&](const MarkData& data) {
    const bool goes = test(data);
    if (goes && data.Mark) data.Mark->Despawn(kDespawnTime);
    return goes;
  });
}

bool DelFirstMark(std::vector<MarkData>& marks, Ref<BaseObject> target) {
  bool found = false;
  // The && guards the exchange, so only a matching entry sets `found`. With targets A, B, A and a
  // call for A, the first A goes, B leaves the flag alone and the second A stays.
  return DelMarks(marks, [&](const MarkData& data) { return data.Target == target && !std::exchange(found, true); });
}

bool IsStale(const MarkData& data) { return !data.Mark || data.Mark->HasLostTarget(); }

}  // namespace

void TargetManager::Describe(Schema<TargetManager>& schema) {
  schema.Inherit<Component>();
  FIELDS(ColorDay, ColorNight, ColorTargetDay, ColorTargetNight);
}

void TargetManager::OnAwake() {
  // The circle has to exist before UpdateTargeting styles it, because SetColor and SetWidth do
  // nothing without one.
  Range = TargetRange::Create();
  UpdateTargeting();
}

void TargetManager::Add(Ref<BaseObject> target) {
  AddMark(Datas, TargetGround::Create(), target);
  SetTargeting(true);
}

void TargetManager::Del(Ref<BaseObject> target) {
  if (DelFirstMark(Datas, target)) SetTargeting(false);
}

void TargetManager::SetTargeting(bool active) {
  IsTargeting = active;
  UpdateTargeting();
}

void TargetManager::UpdateRange(Ref<SceneNode> follow, Vec3 offset, float radius) {
  SetFollow(follow);
  if (Range) Range->Set(radius, offset);
}

void TargetManager::SetFollow(Ref<SceneNode> follow) {
  if (Range) Range->SetFollow(follow);
}

void TargetManager::SetColor(Rgba c) {
  if (Range) Range->SetColor(c);
}

void TargetManager::SetWidth(float width) {
  if (Range) Range->SetWidth(width);
}

void TargetManager::UpdateTargeting() {
  // The time of day is read once per call, so nightfall shows on the circle at the next call.
  const bool isDay = GameUtil::IsDay();
  if (IsTargeting) {
    SetColor(isDay ? ColorTargetDay : ColorTargetNight);
  } else {
    SetColor(isDay ? ColorDay : ColorNight);
  }
  SetWidth(IsTargeting ? 0.12f : 0.08f);
}

void TargetManager::SetActive(bool active) { Util::SetActive(Range, active); }

void TargetManager::AddLockOn(Ref<BaseObject> target) { AddMark(LockOnDatas, TargetLockOn::Create(), target); }

void TargetManager::DelLockOn(Ref<BaseObject> target) { DelFirstMark(LockOnDatas, target); }

void TargetManager::RemoveAllLockOn() {
  DelMarks(LockOnDatas, [](const MarkData&) { return true; });
}

void TargetManager::EachFrame() {
  // The state is worked out again only when a mark went: losing one of two sets targeting on,
  // losing the last sets it off.
  if (DelMarks(Datas, IsStale)) SetTargeting(!Datas.empty());
  DelMarks(LockOnDatas, IsStale);
}
