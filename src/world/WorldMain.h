#pragma once

#include "engine/core/Enum.h"
#include "foundation/Singleton.h"

class NPC;
struct BedInfo;
struct WorldMissionAInfo;

NAMED_ENUM(eGameOverState, None, Start, Revive);
NAMED_ENUM(eNightVision, None, On, Off);
NAMED_ENUM(eWorldMode, None, World, WorldMission);

// Conducts the world scene: it makes the world's managers, puts the squad where the save left it, enters each map
// after a load, and runs what happens to the world as a whole: zone changes, the change of day, game over, sleep and
// the flights between zones. One exists while the world scene is loaded.
class WorldMain : public Singleton<WorldMain> {
 public:
  static void Describe(Schema<WorldMain>& schema);

  // ---- Start-up and map entry ----

  void InitWorld();
  // Restored purchases that the store reports later are granted this way.
  void CheckRestore();
  // The end of every load: UI on, spawns and looks for this map, the world mode.
  void EnterMap();
  void UpdateWorldMode();
  void UpdateWorldMissionRatio();
  // Plays the cue in PlayNightVision, and clears it; a cue set during a load waits for the next map.
  void OnPlayNightVision();
  void SetActiveUI(bool active);
  // The field's controls stay in view, but answer or not.
  void SetEnableUI(bool enabled);
  bool BlockEsc() const;
  void OnEsc();
  // The prologue's answers to a game over: start again where the squad fell, or skip to the base camp.
  void Starting();
  void EventSkip();
  float TotalLiveTime() const;

  // ---- Zone changes ----

  // Arrives by the gate that leads back to `beforeMapID`, half a unit along `dir`.
  void MoveMap(const std::string& mapID, const std::string& beforeMapID, Vec3 dir);
  void MoveMap(const std::string& mapID, Vec3 pos);
  Routine _MoveMap(std::string mapID, std::string beforeMapID, Vec3 dir);
  Routine _MoveMap(std::string mapID, Vec3 pos);
  void OnBeforeMoveMap();
  // Enemies, map objects, effects and shots, without a save.
  void ClearObj();

  // ---- Day and night ----

  void OnChangeDay(bool force);
  // Only a bright dawn (not one slept into) starts the hunter's timer again.
  void PlayHunterTimer(bool isDayBright);

  // ---- Game over, and rest ----

  void GameOver(float delay);
  void OnGameOverPenalty();
  void Revival();
  void GoBasecamp();
  void ComeBaseCamp();
  void Sleep(Shared<const BedInfo> bed);
  void OnAfterSleep();

  // ---- Flights ----

  void CallUH60(const std::string& mapID, Vec3 pos);
  void CallOsprey(const std::string& mapID, Vec3 pos);
  // Picks the squad up where it stands; never indoors.
  void CallEMP(const std::string& mapID, Vec3 pos);
  void StopAircraft();
  void RemoveAircraftInteraction();
  void CompleteMoveAircraft();

  bool IsLoadStage = false;  // The back key is ignored in such a scene.
  float StartLiveTime = 0;
  bool IsStart = false;  // The first map has been entered.
  bool IsClear = false;
  bool IsEvent = false;   // A scripted event is playing.
  bool IsLoading = true;  // A zone is being entered.
  RoutineHandle GoBaseCampCoroutine;
  eGameOverState GameOverState = eGameOverState::None;
  eNightVision PlayNightVision = eNightVision::None;
  eWorldMode CurWorldMode = eWorldMode::None;
  Shared<const WorldMissionAInfo> WorldMissionData;
  float WorldMissionRatio = 0;
  RoutineHandle HunterTimerCoroutine;
  std::string GameOverPenaltyMsg;  // Shown when the squad wakes in the base camp.
  RoutineHandle CoroutineCallAircraft;
  bool IsCalledEMP = false;  // An emergency flight is under way.

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  Routine _Join();
  Routine _StartWorld();
  Routine _InitAchievements();
  Routine _InitRestore();
  Routine _ClearMemory();
  Routine _LoadForMove(std::string mapID, Shared<const class MapData> data);
  Routine _Move(std::string mapID, Vec3 pos);
  Routine _PlayHunterTimer();
  Routine _PopupGameOver(float delay);
  Routine _ReturnBasecamp();
  Routine _ComeBaseCamp();
  Routine _Sleep(Shared<const BedInfo> bed);
  Routine _CallUH60(Ref<NPC> npc, std::string mapID, Vec3 pos);
  Routine _CallOsprey(Ref<NPC> npc, std::string mapID, Vec3 pos);
  Routine _CallEMP(std::string mapID, Vec3 pos);
  Routine _ReturnUH60(Vec3 pos);
  Routine _ReturnOsprey(Vec3 pos);
  Routine _ReturnEMP(Vec3 pos);
  using MakeOsprey = Ref<class Monster_PC_Osprey> (*)();
  Routine _PickUp(MakeOsprey make, Vec3 at, Ref<NPC> pad, std::shared_ptr<bool> confirm);
  Routine _Deliver(std::string mapID, Vec3 pos, std::shared_ptr<bool> confirm, Routine (WorldMain::*setDown)(Vec3));
  Routine _SetDown(MakeOsprey make, Vec3 pos);
  Routine _WaitForGameOver(std::shared_ptr<bool> confirm);
  Routine _FlyAway(Ref<class Monster_PC_Aircraft> aircraft, Vec3 to);
  void Revive(Ref<class BaseChar> c);
  void SkipPrologueMissions();
  void PlaySmoke(Vec3 pos);
  bool IsAtHeliport() const;

  RoutineHandle ComeBaseCampCoroutine;
  bool IsMoving = false;  // A zone move is between its save and its entry.
};
