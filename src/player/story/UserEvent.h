#pragma once

#include "engine/Core.h"

enum class eEventType {
  Opening_1,
  Opening_2,
  All_Member,
  Meet_Boss_SC,
  Meet_Boss_AP,
  Kill_Boss_AP,
  Kill_WD_Queen,
  Kill_WD_King,
  Kill_Boss_SC,
  Repair_O_22,
  First_WorldMission,
};

class UserEventData {
 public:
  static void Describe(Schema<UserEventData>& schema);
  static Shared<UserEventData> Create(eEventType type, const std::string& dialogueID);

  eEventType Type{};
  std::string DialogueID;
};

// The story's one-time scenes that have been played.
class UserEvent {
 public:
  static void Describe(Schema<UserEvent>& schema);

  // Records the event; true only the first time.
  bool Check(eEventType type, const std::string& dialogueID);
  bool IsDone(eEventType type) const;
  bool TryGetData(eEventType type, Shared<UserEventData>& data) const;

  std::vector<Shared<UserEventData>> Datas;
};
