#pragma once

#include "data/chars/CharData.h"
#include "player/squad/UserSkill.h"

struct CharLvInfo;

// A character's practice with one class of weapon.
class UserWeaponMastery {
 public:
  static void Describe(Schema<UserWeaponMastery>& schema);
  static Shared<UserWeaponMastery> Create(const std::string& id);

  void SetLevel(int lv) { Level = lv; }
  // As UserChar::SetExp.
  void SetExp(int exp, Callback<int> callback = {});

  std::string ID;
  int Level = 0;
  int Exp = 0;
};

// All that one character of the roster has earned. At level 0 it is locked: the player has not met it yet.
class UserChar : public CharData {
 public:
  static void Describe(Schema<UserChar>& schema);
  static Shared<UserChar> Create(const std::string& charID, int teamSlot);

  void Init();

  bool IsUnlock() const { return Level > 0; }
  void UpdateLevel();
  void SetLevel(int lv);
  // Adds experience. `callback` hears how many levels that made, if any. At the highest level the rest is lost.
  void SetExp(int exp, Callback<int> callback = {});
  int GetGrenadeDmg() const;

  Shared<UserWeaponMastery> GetWM(const std::string& id, bool create);
  void SetWMLevel(const std::string& id, int lv) { GetWM(id, true)->SetLevel(lv); }
  void SetWMExp(const std::string& id, int exp, Callback<int> callback = {});
  int GetWMLevel(const std::string& id) const;
  // A hundredth for each level of every mastery.
  float GetWMBonusRatio() const;

  Shared<UserSkill> GetSkill(const std::string& id, bool create);
  int GetSkillLevel(const std::string& id) const;
  // Neither tests for points; both are refused at the skill's highest level.
  bool SetSkillLevel(const std::string& id, int lv);
  bool UpSkillLevel(const std::string& id) { return SetSkillLevel(id, GetSkillLevel(id) + 1); }
  bool ConfirmSkill(const std::string& id, int level) const { return GetSkillLevel(id) >= level; }
  void ResetSkill();
  int TotalSkillPoint() const { return Level - 1; }
  int RemainSkillPoint() const { return TotalSkillPoint() - UsedSkillPoint; }
  void UpdateSkillPoint();
  float GetSkillValue(eOptionType type, eActiveCondition activeCondition) const;
  std::vector<OptionData> GetSkillOptions(eActiveCondition activeCondition) const;

  int Level = 1;
  int Exp = 0;       // towards the next level
  int TeamSlot = 0;  // 0 outside the squad, 1 the leader
  int WeaponSlot = 0;
  int HP = 300;
  float BlockPoint = 0;
  std::vector<Shared<UserWeaponMastery>> WMList;
  std::vector<Shared<UserSkill>> SkillList;
  Shared<UserActiveSkill> ActiveSkill = MakeShared<UserActiveSkill>();

  Shared<const CharLvInfo> LvData;
  int UsedSkillPoint = 0;
};
