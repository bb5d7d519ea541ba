#pragma once

#include "data/Enums.h"

struct CharInfo;
struct MonsterInfo;

// The looks and base stats of one character, from the rows of a squad character or of a monster. It is built at
// set-up and does not change afterwards.
class CharCommonData {
 public:
  CharCommonData() = default;
  explicit CharCommonData(const CharInfo& data);
  explicit CharCommonData(const MonsterInfo& data);

  std::string ID;
  std::string Name;  // in the current language
  std::string SlotID, SkeletonID;
  std::string Skin, SkinHead, Gloves, Shoes;
  eMonsterSubType MonsterSubType{};
  eGenderType Gender{};
  std::vector<eAnimCategory> AnimCategories;
  bool IsMob = false;
  float Radius = 0, Height = 0;  // world units
  Vec3 Offset;
  float MoveAniSpeed = 1;

  int Damage = 0;
  float DamageBonus = 0;
  int Health = 0;
  float Control = 0;
  float Mobility = 0;  // world units a second
  float Defense = 0, DamageReduction = 0;
  float HeadShotDamage = 0;
  float HeadShotDefense = 0;  // only options raise it
  float ShieldBlockRate = 0;
  int BlockPointMax = 0;
  float BlockPointDP = 0, BlockPointRecovery = 0;
  float FireRate = 0, ReloadSpeed = 0;
  float Range = 0;            // hundredths of a world unit
  float ProjectileSpeed = 0;  // only options raise it
  float ResistKnockBack = 0, ResistStrongHit = 0, StatusEffectResist = 0;
};
