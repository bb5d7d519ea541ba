/*
 * Binds the monster rows and makes two random draws from one: what the monster wears and what its
 * kill leaves. GetRandEquipItems hands each id list to AddRandEquipItem and then numbers the
 * result, while GetDropItems passes the row to DrawLoot with a bonus. Neither draw is stored here,
 * so a caller that needs the same outcome twice must keep the first one.
 */
#include "data/monsters/MonsterInfo.h"

#include "data/items/ItemData.h"
#include "data/items/ItemInfo.h"
#include "data/monsters/Loot.h"
#include "foundation/Util.Random.h"
#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, MonsterInfo) {
  COLUMNS(MonsterID);
  COLUMNS(Lv, MonsterType, MonsterSubType, MonsterCamp, MissionCheckID);
  COLUMNS(Name).TextKey();
  COLUMNS(SkeletonID).Row("SkeletonInfo").Required();
  COLUMNS(Skin, AnimCategories);
  COLUMNS(MonterAI).Asset("template").As("Monster_{0}").Required();
  COLUMNS(FireTypeID).Row("FireTypeInfo");
  COLUMNS(UseIdleMove, UseHelpCall, HelpCallRange, UseAttackStart, IsReverse);
  // The '&' here is also the separator that AddRandEquipItem splits by, so the two must change
  // together.
  COLUMNS(WeaponIDList, HelmetIDList, GearIDList, VestIDList, GlovesIDList, ShoesIDList, BackpackIDList, ShieldIDList,
          SkinIDList)
      .Row("ItemInfo")
      .ListOf('&');
  COLUMNS(MonsterScale).Positive();
  COLUMNS(MoveRadius, MoveCenter, MoveAniSpeed, BuffID);
  COLUMNS(MoveSound).Sound();
  COLUMNS(SummonFX);
  COLUMNS(DieSound).Sound();
  COLUMNS(DieEffect).Effect();
  COLUMNS(CombatPoint, Exp, MasteryExp, Damage, Defense, DamageReduction, ShieldBlockRate, BlockPointMax, BlockPointDP,
          BlockPointRecovery);
  COLUMNS(Health).Positive();
  COLUMNS(Control, HeadShotDamage, HeadShotDefense, FireRate, ReloadSpeed, Mobility, Tough, IsFixedFrame,
          ResistKnockBack, ResistStrongHit);
  COLUMNS(RandItem1ID, RandItem2ID, RandItem3ID, RandItem4ID, RandItem5ID).Row("RandItemInfo", "RandItemID");
  COLUMNS(RandItemBonus, NightItemBonus);
  COLUMNS(Reward1ID, Reward1Count, Reward2ID, Reward2Count, Reward3ID, Reward3Count).Row("ItemInfo");
  COLUMNS(MapIconPrecondition);
  COLUMNS(MapIcon).Sprite();
}

int MONSTER_INFO::GetLv(std::string_view id) {
  const Row row = Get(id);
  return row ? row->Lv : 1;
}

std::vector<Shared<ItemData>> MONSTER_INFO::GetRandEquipItems(const Row& row) {
  std::vector<Shared<ItemData>> items;
  for (const std::string* idList :
       {&row->WeaponIDList, &row->HelmetIDList, &row->GearIDList, &row->VestIDList, &row->GlovesIDList,
        &row->ShoesIDList, &row->BackpackIDList, &row->ShieldIDList, &row->SkinIDList}) {
    AddRandEquipItem(items, *idList);
  }
  // Keys are given once all lists are drawn, so a list that added nothing leaves no gap: with only
  // a weapon and a vest, the weapon gets 0 and the vest 1.
  for (int key = 0; key < std::ssize(items); ++key) items[key]->SetKey(key);
  return items;
}

void MONSTER_INFO::AddRandEquipItem(std::vector<Shared<ItemData>>& items, const std::string& idList) {
  // An empty list means nothing is worn there, and leaves before there is a draw to make.
  if (idList.empty()) return;
  const std::string id = Util::Rand(Strings::Split(idList, '&'));
  if (ITEM_INFO::Valid(id)) items.push_back(MakeShared<ItemData>(id));
}

std::vector<RewardItemData> MONSTER_INFO::GetDropItems(const Row& row, bool isNight) {
  if (!row) return {};
  // The bonus reaches only the five random groups; DrawLoot builds the three fixed rewards without
  // it.
  return DrawLoot(*row, isNight ? row->NightItemBonus : row->RandItemBonus);
}
