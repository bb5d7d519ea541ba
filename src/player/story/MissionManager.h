#pragma once

#include "data/Enums.h"
#include "foundation/DontDestroy.h"

class BaseChar;
class IChar;
class UserMission;
struct MissionInfo;

// Runs the story: everything reports its progress here, and here missions are accepted and completed, and monologues,
// dialogues and radio messages begin. An id without a row does nothing.
class MissionManager : public DontDestroy<MissionManager> {
 public:
  using Texts = std::vector<std::string>;
  static constexpr float MonologueTime = 4.5f;

  // Progress that no running mission waits for is lost.
  void RecordMissionCount(eMissionType type, const std::string& value = {}, double count = 1);
  // Saves. False for a mission that was ever started.
  bool AcceptMission(const std::string& missionID);
  void StartNotice(const Shared<const MissionInfo>& data, float addDelay, bool isPlaySound);
  // Rewards the squad and accepts the next mission of the chain.
  void CompleteMission(Shared<UserMission> mission);
  // Ends a mission that the squad has been taken past, as though its goal were met: a counted one counts in full, it
  // rewards, its radio call comes and the next mission is accepted, but nothing is said on the spot.
  void SkipMission(Shared<UserMission> mission);
  // What certain missions do besides, as they begin and end.
  void OnException(const Shared<UserMission>& mission);

  // A mission whose end step is already reached, or whose shared counter already stands at a target of several,
  // completes after a short wait, and that wait is not saved. The world calls this as it starts, to wait again for
  // all such missions.
  void ResumeWaits();
  // Drops the delayed completions and dialogues, for the player's state is being replaced.
  void CancelWaits() { StopAllRoutines(); }

  // False when the story is not at its step, or it is a once-only one that has been spoken. The leader speaks unless
  // someone else is named.
  bool ShowMonologue(Ref<BaseChar> c, const std::string& monologueID, float duration, bool warning,
                     const Texts& args = {});
  bool ShowMonologue(const std::string& monologueID, float duration, bool warning, const Texts& args = {});
  bool ShowMonologue(const std::string& monologueID, const Texts& args = {});

  // Grants the dialogue's rewards, every time. Without a row `endCallback` is never called.
  void ShowDialogue(IChar* c, std::string npcID, const std::string& dialogueID, bool bottom,
                    Callback<bool> endCallback = {}, const std::string& sound = {});
  // With the leader, after `delay` seconds of game time.
  void ShowDialogue(const std::string& dialogueID, float delay, Callback<bool> endCallback = {});

  // Each message comes only once, and waits on the HUD until it is answered.
  void ShowRadio(const std::string& radioID);

 private:
  void Finish(const Shared<UserMission>& mission, bool speak);
  void WaitIfAlreadyMet(const Shared<UserMission>& mission);
  Routine CompleteLater(Shared<UserMission> mission);
  Routine ShowDialogueLater(std::string dialogueID, float delay, Callback<bool> endCallback);
};
