#pragma once

#include "data/items/OptionData.h"
#include "engine/Core.h"

struct ActiveSkillInfo;
struct SkillInfo;

// A passive skill that a character has learned.
class UserSkill {
 public:
  static void Describe(Schema<UserSkill>& schema);
  static Shared<UserSkill> Create(const std::string& id);

  void Init();
  // Refused once the skill is at its highest level.
  bool SetLevel(int lv);
  float GetValue(eOptionType type, eActiveCondition activeCondition) const;
  std::vector<OptionData> GetOptions(eActiveCondition activeCondition) const;

  std::string ID;
  int Level = 0;

  Shared<const SkillInfo> Data;
};

// The active skill that a character last used: in effect, then cooling down, then forgotten. Its times are on the saved
// clock's total.
class UserActiveSkill {
 public:
  static void Describe(Schema<UserActiveSkill>& schema);

  void Init();
  void Set(const Shared<const ActiveSkillInfo>& data);
  // Call it before reading the fields.
  void Update();
  // Whether that skill is in effect.
  bool ConfirmBuff(eActiveSkillType type) const;

  std::string ID;
  float EndTime = 0;     // of the cool-down; 0 when there is none
  float BuffTime = 0;    // the end of the effect
  eTracerType Tracer{};  // forced on the character's bullets until then

  Shared<const ActiveSkillInfo> Data;
};
