#pragma once

#include "engine/Core.h"

enum class eTutorialType {
  Found_Basecamp,
  Show_Shop,
  Show_Production,
  Interaction_EmergencyKit,
  Interaction_Map,
  Open_FireType,
  Throw_Grenade,
};

// The first steps of the game that the player has taken.
class UserTutorial {
 public:
  static void Describe(Schema<UserTutorial>& schema);

  // Records the step; true only the first time.
  bool Check(eTutorialType type);
  bool IsDone(eTutorialType type) const;

  // The squad has yet to reach the camp, to find the first aid kit, to find the map.
  bool IsAfterFall() const { return !IsDone(eTutorialType::Found_Basecamp); }
  bool IsWeakness() const { return !IsDone(eTutorialType::Interaction_EmergencyKit); }
  bool IsLostMap() const { return !IsDone(eTutorialType::Interaction_Map); }

  bool Opening = false;  // has been shown
  std::vector<eTutorialType> CheckList;
};
