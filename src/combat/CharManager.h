#pragma once

#include "data/Enums.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/LifeRef.h"
#include "foundation/Singleton.h"

class BaseChar;
class EnemyChar;
class PickCollider;
class TeamChar;
class TeamDrone;
class TeamTactical;
class UserItemData;
class UserNPC;
struct FormationInfo;

// The world scene's registry of characters. Whoever fights, follows or is targeted is made and removed here. It also
// owns the squad and its drones, and answers the searches by which characters and shots find each other.
// Its static operations give nothing, and do nothing, while there is no registry.
class CharManager : public Singleton<CharManager> {
 public:
  using Chars = std::vector<Ref<BaseChar>>;

  // The NPC ids of the flying scout and of the walker.
  static constexpr const char* DroneEB = "3001";
  static constexpr const char* DroneBF = "3002";

  // The registry

  // From the pooled template named after the class. The caller sets it up and switches on IsUpdate.
  template <class T>
  static Ref<T> CreateChar(Vec2 pos) {
    return CreateChar(TypeName<T>(), pos).template As<T>();
  }
  // From the pooled template "Monster_<monsterAI>", likewise not yet set up.
  static Ref<EnemyChar> CreateEnemy(const std::string& monsterAI, Vec2 pos);
  // One that is not listed is left alone.
  static void DeleteChar(Ref<BaseChar> c, float delay = 0);
  // All but the squad and its drones.
  static void ClearAllEnemys();
  // Whether it may be found, seen or targeted.
  static bool ConfirmFind(const Ref<BaseChar>& c);

  // Uses the id up.
  int64_t GetLastId() { return LastId++; }
  bool IsInTargetRange(Ref<BaseChar> c) const;
  // As of the last refresh, of which there are three a second.
  bool IsInCamera(Ref<BaseChar> c) const;
  // Whether the player sees it now: on the screen, clear of its edges, of the controls in its corners and of the
  // HUD's other panels. Only what is in view fights the squad, or is fought by it. Without a main camera everything
  // is.
  static bool IsInView(const Ref<BaseChar>& c);
  // Whether the field's controls are switched off in the world, as while the commander walks out with the camera on
  // him: the squad cannot answer fire then, so none is aimed at it.
  static bool IsSquadHeld();
  // Resets every character, and freezes or frees them all.
  void SetAllUpdate(bool isUpdate);
  void RefreshBuff();
  void UpdateDayNight_WD(bool playAction);
  // Sets the idle creatures that the night spawned on the squad.
  void UpdateNightSpawned_WD();

  // Searches. A character counts as inside a radius when its own radius reaches it.

  // Those of any other camp, nearest first.
  Chars FindList(Vec3 center, float radius, eMonsterCamp finderCamp) const;
  Ref<BaseChar> Find(Vec3 center, float radius, eMonsterCamp finderCamp) const;
  // Those of a class, whatever their camp.
  template <class T>
  std::vector<Ref<T>> Find(Vec3 center, float radius) const {
    std::vector<Ref<T>> found;
    for (const Ref<BaseChar>& c : FindAround(center, radius)) {
      if (const Ref<T> typed = c.template As<T>()) found.push_back(typed);
    }
    return found;
  }
  // The squad, then its drones; and the nearest of those.
  Chars FindTeamList(Vec3 center, float radius) const;
  Ref<BaseChar> FindTeam(Vec3 center, float radius) const;
  // Those within the squad's target range.
  Chars FindEnemy(bool isInCamera) const;
  // The nearest of those to a point, the first listed of equals; none when there are none.
  Ref<BaseChar> FindNearestEnemy(Vec3 from, bool isInCamera) const;
  // The monsters of a camp that would answer the owner's call for help.
  std::vector<Ref<EnemyChar>> FindCamp(Ref<BaseChar> owner, eMonsterCamp camp, float range) const;
  // The dead count too, while they are listed.
  int GetEnemyCount(const Rect2& area) const;
  // The nearest of the squad and its walker that is on its feet; failing that, the leader.
  Ref<BaseChar> GetNearTeamChar(Vec3 pos) const;
  // The monsters that the scout drone shows on the minimap.
  std::vector<Ref<EnemyChar>> FindMapIconMonsters() const;
  bool CheckMapIconMonster(Ref<EnemyChar> e) const;

  // The squad. Team slot 1 is the leader, 2 to 4 are the members, 5 and 6 the places of the drones.

  static Ref<TeamChar> LeaderInst();
  static Vec3 LeaderPos();
  // Zero while the leader is still dropping in.
  static Vec3 LeaderCenter();
  // The saved formation, or with `isPlay` the timed one while it plays.
  static Shared<const FormationInfo> GetFormationData(bool isPlay);

  // The whole saved squad, hidden until MoveTeams shows it.
  void CreateTeamChar();
  Ref<TeamChar> CreateTeamChar(int teamSlot, bool active, bool update);
  void DeleteTeamChar(const std::string& charID, bool update);
  // The leader trades slots with that member.
  void SetLeader(int slot);
  // Binds all that follows the leader to whoever now holds slot 1.
  void UpdateLeader();
  // Recomputes the squad-wide values and the target range.
  void UpdateTeamOption();
  void UpdateTeamFollow();
  void UpdateLeaderFollow();
  void UpdateMemberFollow();

  // Gives the squad a formation's bonuses for its duration, unless one is playing.
  void PlayFormation(Shared<const FormationInfo> data);
  void SetPlayFormation(Shared<const FormationInfo> data);
  bool IsPlayFormation() const { return static_cast<bool>(PlayFormationData); }

  // Brings the drones out in the field, and puts them away in the base camp.
  void CheckDrone();
  Ref<TeamDrone> CreateDrone(Shared<UserNPC> npc, int teamSlot);
  Ref<TeamDrone> GetDroneEB() const;
  Ref<TeamDrone> GetDroneBF() const;
  Ref<TeamTactical> CreateTactical(Shared<UserNPC> npc);

  // Whoever is down is left behind: members go to the base camp, and the walker is lost.
  void MoveTeams(Vec2 pos, bool activeEnable);

  Ref<TeamChar> GetTeamChar(const std::string& charID) const;
  Ref<TeamChar> GetTeamChar(int teamSlot) const;
  // Those who are able take turns; empty when nobody is.
  Ref<TeamChar> GetTeamCharByGrenade();
  // Those on their feet; and of them, those free to use an item.
  std::vector<Ref<TeamChar>> GetValidTeams() const;
  std::vector<Ref<TeamChar>> GetEatTeams() const;
  std::vector<Shared<UserItemData>> GetTeamNeedRepairItems() const;
  // One option summed over the squad. T is float or int.
  template <class T>
  T GetTeamValue(eOptionType type) const;

  void UpdateTeamStat();
  void UpdateTeamStat(int teamSlot);
  void SetTeamFireType(const std::string& fireTypeID);
  // Weapon lights and night vision, in the field and in the previews.
  void UpdateTeamLight();
  void SetEnableTeams(bool enabled);
  void SetTeamUpdate(bool isUpdate);

  void EachFrame() override;

  Ref<TeamChar> Leader;
  std::vector<Ref<TeamChar>> Teams;                // The leader too, in the order of their slots.
  OrderedMap<std::string, Ref<TeamDrone>> Drones;  // By NPC id.
  int64_t LastId = 0;
  Chars CharList;  // In the order of creation. Walk a copy if that may make or remove any.
  std::vector<LifeRef<BaseChar>> InCameraChars;
  int GrenadeIndex = 0;
  Ref<PickCollider> Pick;
  float SearchRadius = 0;  // The squad's target range, in world units.
  Shared<const FormationInfo> PlayFormationData;

 protected:
  void OnDestroyed() override;

 private:
  static constexpr size_t MaxFound = 256;  // By one look round; more than a screen can hold.

  static Chars FindableOwners(const std::vector<Ref<TriggerShape>>& checkers);
  static Ref<BaseChar> CreateChar(std::string_view templateName, Vec2 pos);
  void UpdateInCamera();
  Chars Probe(Vec3 center, float radius) const;
  Chars FindAround(Vec3 center, float radius) const;
  // One of those that FindEnemy lists.
  bool IsFoundEnemy(const Ref<BaseChar>& c, bool isInCamera) const;
  void RemoveDrone(const std::string& npcID);
  void SpawnSavedDrones();
  Routine _PlayFormation(Shared<const FormationInfo> data);
};
