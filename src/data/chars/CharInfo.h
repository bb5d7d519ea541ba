#pragma once

#include "data/TableAccessor.h"

struct CharSubInfo;

// A member of the player's squad: who it is, and the base of each stat. Options of the same name add to those bases.
struct CharInfo {
  std::string CharID;
  std::string Name;  // text key
  std::string FullName, Icon, Description;
  int Class = 0;
  eGenderType Gender{};              // skins and sprites of a Female take the suffix "_f"
  eMonsterSubType MonsterSubType{};  // picks the damage rate of a weapon that hits the character
  float Scale = 0;
  float MoveRadius = 0, MoveCenter = 0;
  std::string JobName;  // text key
  std::string ActiveSkillID;
  std::string SkillID;  // the skill tree

  int Damage = 0;
  float DamageBonus = 0;
  int Health = 0;
  float Control = 0;
  float Mobility = 0;         // units a second
  float Defense = 0;          // damage taken is times (1 - this)
  float DamageReduction = 0;  // damage taken is times (1 + this): protection is negative
  float HeadShotDamage = 0, HeadShotDefense = 0;
  int BlockPointMax = 0;
  float BlockPointDP = 0, BlockPointRecovery = 0;
  float FireRate = 0, ReloadSpeed = 0;  // shares taken off the weapon's times
  int Range = 0;                        // hundredths of a unit, added to the weapon's
  float ProjectileSpeed = 0, Tough = 0, ResistKnockBack = 0, StatusEffectResist = 0;
  float EXP = 0;                // rate at which experience is gained
  float RecuperativePower = 0;  // healing from items is times (1 + this)

  std::vector<std::string> ItemSet;  // granted and equipped when the character's saved record is made
};

using CharInfoTable = DataParser<std::string, CharInfo>;

struct CHAR_INFO : TableAccessor<CharInfoTable> {
  static Shared<const CharSubInfo> GetSub(const Row& data);
  static int GetHP(std::string_view id);
  // In the player's language; empty without a row.
  static std::string GetName(std::string_view id);
  static std::vector<std::string> GetAllCharIDs() { return Table().Keys(); }
};
