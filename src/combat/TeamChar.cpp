/*
 * Binds a squad character to its saved record and runs its life in the world, from setup through
 * the regular update to removal. SetByData attaches the record and the character data, Init clears
 * the state left from earlier use, and OnUpdate runs targeting, sliding, member behaviour, wear
 * and the active skill while the character is alive and unlocked. The dialogs made in LoadDialog
 * are given up in DestoryAttached.
 */
#include "combat/TeamChar.h"

#include "combat/ObjectManager.h"
#include "combat/body/CharCommonData.h"
#include "data/chars/CharInfo.h"
#include "player/USER.h"
#include "player/squad/UserChar.h"
#include "player/story/UserTutorial.h"
#include "presentation/effects/PlayEffect.h"
#include "ui/AimDialog.h"
#include "ui/TeamDialog.h"
#include "ui/UIMinimapIconNode.h"
#include "ui/UIWindowWorldMain.h"

REGISTER_COMPONENT(TeamChar);

void TeamChar::SetByData(Shared<UserChar> data) {
  UserCharData = data;
  SetLevel(data->Level);
  // Set before the base step, because CharID and Scale fall back to defaults while this is null.
  CharData = CHAR_INFO::Get(data->CharID);
  BaseChar::SetByData();
}

void TeamChar::Init() {
  BaseChar::Init();
  ResetSlide();
  // Clearing First_Action makes the next battle work out Combat_Range again before the character
  // closes in.
  IsFishing = IsLook = IsUpSpeed = IsPressShoot = IsOnHeadScope = First_Action = false;
  MobilityRatio = 1;
  ChangeWeaponEndTime = 0;
  WeaponLvData = nullptr;
  UnderAttack = nullptr;
}

void TeamChar::InitChar() {
  CharCommonData = CharData ? MakeShared<::CharCommonData>(*CharData) : MakeShared<::CharCommonData>();
  BaseChar::InitChar();
}

void TeamChar::LoadDialog() {
  TeamDialog = ::TeamDialog::Create(this, true);
  AimDialog = ::AimDialog::Create(this, IsLeader());
}

void TeamChar::Remove() {
  // Lifted while this object still knows the target, which would otherwise stay marked after the
  // leader is gone.
  MarkTarget(nullptr);
  RemoveMinimap();
  BaseChar::Remove();
}

void TeamChar::RemoveMinimap() {
  if (const auto window = UIWindowWorldMain::Inst(); window && window->Minimap) window->Minimap->DelIcon(this, false);
}

void TeamChar::DestoryAttached() {
  // The field is emptied before the plate is removed, so a second call finds nothing to give back
  // twice.
  if (const auto plate = std::exchange(TeamDialog, {})) plate->RemovePooly();
  if (const auto aim = std::exchange(AimDialog, {})) aim->RemovePooly();
}

void TeamChar::OnUpdate() {
  BaseChar::OnUpdate();
  if (*Locked || !IsLive()) return;
  // Comes first because the flip and UpdateState below both read the target.
  UpdateFindTarget();
  if (Target) UpdateMoveFlip(GetAtkDir().x, false);
  UpdateSlide();
  UpdateState();
  UpdateItemDurability();
  UpdateActiveSkill();
}

int TeamChar::TeamSlot() const { return UserCharData ? UserCharData->TeamSlot : 0; }

void TeamChar::SetTeamSlot(int slot) { UserCharData->TeamSlot = slot; }

std::string TeamChar::CharID() const { return CharData ? CharData->CharID : std::string(); }

float TeamChar::Scale() const {
  // The option is a share of the base size: 0.2 on a scale of 1.5 gives 1.8. Radius and Height
  // grow with it.
  return (CharData ? CharData->Scale : BaseChar::Scale()) * (1 + GetValue<float>(eOptionType::Scale));
}

void TeamChar::SetScale(float scale) {
  BaseChar::SetScale(scale);
  if (TeamDialog) TeamDialog->SetOffset(LocalTop * scale);
}

void TeamChar::SetupAnim(Ref<SceneNode> root, Shared<const SkeletonInfo> skeletonInfo) {
  BaseChar::SetupAnim(root, skeletonInfo);
  AddPoint(root, "body/body2/body3/body4/target3/rod01/rod02/rod03/rod04h/target7", eCharPointType::Float);
}

bool TeamChar::IsWeakness() { return USER::Tutorial()->IsWeakness(); }

bool TeamChar::lsChangedAnimCategory() {
  return IsLeader() && IsWeakness() ? SetAnimCategory(eAnimCategory::Gun_1HW) : BaseChar::lsChangedAnimCategory();
}

void TeamChar::LoadEvent() {
  BaseChar::LoadEvent();
  EventDic["throw"] = {this, &TeamChar::FireGrenade};
}

bool TeamChar::OnEvent(const std::string& eventName) {
  if (!BaseChar::OnEvent(eventName)) return false;
  // Other events pass on as true; a footstep ends in false even if no dust could be made.
  if (eventName != "FOOT") return true;
  if (const Ref<PlayEffect> dust = PlayEffect::Create("FOOT_DUST", ObjectManager::Node())) {
    dust->SetPos(GetNode().Position())->SetDir(ToVec3(MoveDir), IsFlip())->SetScale(Scale());
  }
  return false;
}
