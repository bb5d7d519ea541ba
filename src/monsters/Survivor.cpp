/*
 * Runs a survivor from spawn to rescue. SetByData fills the name label and the talk point, and
 * while that point is valid the survivor can be targeted and hurt. EndInteraction counts the
 * rescue, closes the saved record, takes down the talk point and name, and starts the walk out,
 * which ends in a despawn.
 */
#include "monsters/Survivor.h"

#include "data/monsters/MonsterInfo.h"
#include "data/npcs/NPCActionInfo.h"
#include "data/texts/TextData.h"
#include "engine/text/WorldText.h"
#include "monsters/FieldName.h"
#include "player/GameUtil.Story.h"
#include "player/map/UserSpawn.h"
#include "player/story/MissionManager.h"
#include "presentation/FontManager.h"
#include "ui/InteractionDialog.h"
#include "world/BgManager.h"
#include "world/InteractionObj.h"
#include "world/SpawnManager.h"

REGISTER_COMPONENT(Survivor);
REGISTER_COMPONENT(Monster_NPC_Survivor);

namespace {

constexpr float kTalkRadius = 1.5f;
constexpr float kFadeTime = 0.3f;

}  // namespace

void Survivor::Describe(Schema<Survivor>& schema) {
  schema.Inherit<EnemyChar>();
  FIELDS(Interaction, Name);
}

void Survivor::SetByData(Shared<const MonsterInfo> data, int level, Vec3 pos) {
  EnemyChar::SetByData(data, level, pos);
  if (Name) {
    if (FontManager::IsValid()) Name->Font = FontManager::CurFont();
    Name->Text = MonsterData ? STRING::Get(MonsterData->Name) : std::string();
    Name->GetNode().SetLocalPosition({0, LocalTop.y + FieldName::kNameRise, 0});
    // Set either way, because a rescue in an earlier life has hidden the label. An empty name
    // keeps it hidden, and InteractionUIOffset then adds no lift.
    Name->GetNode().SetActive(!Name->Text.empty());
  }
  if (!Interaction) Interaction = GetNode().GetBelow<InteractionObj>(Among::All);
  if (Interaction) Interaction->Init(this, eInteractionType::NPC, kTalkRadius);
  UpdateMission();
}

void Survivor::UpdateMission() {
  // The test also guards the pointer: IsTargetable is false when there is no talk point.
  if (IsTargetable()) Interaction->SetMission(!GameUtil::GetProgressMissions(eMissionType::Survivor, {}).empty());
}

Vec3 Survivor::InteractionUIOffset() const {
  return Name && Name->GetNode().IsActiveSelf() ? Vec3(0, FieldName::kMarkerLift, 0) : Vec3();
}

void Survivor::AfterFrame() {
  if (!Name || !Name->GetNode().IsActiveInTree()) return;
  FieldName::Place(Name, GetNode(), LocalTop.y, true, Interaction ? Interaction->MyDialog.Lock() : nullptr);
}

// The talk point doubles as the sign that the survivor is still to be rescued, so removing it also
// ends damage in OnDamage.
bool Survivor::IsTargetable() const { return Interaction && Interaction->IsValid(); }

bool Survivor::OnDamage(Ref<BaseObject> attacker, Ref<Projectile> p, int damage, eHitType hitType) {
  if (IsTargetable()) return EnemyChar::OnDamage(attacker, p, damage, hitType);
  // Rescued, it is out of the fight: whoever still shoots at it turns away.
  if (const Ref<EnemyChar> shooter = attacker.As<EnemyChar>()) shooter->SetTarget(nullptr);
  return false;
}

bool Survivor::lsChangedAnimCategory() { return SetAnimCategory(eAnimCategory::SV); }

Shared<const NPCActionInfo> Survivor::GetNPCActionData() const { return NPC_ACTION_INFO::Get(CharID()); }

void Survivor::EndInteraction() {
  MissionManager::Inst()->RecordMissionCount(eMissionType::Survivor);
  // The record dies for good: from here on nothing of this life is written back to it, so a hit or a heal on the
  // way out cannot bring the survivor back to be rescued again.
  if (const Shared<UserSpawnMob> record = std::exchange(UserData, nullptr)) record->OnDie();
  // Comes before the walk, so that the survivor can be neither talked to nor hurt on its way out.
  RemoveInteraction();
  StartRoutine(_Exit());
}

void Survivor::RemoveInteraction() {
  if (Interaction) Interaction->Remove();
  if (Name) Name->GetNode().SetActive(false);
}

Routine Survivor::_Exit() {
  if (Vec3 exit; BgManager::TryGetExitPos(exit)) {
    MoveTo(exit, 0, true);
    // Gives the move a frame to take hold before MoveAble is asked; the wait then lasts until the
    // survivor is free again.
    co_await NextFrame{};
    co_await Until{[this] { return MoveAble(); }};
  }
  // Reached without a walk when there is no exit, so the survivor fades where it stands. Despawn
  // and fade get the same 0.3 s, so the body is kept while it fades.
  SpawnManager::DespawnMob(this, kFadeTime);
  Fade(1, 0, kFadeTime);
}

void Survivor::Remove() {
  // After a rescue this runs a second time; for a survivor removed without one, it is what takes
  // down the talk point and the name.
  RemoveInteraction();
  EnemyChar::Remove();
}
