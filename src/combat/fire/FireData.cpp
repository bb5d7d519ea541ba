/*
 * Sorts a weapon's fire rows into numbered groups and hands out one group for each shot, going
 * round in a cycle. A FireData joins that cycle to an item and its weapon row. The loaded rounds
 * are kept on the item, so they are read and written through it. Setting a weapon resets the old
 * one first, and the stat getters fall back to zero or a default while there is no row.
 */
#include "combat/fire/FireData.h"

#include "combat/fire/GameUtil.Fire.h"
#include "data/items/ItemData.h"
#include "data/weapons/FireInfo.h"
#include "data/weapons/WeaponInfo.h"

void FireCycle::Load(std::string_view fireID) {
  FireDic.clear();
  FireNum = 1;
  for (const auto& row : FIRE_INFO::Get(fireID)) FireDic[row->Num].push_back(row);
}

bool FireCycle::Next(FireGroup& list) {
  // The size stands in for the highest number, so groups must be numbered from 1 without gaps.
  // With groups 1 to 3, the fourth call finds FireNum at 4 and goes back to 1. A miss leaves
  // FireNum where it is.
  if (std::ssize(FireDic) < FireNum) FireNum = 1;
  const auto group = FireDic.find(FireNum);
  if (group == FireDic.end()) {
    list.clear();
    return false;
  }
  list = group->second;
  ++FireNum;
  return true;
}

Shared<FireData> FireData::Create(const std::string& weaponID) {
  const auto data = MakeShared<FireData>();
  data->Set(weaponID);
  return data;
}

Shared<FireData> FireData::NONE() {
  static PerRun<Shared<FireData>> none;
  // Callers share this one object, so a change made through one of them shows for the others.
  if (!*none) none = Create("NONE");
  return *none;
}

void FireData::Set(const std::string& weaponID) { Set(MakeShared<ItemData>(weaponID), 0); }

void FireData::Set(Shared<ItemData> item, int maxAmmo) {
  // Clears the old groups first, so an item without a weapon row leaves nothing of the last weapon
  // to fire.
  Reset();
  Item = item;
  Data = item ? WEAPON_INFO::Get(item->ID) : nullptr;
  if (!Data) return;
  Load(Data->FireID);
  MaxAmmo = maxAmmo != 0 ? maxAmmo : WEAPON_INFO::GetMagazine(Data, -1);
}

void FireData::Reset() {
  Item = nullptr;
  Data = nullptr;
  FireDic.clear();
  FireNum = 1;
}

bool FireData::Fire(FireGroup& list) {
  // The number moves on before the group is handed out: with a count of 3 it starts at 1 and then
  // goes 2, 3, 1.
  if (Data && SoundCount > 0) SoundNum = SoundNum % SoundCount + 1;
  return Next(list);
}

void FireData::SetMagazine(int curMaxAmmo, bool update) {
  const int old = std::exchange(MaxAmmo, curMaxAmmo);
  if (!update || old == curMaxAmmo) return;
  // Rounds above the old magazine count as chambered. Going from 30 to 20 with 31 loaded leaves
  // 21, and with 25 loaded leaves 20. A larger magazine adds no rounds.
  const int chambered = std::max(CurAmmo() - old, 0);
  SetCurAmmo(std::min(CurAmmo(), curMaxAmmo + chambered));
}

void FireData::SetSoundCount(int count) {
  if (count <= 0) return;
  SoundNum = 1;
  SoundCount = count;
}

Shared<FireData> FireData::SetDropData(Vec3 dir) {
  DropDir = dir;
  return Share();
}

Shared<FireData> FireData::SetSpawnData(eSpawnEffectType type) {
  SpawnEffectType = type;
  return Share();
}

int FireData::CurAmmo() const { return Item ? Item->Ammo() : 0; }

void FireData::SetCurAmmo(int ammo) {
  if (Item) Item->SetAmmo(ammo);
}

int FireData::GetDamage() const { return Data ? WEAPON_INFO::GetDamage(Data, Item ? Item->Quality() : 0) : 0; }
int FireData::Range() const { return Data ? Data->Range : 0; }
int FireData::FireCount() const { return Data ? Data->FireCount : 0; }
float FireData::FireRate() const { return Data ? Data->FireRate : 0; }
float FireData::FireFailRate() const { return Data ? Data->FireFailRate * 100 : 0; }
float FireData::ReloadFailRate() const { return Data ? Data->ReloadFailRate * 100 : 0; }
eAnimClipType FireData::ReloadAni() const { return Data ? Data->ReloadAni : eAnimClipType::Reload_01; }
eAnimClipType FireData::ReloadFailAni() const { return GameUtil::GetReloadFail(ReloadAni()); }
std::string FireData::ReloadSound() const { return Data ? Data->ReloadSound : ""; }

eFireBone FireData::GetFireBone() const {
  const auto first = FireDic.find(1);
  // Load makes a group only to put a row in it, so front() has one to read.
  return first == FireDic.end() ? eFireBone::BoneGun1 : first->second.front()->FireBone;
}

Vec3 FireData::GetCenter(Vec3 dir) const {
  Vec3 sum;
  float count = 0;
  for (const auto& [number, group] : FireDic) {
    for (const auto& row : group) {
      sum += FIRE_INFO::GetLocation(row, dir);
      ++count;
    }
  }
  // The mean over the rows of all groups, not just the next one. Without rows it is the zero
  // vector, and nothing is divided by zero.
  return count > 0 ? sum / count : sum;
}
