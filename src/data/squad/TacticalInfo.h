#pragma once

#include "data/TableAccessor.h"
#include "data/items/ItemCounts.h"

// Support that the squad calls in by radio: a strike on the leader's target, or a unit that stays for a while. It is
// charged at a base-camp NPC and grows with that NPC's grade.
struct TacticalInfo {
  std::string TacticalID;    // the NPC that provides it
  std::string TacticalName;  // text key
  std::string ButtonIcon, ChargeIcon;
  int CoolTime = 0;  // seconds
  int MaxCharge = 0;
  float WMissionOpen = 0;  // the share of a world mission that must be done before it can be called there
  std::string ActiveAni, ActiveFx;
  std::string Sound;
  float SoundDelay = 0, StartDelay = 0;  // seconds after the call
  // The price of one charge.
  std::string ChargeItem1ID, ChargeItem2ID, ChargeItem3ID;
  int ChargeItem1Count = 0, ChargeItem2Count = 0, ChargeItem3Count = 0;
  bool IsSummon = false;                                                        // a unit rather than a strike
  float SummonDuration = 0;                                                     // seconds
  std::string SummonLv1ID, SummonLv2ID, SummonLv3ID, SummonLv4ID, SummonLv5ID;  // the unit, by grade
  std::string WeaponLv1ID, WeaponLv2ID, WeaponLv3ID, WeaponLv4ID, WeaponLv5ID;  // the strike, by grade
  std::string Lv1DECS, Lv2DECS, Lv3DECS, Lv4DECS, Lv5DECS;                      // text keys
};

using TacticalInfoTable = DataParser<std::string, TacticalInfo>;

struct TACTICAL_INFO : TableAccessor<TacticalInfoTable> {
  static std::string GetName(const Row& data);
  // A strike needs a target.
  static bool UseLockOn(const Row& data) { return !data || !data->IsSummon; }
  static std::string GetDesc(const Row& data, int grade);
  static ItemCounts GetChargeItems(const Row& data);
  // The monster of a summon or the weapon of a strike; empty outside levels 1 to 5.
  static std::string GetSpawnID(const Row& data, int level);
};
