#pragma once

#include "data/TableAccessor.h"

// The skill behind a squad character's button. It may do any of: use a weapon of its own, buff, debuff and heal.
struct ActiveSkillInfo {
  std::string ActiveSkillID;  // also the name of an eActiveSkillType, for the rules that single out a skill
  std::string ActiveSkillName, ActiveSkillDECS;  // text keys
  std::string ActiveSkillIcon;
  std::string ActiveAni;  // the name of an eAnimClipType
  std::string ActiveFx;
  std::string ActiveSound;
  Rgba ActiveColor = Rgba::Clear;  // of its panel in the controls

  bool IsExtraWeapon = false;
  std::string SkillWeaponID;  // a grenade is thrown, anything else fired once
  float FireTime = 0;         // seconds before the throw
  int CoolTime = 0;           // seconds

  bool IsBuff = false, IsSquadBuff = false;
  std::string BuffID;
  float BuffValue1 = 0, BuffValue2 = 0, BuffValue3 = 0;
  float BuffDuration = 0;  // seconds; also how long the skill counts as being in effect
  bool IsChangeTracer = false;
  eTracerType TracerType{};

  bool IsDeBuff = false;
  float DeBuffRange = 0;  // hundredths of a unit
  std::string DebuffID;
  float DeBuffValue1 = 0, DeBuffValue2 = 0, DeBuffValue3 = 0, DeBuffDuration = 0;

  bool IsRecovery = false;
  int RecoveryHP = 0, RecoveryTime = 0;
};

using ActiveSkillInfoTable = DataParser<std::string, ActiveSkillInfo>;

struct ACTIVE_SKILL_INFO : TableAccessor<ActiveSkillInfoTable> {
  static eActiveSkillType GetActiveSkillType(const Row& data);
};
