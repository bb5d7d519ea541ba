/*
 * Carries an attack from its timing to its shots. Atk lets one through once NextAtkTime has come;
 * AtkNow then fixes the direction, plays either the failure clip or the shooting clip with its
 * effects, and lengthens the wait after a full burst. Fire builds the shots from AtkDir, the gun
 * points and the present aim penalty, then spends the bullet and raises the penalty. RunAtkLoop
 * keeps a character at it for a given time.
 */
#include "combat/BaseChar.h"

#include "combat/ObjectManager.h"
#include "combat/fire/GameUtil.Fire.h"
#include "data/items/ItemData.h"
#include "data/weapons/BustTypeInfo.h"
#include "data/weapons/FireInfo.h"
#include "data/weapons/WeaponInfo.h"
#include "foundation/Extension.Vectors.h"
#include "foundation/Util.Random.h"

namespace {

constexpr float kAtkMix = 0.1f;
// Lower bound of the divisor in PlayAtkAnim, so that a fire rate of 0 still gives a finite speed.
constexpr float kShortestClip = 0.001f;

// The muzzle and the ejection port of a gun bone.
struct GunPoints {
  eCharPointType Shoot, Shell;
};

std::optional<GunPoints> PointsOf(eFireBone fireBone) {
  switch (fireBone) {
    case eFireBone::BoneGun1:
      return GunPoints{eCharPointType::Shoot1, eCharPointType::Shell1};
    case eFireBone::BoneGun2:
      return GunPoints{eCharPointType::Shoot2, eCharPointType::Shell2};
    case eFireBone::BoneGun3:
      return GunPoints{eCharPointType::Shoot3, eCharPointType::Shell3};
    default:
      return std::nullopt;
  }
}

// Degrees off the aim. The pellets share the spread evenly, from the left edge to the right.
float FanAngle(float spread, int pellet, int pellets) {
  // The fan is 2 * spread wide, and each pellet sits in the middle of its share. A spread of 30
  // with 3 pellets gives steps of 20 and angles of 20, 0 and -20; a single pellet flies straight.
  const float step = 2 * spread / static_cast<float>(pellets);
  return spread - step * (static_cast<float>(pellet) + 0.5f);
}

}  // namespace

bool BaseChar::ConfirmAtkDelay(bool force) {
  if (!force && Clock::Now() < NextAtkTime) return false;
  // A forced attack starts the wait anew as well.
  SetAtkDelay(GetFireRate());
  return true;
}

void BaseChar::SetAtkDelay(float atkDelay) { NextAtkTime = Clock::Now() + atkDelay; }

bool BaseChar::Atk(bool force) {
  if (!ConfirmAtkDelay(force)) return false;
  AtkNow();
  return true;
}

void BaseChar::AtkNow() {
  UpdateAtkDir();
  const auto weapon = MainWeaponData();
  const float failChance = (weapon ? weapon->FireFailRate : 0) + GetValue<float>(eOptionType::FireFailRate);
  if (failChance > 0 && Util::Rand(failChance, 1.f)) return AtkFail();

  SetAtkAnimTime(PlayAtkAnim(GetFireRate(), eAnimClipType::Shoot));
  ObjectManager::Inst()->PlayAttackFX(this, MainFireData);
  // Replaces the wait that Atk has already set. With a FireCount of 3, a DelayRate of 2 and 0.1 s
  // between shots, the third shot is followed by 0.3 s.
  if (BustTypeData && ++CurBustCount >= BustTypeData->FireCount) {
    CurBustCount = 0;
    SetAtkDelay(GetFireRate() * (BustTypeData->DelayRate + 1));
  }
}

void BaseChar::AtkFail() {
  // The wait becomes as long as the failure clip, in place of the one for the fire rate.
  SetAtkDelay(GetClipLength(eAnimClipType::Shoot_F));
  PlayAtkAnim(eAnimClipType::Shoot_F);
}

void BaseChar::PlayAtkAnim(eAnimClipType clipType) { PlayOnce(clipType, AnimTrackPlay1(), kAtkMix, 0); }

float BaseChar::PlayAtkAnim(float fireRate, eAnimClipType clipType) {
  AnimSpeed = 1;
  const float length = GetClipLength(clipType);
  if (fireRate >= length) {
    PlayOnce(clipType, AnimTrackPlay1(), kAtkMix, 0);
    return length;
  }
  PlayOnce(clipType, AnimTrackPlay1(), fireRate / 5, 0);
  // Must follow PlayOnce, since the speed goes to the entry that is on the track at that moment.
  SetSpeed(length / std::max(fireRate, kShortestClip), AnimTrackPlay1());
  return fireRate;
}

// The same time that PlayAtkAnim returns, without playing anything.
float BaseChar::GetAnimTime(float fireRate, eAnimClipType clipType) const {
  return std::min(fireRate, GetClipLength(clipType));
}

void BaseChar::SetAtkAnimTime(float animTime) { AtkAnimTime = Clock::Now() + animTime; }
bool BaseChar::IsAtkAnim() const { return AtkAnimTime > Clock::Now(); }

void BaseChar::AtkLoop(float duration, bool force, std::function<Vec3()> getLook) {
  if (duration <= 0 || IsAtkLoop) return;
  IsAIMoving = false;
  StartRoutine(RunAtkLoop(duration, force, std::move(getLook)));
}

// `getLook` is taken by value because the routine runs on after its caller has returned.
Routine BaseChar::RunAtkLoop(float duration, bool force, std::function<Vec3()> getLook) {
  IsAtkLoop = true;
  StopMove();
  co_await PhysicsStep{};
  if (IsNeedReload()) ReloadAI(false);

  for (float t = 0; t < duration && IsLive(); t += Clock::Delta()) {
    if (!IsSturn()) {
      if (getLook) Look(getLook());
      if (force && !IsReloadAI) Atk(false);
      // Without `force` the loop fires nothing itself; it only keeps the character turned, and
      // ends early when a reload is due. Time spent in IsSturn still counts towards the duration.
      if (!force && IsNeedReload()) break;
    }
    co_await NextFrame{};
  }
  IsAtkLoop = false;
}

bool BaseChar::Fire(Shared<FireData> data) {
  FireGroup shots;
  if (!data || !data->Fire(shots)) return false;
  // Asks the item at each call, so SpendBullet below gets what is loaded then, not what was loaded
  // before ConfirmBulletID.
  const auto loadedBullet = [&] { return data->Item ? data->Item->BulletID() : std::string(); };
  const std::string bulletID = ConfirmBulletID(loadedBullet());
  const eTracerType tracer = GetTracerType(bulletID);

  const bool isFan = data->Data->WeaponType == eWeaponType::SG;
  const int count = static_cast<int>(shots.size());
  for (int i = 0; i < count; ++i) {
    const eFireBone bone = shots[i]->FireBone;
    const Vec3 dir = isFan ? Extension::Rotate(AtkDir, FanAngle(AimPenaltyValue, i, count)) : AtkDir;
    // The pellets of a fan share the penalty: with 8 of them each gets an eighth.
    const float aimPenalty = GetAimPenalty() / static_cast<float>(isFan ? count : 1);
    const float height = GunPos.y + GetPoint(bone).localPosition().y;
    GameUtil::Fire(FireParams::Create({.Owner = this,
                                       .Pos = GetShootPoint(bone),
                                       .Dir = dir,
                                       .Damage = GetDamage(),
                                       .Control = GetControl(),
                                       .AimPenalty = aimPenalty,
                                       .WeaponData = data->Data,
                                       .FireData = shots[i],
                                       .Target = Target,
                                       .Height = height,
                                       .BulletID = bulletID,
                                       .TracerType = tracer}));
  }
  ObjectManager::Inst()->PlayMuzzle(this, *data, shots.empty() ? eFireBone::BoneGun1 : shots.back()->FireBone);

  SpendBullet(loadedBullet());
  // Raised only after the loop, so these shots still spread by the earlier value.
  FireAimPenalty();
  ConfirmBulletID(bulletID);  // That may have been the last of its kind.
  return true;
}

eTracerType BaseChar::GetTracerType(const std::string& bulletID) const {
  const auto bullet = ITEM_INFO::Get(bulletID);
  return bullet ? bullet->TracerType : eTracerType::None;
}

// Gives a node with an offset from it, not a world position. Gun bones use their muzzle node,
// moved along x by MuzzleOffset; the others use the character's own node.
PointData BaseChar::GetPoint(eFireBone fireBone) const {
  if (const auto gun = PointsOf(fireBone)) return {GetPoint(gun->Shoot, true), {MuzzleOffset, 0, 0}};
  switch (fireBone) {
    case eFireBone::Knee:
      return {NodeRef(), LocalCenter * 0.5f};
    case eFireBone::Center:
      return {NodeRef(), LocalCenter};
    case eFireBone::Top:
      return {NodeRef(), LocalTop};
    default:
      return {NodeRef(), {}};
  }
}

Vec3 BaseChar::GetShootPoint(eFireBone fireBone) const {
  // A body without that gun bone, a creature's, shoots from its middle: its aim is taken at that height, and a shot
  // from its feet would run along the ground under whatever it aims at.
  if (const auto gun = PointsOf(fireBone)) return GetPoint(gun->Shoot, false) ? GetPointPos(gun->Shoot) : Center();
  if (fireBone == eFireBone::Center) return Center();
  if (fireBone != eFireBone::Target) return GetNode().Position();
  // Without a valid target, the point one unit above the character's own position stands in.
  return IsValidTarget() ? Target->GetNode().Position() : GetNode().Position() + Vec3(0, 1, 0);
}

Vec3 BaseChar::GetShellPoint(eFireBone fireBone) const {
  const auto gun = PointsOf(fireBone);
  return gun ? GetPointPos(gun->Shell) : Center();
}

Vec3 BaseChar::GetPointPos(eCharPointType type) const { return GetPoint(type, true)->Position(); }
