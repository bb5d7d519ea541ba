#pragma once

#include "engine/Core.h"

struct NPCInfo;
struct StatObjectInfo;

// A facility, a drone or a person of the base camp, as far as the player has brought it.
class UserNPC {
 public:
  static void Describe(Schema<UserNPC>& schema);
  // At its start grade; nothing for an id without a row.
  static Shared<UserNPC> Create(const std::string& id);

  void Init();
  void UpdateStat();
  bool Upgrade();
  bool IsUpgradeMax() const;
  bool IsBroken() const { return Grade == 0; }
  bool UseStat() const { return static_cast<bool>(StatData); }
  // The row's value for the grade: the slots of a storage, say.
  float GetEffect() const;

  // Of a tactical weapon: the charges that are ready.
  int TW_Charge() const { return Val_Int_1; }
  void SetTW_Charge(int charges) { Val_Int_1 = charges; }

  // Of a drone.
  bool IsLive() const { return Val_Int_1 == 0; }
  void OnDie() { Val_Int_1 = 1; }
  void OnRevive() { Val_Int_1 = 0; }

  std::string ID;
  int Grade = 0;
  int Val_Int_1 = 0;

  Shared<const NPCInfo> Data;
  Shared<const StatObjectInfo> StatData;
};
