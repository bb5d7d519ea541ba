#pragma once

#include "data/TableAccessor.h"
#include "data/items/RewardItemData.h"

class ItemData;

// Any fighter that is not a squad character: creatures, gunmen, nests and bosses, and also the drones, aircraft,
// soldiers and survivors on the player's side.
struct MonsterInfo {
  std::string MonsterID;
  int Lv = 0;
  eMonsterType MonsterType{};
  eMonsterSubType MonsterSubType{};  // picks the damage rate of a weapon that hits it
  eMonsterCamp MonsterCamp{};        // PC fights with the squad; all others fight everyone else
  std::string MissionCheckID;        // the value under which its death counts for Kill missions
  std::string Name;                  // text key
  std::string SkeletonID;
  std::string Skin;
  std::vector<eAnimCategory> AnimCategories;
  std::string MonterAI;  // the behaviour: the template is "Monster_{0}"
  std::string FireTypeID;
  bool UseIdleMove = false;     // wanders while idle
  bool UseHelpCall = false;     // alerts its camp when it first acts
  int HelpCallRange = 0;        // hundredths of a unit
  bool UseAttackStart = false;  // otherwise plays its attack-start clip first
  bool IsReverse = false;       // is mirrored to face left or right

  // Item ids parted by "&"; one of each list is drawn.
  std::string WeaponIDList, HelmetIDList, GearIDList, VestIDList, GlovesIDList, ShoesIDList, BackpackIDList,
      ShieldIDList, SkinIDList;

  float MonsterScale = 0;
  float MoveRadius = 0, MoveCenter = 0;
  float MoveAniSpeed = 0;  // of its base animation track
  std::string BuffID;
  std::string MoveSound;  // looped
  std::string SummonFX;
  std::string DieSound;
  std::string DieEffect;

  float CombatPoint = 0;  // earned over its whole health
  int Exp = 0, MasteryExp = 0;
  int Damage = 0;
  float Defense = 0;          // damage taken is times (1 - this)
  float DamageReduction = 0;  // damage taken is times (1 + this): protection is negative
  float ShieldBlockRate = 0, BlockPointDP = 0, BlockPointRecovery = 0;
  int BlockPointMax = 0;
  int Health = 0;
  float Control = 0, HeadShotDamage = 0, HeadShotDefense = 0;
  float FireRate = 0, ReloadSpeed = 0;  // shares taken off the weapon's times
  float Mobility = 0;                   // units a second
  float Tough = 0;
  bool IsFixedFrame = false;  // its knock-back advances by physics steps
  float ResistKnockBack = 0, ResistStrongHit = 0;

  // Random drops, each group drawn once.
  std::string RandItem1ID, RandItem2ID, RandItem3ID, RandItem4ID, RandItem5ID;
  float RandItemBonus = 0, NightItemBonus = 0;  // the groups' weights are times (1 + this), by day and by night
  // Fixed drops.
  std::string Reward1ID, Reward2ID, Reward3ID;
  int Reward1Count = 0, Reward2Count = 0, Reward3Count = 0;

  int MapIconPrecondition = 0;  // the scouting drone's level that shows MapIcon; 0 for the default icon
  std::string MapIcon;
};

using MonsterInfoTable = DataParser<std::string, MonsterInfo>;

struct MONSTER_INFO : TableAccessor<MonsterInfoTable> {
  // 1 without a row.
  static int GetLv(std::string_view id);

  // A fresh draw of what the monster wears, keyed 0, 1, 2...
  static std::vector<Shared<ItemData>> GetRandEquipItems(const Row& row);
  // Draws one id of the list, and adds it if it is an item.
  static void AddRandEquipItem(std::vector<Shared<ItemData>>& items, const std::string& idList);
  // A fresh draw of what a kill leaves: the fixed drops, then the random ones.
  static std::vector<RewardItemData> GetDropItems(const Row& row, bool isNight);

  // Monsters drop no gold, and no drop is raised in grade.
  static std::vector<RewardItemData> MakeGoldDrop(const Row&, int /*goldNum*/) { return {}; }
  static bool CheckGradeChance(const Row&, int /*grade*/) { return false; }
};
