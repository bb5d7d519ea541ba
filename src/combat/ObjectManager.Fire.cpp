// Volleys, and the timed attacks that are made of them.

#include "combat/ObjectManager.h"

#include "combat/body/BulletShell.h"
#include "combat/fire/GameUtil.Fire.h"
#include "combat/fire/Projectile.h"
#include "data/items/ItemData.h"
#include "data/weapons/FireInfo.h"
#include "data/weapons/ShellInfo.h"
#include "data/weapons/WeaponInfo.h"
#include "presentation/effects/PlayEffect.h"
#include "presentation/sound/SoundManager.h"

namespace {

constexpr int kEffectLead = 1000;  // How far in front of its character an attack's effect is drawn.

// A character with shots pending. Those that need not find it alive, such as a death weapon's, also outlast its return
// to the pool, and then leave from where it was last seen.
class Shooter {
 public:
  // Takes a first snapshot at once, so that a shot has a place and a direction to leave from even
  // if the character is gone before the next Observe.
  Shooter(Ref<BaseChar> c, bool checkLive) : Char(c), CheckLive(checkLive) { Observe(); }

  // Empty once it has gone back to the pool.
  Ref<BaseChar> Present() const { return Char; }
  // With CheckLive off this is true even for an empty Char, which is what sends Fire down its
  // snapshot path.
  bool MayFire() const { return !CheckLive || (Char && Char->IsLive() && !Char->IsSturn()); }

  // Refreshes the snapshot while the character exists. Once it is gone the call does nothing, and
  // the last values stay in use.
  void Observe() {
    if (!Char) return;
    Last = FireParams::Create({.Owner = Char,
                               .Pos = Char->GetNode().Position(),
                               .Dir = Char->AtkDir,
                               .Damage = Char->GetDamage(),
                               .Control = Char->GetControl(),
                               .FixDir = true});
    LastCenter = Char->Center();
  }

  void Fire(Shared<FireData> data) const {
    // A present character fires through the manager, with its damage, aim and target of this
    // moment, and gets the muzzle effects. The path below has only the snapshot, so its shots
    // carry no target and show no flash or casing.
    if (Char) return void(ObjectManager::Inst()->Fire(Char, data));
    FireGroup rows;
    data->Fire(rows);
    for (const auto& row : rows) {
      FireParams p = Last;
      // The bones cannot be asked for their places any more. A row that names a real bone starts
      // from the last centre, and one with None or Root from the last node position.
      if (row->FireBone != eFireBone::None && row->FireBone != eFireBone::Root) p.Pos = LastCenter;
      p.WeaponData = data->Data;
      p.FireData = row;
      GameUtil::Fire(p.SetDropDir(data->DropDir).SetSpawnData(data->SpawnEffectType));
    }
  }

 private:
  LifeRef<BaseChar> Char;
  bool CheckLive;
  FireParams Last;
  Vec3 LastCenter;
};

// One shot of a volley, at the moment of the clip that fires it.
Routine _PlayFireEvent(Shooter shooter, Shared<FireData> data, float delay) {
  co_await Seconds{delay};
  // Checked again after the wait, because the character may have died, been stunned or gone back
  // to the pool since the shot was scheduled.
  if (shooter.MayFire()) shooter.Fire(data);
}

Routine _PlayFireAll(Shooter shooter, eAnimClipType clipType, Shared<FireData> data, float eventTime) {
  const Ref<ObjectManager> manager = ObjectManager::Inst();
  const auto weapon = data->Data;
  // A failed check ends the whole attack and does not merely skip a round: a stun in round 2 of 5
  // also cancels rounds 3 to 5, unless CheckLive is off.
  for (int round = 0; round < weapon->Magazine && shooter.MayFire(); ++round) {
    float wait = weapon->FireRate;
    if (const Ref<BaseChar> c = shooter.Present(); c && clipType != eAnimClipType::None) {
      // With a clip, the animation decides the time to the next round, and FireRate is only what
      // it is asked for.
      wait = c->PlayAtkAnim(weapon->FireRate, clipType);
      manager->PlayAttackFX(c, data);
    }
    shooter.Observe();
    // Each shot runs as its own routine with its own copy of the snapshot, so eventTime does not
    // lengthen the rounds. Without a clip, a FireRate of 0.5 and an eventTime of 0.2 give shots at
    // 0.2, 0.7 and 1.2.
    manager->StartRoutine(_PlayFireEvent(shooter, data, eventTime));
    co_await Seconds{wait};
  }
}

Routine _FireAll(LifeRef<BaseChar> c, Shared<FireData> data, int damage, float delay) {
  const auto weapon = data->Data;
  co_await Seconds{delay};
  // The aim is refreshed once, after the delay, so that the first round does not use the direction
  // from the time of the call. The damage, by contrast, stays as it was passed in.
  if (c) c->UpdateAtkDir();
  // Only the character's return to the pool stops the rounds; neither death nor a stun is tested
  // here. With a Magazine of 3, a FireRate of 0.1 and a delay of 1, the volleys leave at 1.0, 1.1
  // and 1.2.
  for (int round = 0; round < weapon->Magazine && c; ++round) {
    ObjectManager::Inst()->Fire(c, data, damage);
    co_await Seconds{weapon->FireRate};
  }
}

void PlayClip(BaseChar& c, const PlayFireData& step) {
  const float length = c.GetClipLength(step.ClipType);
  const int layer = c.AnimTrackPlay1();
  if (step.IsPlayOnce) {
    // The value is capped at half the clip, so a clip of 0.12 seconds passes 0.06 instead of 0.1.
    c.PlayOnce(step.ClipType, layer, std::min(0.1f, length / 2), 0);
  } else {
    c.Play(step.ClipType, layer, false, 0.2f);
  }
  // Both lengths must be above zero: a zero AnimTime would divide by zero, and a zero clip length
  // would set the speed to 0. A clip of 1.2 seconds with an AnimTime of 0.6 plays at speed 2;
  // otherwise speed 1 replaces whatever an earlier step left on the layer.
  const bool isStretched = step.UseAnimSpeed && length > 0 && step.AnimTime > 0;
  c.SetSpeed(isStretched ? length / step.AnimTime : 1, layer);
  c.SetAtkAnimTime(isStretched ? step.AnimTime : length);
}

// The name is taken by value because the routine can outlast the caller's string. After the delay
// the character must still be alive, or no effect is made.
Routine ShowAttack(LifeRef<BaseChar> c, std::string effName, float delay) {
  if (delay > 0) co_await Seconds{delay};
  const Ref<PlayEffect> effect = c && c->IsLive() ? PlayEffect::Create(effName, ObjectManager::Node()) : nullptr;
  if (!effect) co_return;
  effect->SetPos(c->GetNode().Position())->SetScale(c->Scale())->SetDir(c->AtkDir, c->GetCurFlip());
  effect->SetSpeed(c->AnimSpeed)->SetSortingOrder(c->SortingOrder() + kEffectLead);
  if (effect->FollowFireBone() != eFireBone::None) effect->SetFollow(c.Lock(), false, true);
}

Routine SoundAttack(LifeRef<BaseChar> c, std::string soundName, float delay) {
  if (delay > 0) co_await Seconds{delay};
  if (c && c->IsLive()) SoundManager::PlaySound(soundName, c->Center());
}

void ShowFlash(Ref<BaseChar> c, const FireData& data, const PointData& muzzle) {
  const auto flash = PlayEffect::Create(WEAPON_INFO::GetMuzzleFX(data.Data, data.IsSuppressor), ObjectManager::Node());
  if (!flash) return;
  // The flash can outlast the character, so its callbacks hold a LifeRef and fall back to a zero
  // direction and no flip.
  const LifeRef<BaseChar> shooter = c;
  flash->SetFollow(
      muzzle.Trans, muzzle.Offset, [shooter] { return shooter ? shooter->GetCurDir() : Vec3(); },
      [shooter] { return shooter && shooter->GetCurFlip(); });
  flash->SetScale(c->Scale() * GameUtil::GetMuzzleScale(data.Item->SubType()));
  flash->SetSpeed(c->AnimSpeed)->SetSortingOrder(c->SortingOrder() + kEffectLead);
}

void EjectCasing(Ref<BaseChar> c, const WeaponInfo& weapon, Vec3 pos) {
  const auto shell = SHELL_INFO::Get(weapon.ShellID);
  if (shell && SHELL_INFO::IsShoot(shell)) BulletShell::CreateShell(c, shell, pos, c->SortingOrder());
}

}  // namespace

void ObjectManager::PlayFire(const PlayFireData& data) {
  const Ref<BaseChar> c = data.Owner;
  // Tested before anything plays, so a stunned or dead character shows neither clip nor move,
  // unless CheckLive is off.
  if (!c || !data.FireData || !Shooter(c, data.CheckLive).MayFire()) return;
  if (data.ClipType != eAnimClipType::None) PlayClip(*c, data);
  if (data.MoveCurve) c->MoveAI(*data.MoveCurve, data.MoveDir, data.AfterMove);
  c->UpdateAtkDir();
  PlayAttackFX(c, data.FireData);
  // Built anew after UpdateAtkDir, since the snapshot must hold the refreshed direction; the
  // Shooter in the check above saw the old one. The routines copy it and the fire data, so they do
  // not depend on the step object.
  const Shooter shooter(c, data.CheckLive);
  for (const float time : data.EventTimes) StartRoutine(_PlayFireEvent(shooter, data.FireData, time));
}

void ObjectManager::PlayFireAll(Ref<BaseChar> c, eAnimClipType clipType, Shared<FireData> fireData, float eventTime,
                                bool checkLive) {
  if (!c || !fireData || !fireData->Valid()) return;
  // Must come before the Shooter is built, whose first snapshot reads AtkDir. Later rounds take
  // whatever direction the character has by then.
  c->UpdateAtkDir();
  StartRoutine(_PlayFireAll(Shooter(c, checkLive), clipType, fireData, eventTime));
}

// The first effect and sound start with no delay, the second pair after the weapon's own timings.
// Empty names are dropped by the two methods below, so a weapon may fill in any of the four.
void ObjectManager::PlayAttackFX(Ref<BaseChar> c, Shared<FireData> fireData) {
  if (!fireData || !fireData->Valid()) return;
  const WeaponInfo& weapon = *fireData->Data;
  PlayAttackEff(c, weapon.AttackFX, 0);
  PlayAttackEff(c, weapon.AttackFX2, weapon.AttackFX2Timing);
  PlayAttackSound(c, weapon.AttackSound, 0);
  PlayAttackSound(c, weapon.AttackSound2, weapon.AttackSound2Timing);
}

void ObjectManager::PlayAttackEff(Ref<BaseChar> c, const std::string& effName, float delay) {
  if (!effName.empty()) StartRoutine(ShowAttack(c, effName, delay));
}

void ObjectManager::PlayAttackSound(Ref<BaseChar> c, const std::string& soundName, float delay) {
  if (!soundName.empty()) StartRoutine(SoundAttack(c, soundName, delay));
}

bool ObjectManager::Fire(Ref<BaseChar> c, Shared<FireData> data) { return Fire(c, data, c->GetDamage()); }

bool ObjectManager::Fire(Ref<BaseChar> c, Shared<FireData> data, int damage) {
  FireGroup rows;
  // When no rows are given, the method returns before PlayMuzzle, so there is no flash, sound or
  // casing either.
  if (!data->Fire(rows)) return false;
  for (const auto& row : rows) {
    FireParams p = FireParams::Create({.Owner = c,
                                       .Pos = c->GetShootPoint(row->FireBone),
                                       .Dir = c->AtkDir,
                                       .Damage = damage,
                                       .Control = c->GetControl(),
                                       .AimPenalty = c->GetAimPenalty(),
                                       .WeaponData = data->Data,
                                       .FireData = row,
                                       .Target = c->Target,
                                       .FixDir = true});
    GameUtil::Fire(p.SetDropDir(data->DropDir).SetSpawnData(data->SpawnEffectType));
  }
  // Called once for a volley, not once for each row: five pellets make one flash and one casing,
  // at the bone of the last row. A true result from the fire data must therefore come with at
  // least one row.
  PlayMuzzle(c, *data, rows.back()->FireBone);
  return true;
}

void ObjectManager::PlayMuzzle(Ref<BaseChar> c, const FireData& data, eFireBone fireBone) {
  if (!data.Valid()) return;
  const PointData muzzle = c->GetPoint(fireBone);
  if (WEAPON_INFO::UseMuzzleFX(data.Data)) ShowFlash(c, data, muzzle);
  if (WEAPON_INFO::UseFireSound(data.Data)) {
    SoundManager::PlaySound(WEAPON_INFO::GetFireSound(data.Data, data.SoundNum, data.IsSuppressor),
                            muzzle.Trans->Position() + muzzle.Offset);
  }
  EjectCasing(c, *data.Data, c->GetShellPoint(fireBone));
}

void ObjectManager::FireAll(Ref<BaseChar> c, Shared<FireData> data, int damage, float delay) {
  if (data && data->Valid()) StartRoutine(_FireAll(c, data, damage, delay));
}

bool ObjectManager::FireProjectile(Ref<Projectile> p, Shared<FireProjectileData> data) {
  FireGroup rows;
  if (!data || !data->Fire(rows)) return false;
  // Read once for the group, so its children share one target. A projectile whose owner is gone
  // gives them none.
  const Ref<BaseObject> target = p->Owner ? p->Owner->Target.Lock() : nullptr;
  for (const auto& row : rows) {
    // On the side of the parent's shot, even when its owner has since begun another life.
    FireParams child = FireParams::Create({.Owner = p->Owner,
                                           .Camp = p->Camp,
                                           .Pos = p->GetNode().Position(),
                                           .Dir = p->Dir,
                                           .Damage = p->Damage,
                                           .Control = p->Control,
                                           .AimPenalty = p->AimPenalty,
                                           .WeaponData = p->WeaponData,
                                           .FireData = row,
                                           .Target = target});
    GameUtil::Fire(child.SetSpawnData(data->ParentData.SpawnEffectType));
  }
  return true;
}

// Takes the thrower's centre as the start for each row, and does not go through PlayMuzzle, so a
// throw has no flash or fire sound but can still drop a casing.
void ObjectManager::FireThrow(Ref<BaseChar> c, Shared<FireData> throwData, int damage) {
  FireGroup rows;
  if (!throwData->Fire(rows)) return;
  for (const auto& row : rows) {
    GameUtil::Fire(FireParams::Create({.Owner = c,
                                       .Pos = c->Center(),
                                       .Dir = c->GetAtkDir(),
                                       .Damage = damage,
                                       .WeaponData = throwData->Data,
                                       .FireData = row,
                                       .Target = c->Target,
                                       .Height = c->LocalCenter.y}));
  }
  EjectCasing(c, *throwData->Data, c->Center());
}
