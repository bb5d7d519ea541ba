/*
 * Works out a squad character's numbers by adding the squad's sources to the BaseChar values:
 * saved buffs, formation, weapon level, NPCs, skills and goals. UpdateStat sets the order: the
 * weapon level first, then the base update, the team, and last the wear rates, which are read from
 * the options. GetEtcValue gives the sum for one option, and GetEtcOptions lists what goes into
 * such sums.
 */
#include "combat/TeamChar.h"

#include "combat/CharManager.h"
#include "data/chars/CharInfo.h"
#include "data/common/CommonInfo.h"
#include "data/items/ItemData.h"
#include "data/squad/FormationInfo.h"
#include "data/weapons/WeaponInfo.h"
#include "data/weapons/WeaponLvInfo.h"
#include "foundation/Util.Ranges.h"
#include "player/GameUtil.Inventory.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/squad/UserBuff.h"
#include "player/squad/UserChar.h"
#include "player/story/UserGoal.h"
#include "world/GameUtil.World.h"

std::string TeamChar::FireTypeID() const { return USER::Data()->FireTypeID; }

void TeamChar::UpdateStat(bool init, bool equip) {
  // The level is that of the weapon now in hand, and its bonuses count in all that follows.
  UpdateWeaponLevel();
  BaseChar::UpdateStat(init, equip);
  GameUtil::UpdateTeam(CharID());
  // The general rate counts for both kinds of wear: 0.1 here and 0.2 of its own make
  // DurabilityRateA 0.3.
  const float allWear = GetValue<float>(eOptionType::DurabilityRate);
  DurabilityRateA = GetValue<float>(eOptionType::DurabilityRateA) + allWear;
  DurabilityRateW = GetValue<float>(eOptionType::DurabilityRateW) + allWear;
}

void TeamChar::UpdateRange() {
  if (CharManager::IsValid()) CharManager::Inst()->UpdateTeamOption();
}

void TeamChar::UpdateWeaponLevel() {
  const auto weapon = MainWeaponData();
  // With empty hands this looks up level 0, and the saved record is not touched.
  WeaponLvData = WEAPON_LV_INFO::Get(weapon ? UserCharData->GetWMLevel(weapon->MasteryID) : 0, true);
}

float TeamChar::SearchRadius() const {
  const auto weapon = MainWeaponData();
  // Without a main weapon the range is 1 before conversion.
  return Util::ConvertWP(weapon ? static_cast<float>(weapon->TargetingRange) : 1);
}

float TeamChar::GetExpRatio() const { return (CharData ? CharData->EXP : 0) + GetValue<float>(eOptionType::EXP); }

float TeamChar::GetBuffValue(eOptionType optionType) const {
  float value = BaseChar::GetBuffValue(optionType);
  // These buffs are kept by character ID outside the object and come on top of those the base
  // counts.
  for (const Shared<UserBuff>& buff : USER::GetBuffs(CharID())) value += buff->GetValue(optionType);
  return value;
}

OrderedMap<eOptionType, float> TeamChar::GetAddBuffValue() const {
  OrderedMap<eOptionType, float> values = BaseChar::GetAddBuffValue();
  // Entered here under FireRate for the list of buffs; GetFireRateRatio adds the same bonus to the
  // rate itself.
  if (const float bonus = SecondWindBonus(); bonus > 0) values[eOptionType::FireRate] += bonus;
  return values;
}

// That skill quickens the fire, the more so the worse its user is hurt.
float TeamChar::SecondWindBonus() const {
  const bool isInEffect = UserCharData && UserCharData->ActiveSkill->ConfirmBuff(eActiveSkillType::AS10001);
  // At full HP the bonus is 0.15, at half it is 0.15 + 0.5 * 0.2 = 0.25, and it nears 0.35 as HP
  // runs out.
  return isInEffect ? 0.15f + (1 - HPRate()) * 0.2f : 0;
}

float TeamChar::GetEtcValue(eOptionType optionType, IgnoreValues ignoreValues) const {
  // The skill part needs the record, so without one the whole sum is 0, formation and goals
  // included.
  if (!UserCharData) return 0;
  float sum = 0;
  if (!ignoreValues.Contains(eIgnoreValue::Formation)) {
    sum += FORMATION_INFO::GetValue(CharManager::GetFormationData(true), optionType, IsLeader());
  }
  if (!ignoreValues.Contains(eIgnoreValue::WeaponLv)) sum += WEAPON_LV_INFO::GetValue(WeaponLvData, optionType);
  if (!ignoreValues.Contains(eIgnoreValue::NPCStat)) sum += USER::GetNPCStatValue(optionType);
  if (!ignoreValues.Contains(eIgnoreValue::Skill)) {
    sum += UserCharData->GetSkillValue(optionType, WEAPON_INFO::GetActiveCondition(MainWeaponData()));
  }
  if (!ignoreValues.Contains(eIgnoreValue::Goal)) sum += USER::Data()->Goal->GetOptionValue(optionType);
  return sum;
}

// Draws on the same five sources as GetEtcValue but can leave none out, so a source added to one
// belongs in the other too. The saved record must be bound by now.
std::vector<OptionData> TeamChar::GetEtcOptions() const {
  std::vector<OptionData> all;
  for (const std::vector<OptionData>& options :
       {FORMATION_INFO::GetOptions(CharManager::GetFormationData(true), IsLeader()),
        WEAPON_LV_INFO::GetOptions(WeaponLvData), USER::GetNPCStatOptions(),
        UserCharData->GetSkillOptions(WEAPON_INFO::GetActiveCondition(MainWeaponData())),
        USER::Data()->Goal->GetOptions()}) {
    all.insert(all.end(), options.begin(), options.end());
  }
  return all;
}

float TeamChar::GetControl() const {
  const float control = BaseChar::GetControl();
  if (!GameUtil::IsNight()) return control;
  const Shared<ItemData> head = GetItem(eItemType::Head, 0);
  // Night vision on the head lifts the penalty altogether, whatever light the weapon carries.
  if (head && head->Data->ActiveNightVision) return control;
  const Shared<ItemData> light = GetPart(eTuningPartSlot::Light, CurWeaponSlot());
  const float penalty = COMMON_INFO::GetValue<float>("NightControlPenalty") + (light ? light->Data->NightControl : 0);
  // The light works against a negative penalty: -0.3 with a light of 0.2 costs 0.1. A light of 0.5
  // would come to +0.2, which is cut to 0, so control never rises above its daytime value.
  return control + std::min(penalty, 0.0f);
}

float TeamChar::GetMobility() const {
  constexpr float kLimp = 1.75f;
  // The limp is a fixed speed that neither the base mobility nor MobilityRatio changes.
  return IsLeader() && IsWeakness() ? kLimp : BaseChar::GetMobility() * MobilityRatio;
}

float TeamChar::GetMobilityRate() const {
  return BaseChar::GetMobilityRate() + (IsMoving && IsPressShoot ? GetFireMoveSpeed() : 0);
}

float TeamChar::MobilityRate() const { return BaseChar::MobilityRate() + GetValue<float>(eOptionType::Mobility); }

float TeamChar::GetFireRateRatio() const { return BaseChar::GetFireRateRatio() + SecondWindBonus(); }
