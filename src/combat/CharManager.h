#pragma once

#include "foundation/Singleton.h"

class TeamChar;
struct FormationInfo;

// The world scene's registry of characters, and the squad among them.
class CharManager : public Singleton<CharManager> {
 public:
  static Ref<TeamChar> LeaderInst();

  // Whether a combat-point formation is playing.
  bool IsPlayFormation() const;
  // The saved formation, or with `isPlay` the one that is playing.
  Shared<const FormationInfo> GetFormationData(bool isPlay) const;

  void UpdateTeamFollow();
  void UpdateTeamStat();
};
