/*
 * Works out a character's stats on demand: the record's own value plus the bonuses that GetValue
 * sums over fire type, equipment, bullet, buffs and whatever a subclass adds. Weapon figures come
 * in through MainFireData, and some results are capped or scaled at the end. UpdateStat hands the
 * results to the parts that hold copies, so it has to run again after items, buffs or the fire
 * type change.
 */
#include "combat/BaseChar.h"

#include "combat/body/CharCommonData.h"
#include "combat/body/CharPathfinder.h"
#include "combat/fire/FireData.h"
#include "data/items/ItemData.h"
#include "data/weapons/BustTypeInfo.h"
#include "data/weapons/FireTypeInfo.h"
#include "data/weapons/WeaponInfo.h"
#include "player/BuffData.h"

namespace {

// These three are upper limits only: they are applied with std::min, so a negative sum passes
// through unchanged.
constexpr float kMaxMobilityRate = 0.75f;
constexpr float kMaxFireRateRatio = 0.5f;
constexpr float kMaxReloadSpeed = 0.6f;
constexpr float kDefaultMobility = 3;
constexpr float kBrokenWeaponDamage = 0.3f;

// A field of a record that may be missing.
template <class Record, class Value>
Value FieldOr(const Shared<Record>& record, Value std::remove_const_t<Record>::* field,
              std::type_identity_t<Value> fallback = {}) {
  // The fallback's type is not deduced, which lets a caller pass a plain 1 for a float field.
  return record ? *record.*field : fallback;
}

// Most stats: the character's own value plus its bonuses.
template <class Value>
Value Stat(const BaseChar& c, Value CharCommonData::* base, eOptionType option) {
  // Value follows the field's type, so a whole-number field gets a bonus already rounded: 10 with
  // bonuses of 0.4 and 0.4 gives 11. Without a record the bonuses still count, on a base of zero.
  return FieldOr(c.CharCommonData, base) + c.GetValue<Value>(option);
}

}  // namespace

// The four sources tested here can be left out through ignoreValues; GetEtcValue is asked
// regardless and gets the set to judge for itself.
template <>
float BaseChar::GetValue<float>(eOptionType optionType, IgnoreValues ignoreValues) const {
  if (optionType == eOptionType::None) return 0;
  const auto counts = [&](eIgnoreValue source) { return !ignoreValues.Contains(source); };
  float sum = 0;
  if (counts(eIgnoreValue::FireType) && FireTypeData) sum += FIRE_TYPE_INFO::GetValue(FireTypeData, optionType);
  if (counts(eIgnoreValue::Equiped)) sum += GetEquipedValue(optionType);
  if (counts(eIgnoreValue::Bullet)) sum += GetBulletValue(optionType);
  if (counts(eIgnoreValue::Buff)) sum += GetBuffValue(optionType);
  return sum + GetEtcValue(optionType, ignoreValues);
}

template <>
int BaseChar::GetValue<int>(eOptionType optionType, IgnoreValues ignoreValues) const {
  const double sum = GetValue<float>(optionType, ignoreValues);
  // The range is tested before the conversion. A sum outside it, or NaN, which fails both
  // comparisons, gives 0 and not the nearest limit.
  return sum >= INT32_MIN && sum <= INT32_MAX ? Math::RoundToInt(sum) : 0;
}

// Tests the net sum, so a bonus of 0.2 cancelled by a penalty of 0.2 counts as no value.
bool BaseChar::HasValue(eOptionType optionType) const { return GetValue<float>(optionType) > 0; }

float BaseChar::GetBuffValue(eOptionType optionType) const {
  float sum = 0;
  for (const Shared<BuffData>& buff : Buffs) sum += buff->GetValue(optionType);
  return sum;
}

std::vector<OptionData> BaseChar::GetBuffOptions() const {
  std::vector<OptionData> options;
  for (const Shared<BuffData>& buff : Buffs) {
    for (const OptionData& option : buff->GetOptions()) options.push_back(option);
  }
  return options;
}

// Walks the same five sources as GetValue. A source added to one belongs in the other too, or the
// table and the stats disagree.
void BaseChar::UpdateOptionValues() {
  OptionDataDic.clear();
  const auto add = [this](const std::vector<OptionData>& options) {
    for (const OptionData& option : options)
      OptionDataExtension::AddValue(OptionDataDic, option.OptionType, option.Value);
  };
  if (FireTypeData) add(FIRE_TYPE_INFO::GetOptions(FireTypeData));
  add(GetEquipedOptionDatas());
  add(GetBulletOptions());
  add(GetBuffOptions());
  add(GetEtcOptions());
}

// The burst record is found through the fire type just fetched, so that comes first. Zeroing the
// count keeps a burst begun under the old type from running on under the new one.
void BaseChar::UpdateFireType() {
  FireTypeData = FIRE_TYPE_INFO::Get(FireTypeID());
  BustTypeData = FireTypeData ? BUST_TYPE_INFO::Get(FireTypeData->BustTypeID) : nullptr;
  IsAutoBust = FireTypeData && !BustTypeData;
  CurBustCount = 0;
}

void BaseChar::UpdateStat(bool init, bool equip) {
  UpdateOptionValues();
  MainFireData->SetMagazine(GetMagazine(), equip);
  MainFireData->SetSuppressor(IsEquipedPart(eItemSubType::Suppressor, CurWeaponSlot()));
  UpdateRange();
  UpdateShield();
  if (Pathfinder) Pathfinder->Speed = GetMobility();
  if (!init) UpdateHP(false, true);
  SetScale(Scale());
}

int BaseChar::GetHP() const {
  const int health = Stat(*this, &CharCommonData::Health, eOptionType::Health);
  return Math::RoundToInt((1 + GetHPRatio()) * static_cast<float>(health));
}

// The weapon's damage joins before the percentage, so the bonus raises it too. A total of 100 with
// a bonus of 0.25 gives 125; a broken weapon makes that 37.5, floored to 37.
int BaseChar::GetDamage() const {
  const int damage = Stat(*this, &CharCommonData::Damage, eOptionType::Damage) + MainFireData->GetDamage();
  const bool isBroken = MainFireData->Item && MainFireData->Item->IsBroken();
  return Math::FloorToInt((1 + GetDamageBonus()) * static_cast<float>(damage) * (isBroken ? kBrokenWeaponDamage : 1));
}

float BaseChar::GetMobility() const {
  return FieldOr(CharCommonData, &CharCommonData::Mobility, kDefaultMobility) * (1 + GetMobilityRate());
}

float BaseChar::GetMobilityRate() const {
  const float bonus = GetValue<float>(eOptionType::Mobility) + FieldOr(MainWeaponData(), &WeaponInfo::Mobility);
  // The cap falls on the bonus before the losses come off, so slowing is felt even at the cap: 0.9
  // becomes 0.75, and a SlowRate of 0.2 leaves 0.55.
  return std::min(bonus, kMaxMobilityRate) - MobilityReverseValue - SlowRate;
}

// Bonuses can at best cancel a penalty: -0.3 with a bonus of 0.1 gives -0.2, and with 0.5 gives 0.
float BaseChar::GetFireMoveSpeed() const {
  return std::min(FieldOr(MainWeaponData(), &WeaponInfo::FireMoveSpeed) + GetValue<float>(eOptionType::FireMoveSpeed),
                  0.f);
}

float BaseChar::GetFireRate() const {
  return FieldOr(MainWeaponData(), &WeaponInfo::FireRate, 1) * (1 - GetFireRateRatio());
}

float BaseChar::GetFireRateRatio() const {
  return std::min(Stat(*this, &CharCommonData::FireRate, eOptionType::FireRate), kMaxFireRateRatio);
}

float BaseChar::GetRange() const {
  const float weaponRange = static_cast<float>(FieldOr(MainWeaponData(), &WeaponInfo::Range));
  return FieldOr(CharCommonData, &CharCommonData::Range) + weaponRange + GetAddRange();
}

float BaseChar::GetReloadTime() const {
  const auto weapon = MainWeaponData();
  const float speed = std::min(Stat(*this, &CharCommonData::ReloadSpeed, eOptionType::ReloadSpeed), kMaxReloadSpeed);
  const float wholeMagazine = FieldOr(weapon, &WeaponInfo::ReloadTime, 1) * (1 - speed);
  if (!WEAPON_INFO::IsBoltAction(weapon) || MaxAmmo() <= 0) return wholeMagazine;
  // Only the missing rounds cost time: at 2.5 seconds for a magazine of 5, going from 2 rounds to
  // 5 takes 1.5 seconds. The test above keeps the divisor positive.
  return wholeMagazine / static_cast<float>(MaxAmmo()) * static_cast<float>(AmmoAfterReload() - CurAmmo());
}

int BaseChar::GetMagazine() const {
  const auto part = GetPart(eTuningPartSlot::Mag, CurWeaponSlot());
  const int grade = part && part->Data ? part->Data->TuningPartsGrade : -1;
  const auto weapon = MainWeaponData();
  return (weapon ? WEAPON_INFO::GetMagazine(weapon, grade) : 0) + GetValue<int>(eOptionType::Magazine);
}

float BaseChar::GetAddRange() const { return GetValue<float>(eOptionType::Range); }
float BaseChar::GetResistStrongHit() const { return FieldOr(CharCommonData, &CharCommonData::ResistStrongHit); }

float BaseChar::GetDamageBonus() const { return Stat(*this, &CharCommonData::DamageBonus, eOptionType::DamageBonus); }

float BaseChar::GetControl() const { return Stat(*this, &CharCommonData::Control, eOptionType::Control); }

float BaseChar::GetDefense() const { return Stat(*this, &CharCommonData::Defense, eOptionType::Defense); }

float BaseChar::GetDamageReduction() const {
  return Stat(*this, &CharCommonData::DamageReduction, eOptionType::DamageReduction);
}

float BaseChar::GetHeadShotDamage() const {
  return Stat(*this, &CharCommonData::HeadShotDamage, eOptionType::HeadShotDamage);
}

float BaseChar::GetHeadShotDefense() const {
  return Stat(*this, &CharCommonData::HeadShotDefense, eOptionType::HeadShotDefense);
}

float BaseChar::GetProjectileSpeed() const {
  return Stat(*this, &CharCommonData::ProjectileSpeed, eOptionType::ProjectileSpeed);
}

float BaseChar::GetResistKnockBack() const {
  return Stat(*this, &CharCommonData::ResistKnockBack, eOptionType::ResistKnockBack);
}

float BaseChar::GetStatusEffectResist() const {
  return Stat(*this, &CharCommonData::StatusEffectResist, eOptionType::StatusEffectResist);
}

float BaseChar::GetBlockPointDP() const {
  return Stat(*this, &CharCommonData::BlockPointDP, eOptionType::BlockPointDP);
}

// Computed afresh here; ShieldRate divides by the stored BlockPointMax field instead, which does
// not change when this does.
int BaseChar::GetBlockPointMax() const {
  return Stat(*this, &CharCommonData::BlockPointMax, eOptionType::BlockPointMax);
}

float BaseChar::GetBlockPointRecovery() const {
  return Stat(*this, &CharCommonData::BlockPointRecovery, eOptionType::BlockPointRecovery);
}
