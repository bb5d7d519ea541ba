#pragma once

#include "data/TableAccessor.h"
#include "data/items/OptionData.h"

// Where the squad stands round its leader and what that gives it. A Normal formation is chosen and saved; a CP one
// is bought with a full gauge of combat points and lasts a few seconds.
struct FormationInfo {
  std::string FormationID;
  std::string FormationName;  // text key
  std::string Icon;
  std::string FormationDECS;  // text key
  eActiveType ActiveType{};   // Follower: needs a member besides the leader
  eFormationType FormationType{};
  int CombatPointMax = 0;        // the full gauge of a CP formation
  float Duration = 0;            // seconds that a CP formation lasts
  bool IsMoveAble = false;       // otherwise a move order only turns the squad
  ePositionType PositionType{};  // Fixed: the places below; Follow: in a trail
  // World units from the leader.
  Vec3 Dron1Position, SquadM1Position, SquadM2Position, SquadM3Position, Dron2Position;
  Vec3 SquadM1UIPos, SquadM2UIPos, SquadM3UIPos;  // in the formation window's diagram
  eAniType AniType{};
  eOptionTarget Option1Target{}, Option2Target{}, Option3Target{}, Option4Target{}, Option5Target{};
  eOptionType Option1Type{}, Option2Type{}, Option3Type{}, Option4Type{}, Option5Type{};
  float Option1Value = 0, Option2Value = 0, Option3Value = 0, Option4Value = 0, Option5Value = 0;
};

using FormationInfoTable = DataParser<std::string, FormationInfo>;

struct FORMATION_INFO : TableAccessor<FormationInfoTable> {
  static Rows GetList(eFormationType type);

  // Team slot 1 is the leader, 2 to 4 the members, 5 and 6 the drones; a slot without a place gives (0, 0).
  static Vec2 GetPos(const Row& data, int teamSlot);
  static Vec2 GetUIPos(const Row& data, int teamSlot);

  static bool ConfirmTarget(eOptionTarget optionTarget, bool isLeader);
  static float GetValue(const Row& data, eOptionType optionType, bool isLeader = false);
  static std::vector<OptionData> GetOptions(const Row& data, bool isLeader = false);

  // The player's request for a Normal formation: refused with a notice, or carried out and followed by `callback`.
  // It changes the player's record but writes no save.
  static void OnChangeFormation(const Row& data, Callback<> callback = {});
};
