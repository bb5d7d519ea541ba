#pragma once

#include "combat/previews/ICharRT.h"
#include "foundation/DontDestroy.h"

class RT_Team;
class UserChar;

// Owns the live pictures of characters that windows show. A preview draws only while it is active, so those that need
// not move are woken for a frame or two after each change, one at a time.
class CharRTManager : public DontDestroy<CharRTManager> {
 public:
  // One request to draw.
  struct StackUpdateData {
    Ref<ICharRT> RT;  // Emptied when the preview is removed first.
    int FrameCount = 1;
    bool Force = false;        // Switch it off afterwards, whatever else holds.
    bool ForceActive = false;  // Leave it on afterwards, even if it was off.
  };

  // One for every saved character.
  void InitTeams();
  // These three give an empty handle when no preview can be made. With `isUpdate` it keeps moving.
  Ref<ICharRT> Create(Shared<UserChar> data, bool isUpdate);
  Ref<ICharRT> CreateCustom(Shared<UserChar> data, const std::vector<std::string>& equipments);
  // For an NPC with a skeleton, or a monster on the player's side.
  Ref<ICharRT> CreateByID(const std::string& id);

  Ref<ICharRT> Get(std::string_view charID) const;
  // Finds or makes the preview, and has it drawn. True when it is new, and so has no picture for two frames yet;
  // false, with `rt` empty, when there can be none.
  bool GetRT(const std::string& charID, bool isUpdate, Ref<ICharRT>& rt);

  // After a change of equipment.
  void UpdateRT(std::string_view charID);
  void UpdateFrame(Ref<ICharRT> rt, bool force) { PlayUpdateRT(rt, 2, force, false); }
  void UpdateAll();
  void PlayUpdateRT(Ref<ICharRT> rt, int frameCount, bool force, bool forceActive);

  void Remove(Ref<ICharRT> rt);
  void RemoveAll();
  // All but the squad's.
  void RemoveNPC();
  void RemoveCustomTeam();

  std::vector<Ref<ICharRT>> List;
  int Index = 0;           // The depth of the last preview made.
  bool UseCustom = false;  // Get passes over the squad's ordinary previews.
  std::deque<StackUpdateData> StackUpdateDatas;

 private:
  int NextIndex() { return Index += 2; }
  Ref<RT_Team> LoadTeam(Shared<UserChar> data);
  Ref<ICharRT> Add(Ref<ICharRT> rt, bool force);
  Routine _UpdateRT();
  void EndUpdateRT();
};
