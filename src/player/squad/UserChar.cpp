/*
 * Holds one character's growth: experience and level, weapon masteries, skills, and the figures
 * computed from them. Character and weapon experience both go through Gain, each with its own
 * level table. LvData and UsedSkillPoint are not among the saved fields, so Init must derive them
 * after a load. SetLevel, SetExp, SetSkillLevel and ResetSkill refresh the one they affect; code
 * that writes Level or SkillList directly has to do so itself.
 */
#include "player/squad/UserChar.h"

#include "data/chars/CharLvInfo.h"
#include "data/weapons/WeaponLvInfo.h"
#include "player/save/Records.h"

namespace {

constexpr int kDefaultGrenadeDmg = 500;

// Pours `gain` into `level` and `exp`, and gives the levels gained. A level without a row costs nothing.
template <class Levels>
int Gain(int& level, int& exp, int gain) {
  const int before = level;
  // Reaching the top level ends the loop with `exp` at 0, and what is left of the gain is dropped.
  while (gain > 0 && level < Levels::MAX_LEVEL()) {
    const auto row = Levels::Get(level);
    // `exp` counts within the level, so only the rest of the row is needed. With 30 of 100 held, a
    // gain of 90 spends 70, raises the level and carries 20 into the next one. A gain that equals
    // the need also raises it.
    const int need = row ? row->Exp - exp : 0;
    if (gain < need) {
      exp += gain;
      break;
    }
    exp = 0;
    gain -= need;
    ++level;
  }
  return level - before;
}

}  // namespace

void UserWeaponMastery::Describe(Schema<UserWeaponMastery>& schema) { FIELDS(ID, Level, Exp); }

Shared<UserWeaponMastery> UserWeaponMastery::Create(const std::string& id) {
  const auto mastery = MakeShared<UserWeaponMastery>();
  mastery->ID = id;
  return mastery;
}

// The callback gets the number of levels gained and is not called when there were none.
void UserWeaponMastery::SetExp(int exp, Callback<int> callback) {
  if (const int levels = Gain<WEAPON_LV_INFO>(Level, Exp, exp)) callback(levels);
}

void UserChar::Describe(Schema<UserChar>& schema) {
  FIELDS(CharID, Level, Exp, TeamSlot, WeaponSlot, HP, BlockPoint, WMList, SkillList, ActiveSkill);
}

Shared<UserChar> UserChar::Create(const std::string& charID, int teamSlot) {
  const auto character = MakeShared<UserChar>();
  character->CharID = charID;
  character->TeamSlot = teamSlot;
  return character;
}

void UserChar::Init() {
  UpdateLevel();
  for (const auto& skill : SkillList) skill->Init();
  UpdateSkillPoint();
  ActiveSkill->Init();
}

void UserChar::UpdateLevel() { LvData = CHAR_LV_INFO::Get(Level); }

void UserChar::SetLevel(int lv) {
  Level = lv;
  UpdateLevel();
}

void UserChar::SetExp(int exp, Callback<int> callback) {
  const int levels = Gain<CHAR_LV_INFO>(Level, Exp, exp);
  if (levels == 0) return;
  // Refreshed before the callback, so that it already finds the new level's row in LvData.
  UpdateLevel();
  callback(levels);
}

int UserChar::GetGrenadeDmg() const { return LvData ? LvData->GrenadeDmg : kDefaultGrenadeDmg; }

Shared<UserWeaponMastery> UserChar::GetWM(const std::string& id, bool create) {
  const auto mastery = Records::Find(WMList, &UserWeaponMastery::ID, id);
  // The record returned is the one in the list, so what the caller changes in it is saved with the
  // character.
  return mastery || !create ? mastery : WMList.emplace_back(UserWeaponMastery::Create(id));
}

void UserChar::SetWMExp(const std::string& id, int exp, Callback<int> callback) {
  GetWM(id, true)->SetExp(exp, std::move(callback));
}

// Searches without creating, so a mere question adds no entry to the save. An unknown weapon has
// level 0.
int UserChar::GetWMLevel(const std::string& id) const {
  const auto mastery = Records::Find(WMList, &UserWeaponMastery::ID, id);
  return mastery ? mastery->Level : 0;
}

// One hundredth for each mastery level, over all weapons together: levels 3 and 2 give 0.05.
float UserChar::GetWMBonusRatio() const {
  float levels = 0;
  for (const auto& mastery : WMList) levels += static_cast<float>(mastery->Level);
  return 0.01f * levels;
}

Shared<UserSkill> UserChar::GetSkill(const std::string& id, bool create) {
  const auto skill = Records::Find(SkillList, &UserSkill::ID, id);
  return skill || !create ? skill : SkillList.emplace_back(UserSkill::Create(id));
}

int UserChar::GetSkillLevel(const std::string& id) const {
  const auto skill = Records::Find(SkillList, &UserSkill::ID, id);
  return skill ? skill->Level : 0;
}

bool UserChar::SetSkillLevel(const std::string& id, int lv) {
  if (!GetSkill(id, true)->SetLevel(lv)) return false;
  // The points are recounted only when the skill has accepted the level.
  UpdateSkillPoint();
  return true;
}

void UserChar::ResetSkill() {
  SkillList.clear();
  UpdateSkillPoint();
}

// Counted afresh from zero, so it can be repeated at will. Each skill level is one point: skills
// at 2 and 3 make 5.
void UserChar::UpdateSkillPoint() {
  UsedSkillPoint = 0;
  for (const auto& skill : SkillList) UsedSkillPoint += skill->Level;
}

float UserChar::GetSkillValue(eOptionType type, eActiveCondition activeCondition) const {
  float sum = 0;
  for (const auto& skill : SkillList) sum += skill->GetValue(type, activeCondition);
  return sum;
}

// Options stay separate, skill by skill: a type that two skills give appears twice here, where
// GetSkillValue adds the two up.
std::vector<OptionData> UserChar::GetSkillOptions(eActiveCondition activeCondition) const {
  std::vector<OptionData> options;
  for (const auto& skill : SkillList) {
    for (const OptionData& option : skill->GetOptions(activeCondition)) options.push_back(option);
  }
  return options;
}
