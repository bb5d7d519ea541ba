#pragma once

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "monsters/EnemyChar.h"

class Camera;
class NavGrid;
class UserItemData;

// The real fighting without a zone or a HUD, for tests, pictures and benchmarks: the tables, a player who is past the
// tutorial, the pool, the managers, a camera on the leader, and 60 by 40 units of open ground round the origin.
class Skirmish {
 public:
  // In a running engine. The squad stands at the origin, facing right; the first character leads.
  void Begin(const std::vector<std::string>& charIDs = {"10001"});

  static Ref<TeamChar> Leader() { return CharManager::LeaderInst(); }
  static Ref<TeamChar> Member(int teamSlot) { return CharManager::Inst()->GetTeamChar(teamSlot); }

  // It stops walkers and is planned round; shots fly over it.
  void AddWall(const Rect2& area);
  // With its row's own behaviour, or with the one named: "AI_MOB" for Monster_AI_MOB.
  static Ref<EnemyChar> Spawn(const std::string& monsterID, Vec2 pos, const std::string& behaviour = {});
  // One that stands and takes it.
  static Ref<EnemyChar> SpawnDummy(Vec2 pos, int hp = 100'000, const std::string& monsterID = "Shambler");

  // Each makes the item, and puts it on as the windows do: a part goes on the weapon in hand.
  static Shared<UserItemData> Equip(Ref<TeamChar> wearer, const std::string& itemID, int slot = 0);
  static Shared<UserItemData> FitPart(Ref<TeamChar> wearer, const std::string& itemID);
  static void SetFormation(const std::string& formationID);

  // The player's thumbs, which stay as they are put. The leader reloads by itself while fire is held.
  void Steer(Vec2 stick);
  void HoldFire(bool isHeld = true);
  // Hands the thumbs to the real control window instead, shown and switched on, for touches and keys on it.
  void UseControls();
  // Buffs and strikes count on it; a test can then move GameTimeManager::time by hand.
  void StopWorldClock();

  Ref<Camera> View;

 private:
  class Thumbs;

  Ref<Thumbs> Player;
  Ref<NavGrid> Ground;
};
