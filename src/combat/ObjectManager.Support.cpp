// What comes from off the screen: called units, strikes and aircraft.

#include "combat/ObjectManager.h"

#include "combat/CharManager.h"
#include "combat/TargetManager.h"
#include "combat/TeamChar.h"
#include "combat/fire/FireData.h"
#include "data/squad/TacticalInfo.h"
#include "data/texts/RandomStringInfo.h"
#include "engine/render/Camera.h"
#include "foundation/Util.Random.h"
#include "foundation/Util.Screen.h"
#include "monsters/AirObject.h"
#include "monsters/TeamTactical.h"
#include "player/UserNPC.h"
#include "presentation/sound/SoundManager.h"
#include "ui/ChatDialog.h"
#include "world/GameTimeManager.h"

namespace {

constexpr float kStrikeSlant = 30;  // The most degrees off the vertical at which the squad's shells fall.
constexpr float kLockOnLinger = 1;  // Seconds for which the mark stays once they are fired.
constexpr float kFlyOverTime = 4;
constexpr float kEngineSoundDelay = 1;

void Radio(Ref<BaseChar> caller, std::string_view lines) {
  caller->PlayOnce(eAnimClipType::Walkie_Talkie, 0, 0.1f, 0);
  ChatDialog::Play(caller, ChatDialogData::CreateText(RANDOM_STRING_INFO::Get(lines)), {});
}

// A support unit: the leader radios for it, and it joins the squad after the row's delay.
Routine _SpawnTacticalSummon(Shared<UserNPC> npc, Shared<const TacticalInfo> data) {
  SoundManager::PlayDelaySound(data->Sound, data->SoundDelay);
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  if (!leader) co_return;
  Radio(leader, "RTXT_CALL_ATKHELI");
  co_await Seconds{data->StartDelay};
  const Ref<TeamTactical> unit = CharManager::Inst()->CreateTactical(npc);
  if (unit) unit->SetFollow(CharManager::LeaderInst(), -1);
}

// A barrage on the leader's target, of the strength of the NPC's grade.
Routine _SpawnTacticalWeapon(Shared<UserNPC> npc, Shared<const TacticalInfo> data) {
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  if (!leader || !leader->IsValidTarget()) co_return;
  Radio(leader, "RTXT_CALL_ARTILLERY");
  ObjectManager::Inst()->SpawnTargetWeapon(leader, FireData::Create(TACTICAL_INFO::GetSpawnID(data, npc->Grade)),
                                           data->StartDelay, true, -kStrikeSlant, kStrikeSlant, data->Sound,
                                           data->SoundDelay);
}

// The shells go to whatever the owner's target is by the time that they are fired.
Routine _SpawnTargetWeapon(LifeRef<BaseChar> owner, Shared<FireData> fireData, float delay, bool useLockon,
                           Vec2 slant) {
  LifeRef<BaseObject> marked = useLockon ? owner->Target : nullptr;
  if (marked) TargetManager::Inst()->AddLockOn(marked);
  ObjectManager::Inst()->PlayAttackFX(owner, fireData);
  for (const float endTime = *GameTimeManager::time + delay; *GameTimeManager::time < endTime;) {
    if (marked && !marked->IsLive()) TargetManager::Inst()->DelLockOn(std::exchange(marked, {}));
    co_await NextFrame{};
  }
  fireData->SetDropData(Util::RandAngle({0, -1, 0}, slant.x, slant.y));
  ObjectManager::Inst()->FireAll(owner, fireData, fireData->GetDamage(), 0);
  co_await Seconds{kLockOnLinger};
  if (marked) TargetManager::Inst()->DelLockOn(marked);
}

Routine _SpawnAirObject(LifeRef<BaseChar> owner, std::string prefabName, float delay, Vec3 from, Vec3 to, float speed) {
  if (delay > 0) co_await Seconds{delay};
  if (owner && owner->IsValid()) AirObject::Create(prefabName, kFlyOverTime, speed, from, to, kEngineSoundDelay, {});
}

}  // namespace

void ObjectManager::SpawnTactical(Shared<UserNPC> npc, Shared<const TacticalInfo> data) {
  if (data) StartRoutine(data->IsSummon ? _SpawnTacticalSummon(npc, data) : _SpawnTacticalWeapon(npc, data));
}

void ObjectManager::SpawnTargetWeapon(Ref<BaseChar> owner, Shared<FireData> fireData, float delay, bool useLockon,
                                      float angleMin, float angleMax, const std::string& sound, float soundDelay) {
  if (!owner || !owner->IsValidTarget()) return;
  SoundManager::PlayDelaySound(sound, soundDelay);
  StartRoutine(_SpawnTargetWeapon(owner, fireData, delay, useLockon, {angleMin, angleMax}));
}

void ObjectManager::SpawnAirObject(Ref<BaseChar> owner, const std::string& prefabName, float delay, Vec3 pos, Vec3 dir,
                                   float speed) {
  const Box3 view = Util::GetCameraBounds(Camera::Main());
  if (std::isinf(pos.x)) pos = ToVec3(view.center);
  const Vec3 screen = dir * view.size.x;
  StartRoutine(_SpawnAirObject(owner, prefabName, delay, pos - screen * 2.f, pos + screen * 3.f, speed));
}
