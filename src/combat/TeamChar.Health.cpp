/*
 * Carries a squad character through being hit, healed, downed and revived, adding the squad's
 * effects to what BaseChar does. OnDamage, OnHeal, SetInjuryType and OnRevive run the base step
 * first and then tell the camera, buffs, minimap or name plate. OnDie calls no base version and
 * splits by role: a member goes on to PlayInjury, while the leader's fall ends the game. Each
 * change of HP is copied into the saved record.
 */
#include "combat/TeamChar.h"

#include "combat/BuffManager.h"
#include "combat/PlayData.h"
#include "data/chars/CharInfo.h"
#include "data/items/ItemInfo.h"
#include "data/skills/BuffInfo.h"
#include "data/texts/TextData.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/squad/UserChar.h"
#include "player/story/UserTutorial.h"
#include "ui/NOTICE.h"
#include "ui/TeamDialog.h"
#include "ui/UIMinimapIconNode.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowWorldMain.h"
#include "world/InteractionManager.h"
#include "world/WorldMain.h"

bool TeamChar::OnDamage(Ref<BaseObject> attacker, Ref<Projectile> p, int damage, eHitType hitType) {
  // A hit that the base refuses neither shakes the camera nor interrupts anything.
  if (!BaseChar::OnDamage(attacker, p, damage, hitType)) return false;
  PlayCamShake(3, 0.1f);
  CheckInteraction();
  return true;
}

void TeamChar::CheckInteraction() {
  if (IsLeader() && InteractionManager::IsValid()) {
    if (InteractionManager::IsInteraction()) NOTICE::Show(STRING::Get("TXT_CANCEL_GATHERING"));
    InteractionManager::StopAll(false);
  }
  if (UIWindowControl::This) UIWindowControl::This->StopFishing();
}

void TeamChar::OnDie(Ref<BaseObject>, eHitType, float delay) {
  // Leader and member both lose their buffs, so this stays ahead of the member's early return.
  ClearBuffs();
  BuffManager::Inst()->RemoveAllBuff(CharID());
  if (!IsLeader()) return PlayInjury();
  if (USER::Data()->IsRevive && !USER::Tutorial()->IsAfterFall()) {
    Play(eAnimClipType::Injury, AnimTrackBase(), true, 0.1f);
  }
  if (WorldMain::IsValid()) WorldMain::Inst()->GameOver(delay);
}

void TeamChar::OnChangedHP() {
  BaseChar::OnChangedHP();
  if (UserCharData) UserCharData->HP = HP;
}

void TeamChar::OnHeal(Shared<const ItemInfo> data, int quality) {
  BaseChar::OnHeal(data, quality);
  // An item without a known buff only heals, which the base call has already done.
  if (!BUFF_INFO::Get(data->BuffID)) return;
  const auto value = [&](int number) { return ITEM_INFO::GetBuffValue(data, number, quality); };
  BuffManager::Inst()->AddBuff(CharID(), false, data->BuffID, data->BuffTypeID, data->DeBuffDuration, value(1),
                               value(2), value(3));
}

int TeamChar::CalRecoveryHP(Shared<const ItemInfo> data, int quality) const {
  // The power is a share on top of 1: 0.2 from options and 0.1 from the character turn a base
  // recovery of 50 into 65.
  const float power = GetValue<float>(eOptionType::RecuperativePower) + (CharData ? CharData->RecuperativePower : 0);
  return Math::RoundToInt((1 + power) * static_cast<float>(BaseChar::CalRecoveryHP(data, quality)));
}

float TeamChar::GetRecoveryRatio(Shared<const ItemInfo> data) const {
  const bool isMeal = data->ItemSubType == eItemSubType::Food || data->ItemSubType == eItemSubType::Drink;
  // Only meals are cut: a RecoveryRate of 0.25 brings a base ratio of 0.4 down to 0.3.
  return BaseChar::GetRecoveryRatio(data) * (isMeal ? 1 - PlayData::SquadInst()->RecoveryRate : 1);
}

void TeamChar::SetInjuryType(eInjuryType type) {
  BaseChar::SetInjuryType(type);
  if (const auto window = UIWindowWorldMain::Inst(); window && window->Minimap) window->Minimap->UpdateTeamIcon(this);
  if (UIWindowControl::This) UIWindowControl::This->UpdateInjury(CharID());
}

void TeamChar::PlayInjury() {
  if (TeamDialog) TeamDialog->SetActive(false);
  BaseChar::PlayInjury();
}

bool TeamChar::OnRevive(float hpRate, float invincibleTime, float mixDuration) {
  if (!BaseChar::OnRevive(hpRate, invincibleTime, mixDuration)) return false;
  // Undoes the hiding in PlayInjury; a refused revival leaves the plate hidden.
  if (TeamDialog) TeamDialog->SetActive(true);
  return true;
}
