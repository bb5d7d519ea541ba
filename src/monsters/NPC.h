#pragma once

#include "foundation/BaseObject.h"

struct NPCInfo;

// A person or fixture placed in a map: camp staff and facilities, story characters, fishing spots, the landing pad.
class NPC : public BaseObject {
 public:
  // Empty when it cannot be made.
  static Ref<NPC> Create(const std::string& npcID, Vec3 pos, bool flip);

  void Remove() override;
  std::string GetNPCID() const;
  // A fishing spot, which the control button fishes at.
  bool IsFishing() const;
  // The pad where the squad's aircraft land: its resource is named "HeliLanding...".
  bool IsHeliport() const;
  // A disabled one neither answers nor moves.
  void SetEnable(bool enabled);
  // Marks it as wanted by a mission in progress.
  void SetMission(bool isMission);
  // Builds its body again, after an upgrade.
  void UpdateResource();

  Shared<const NPCInfo> Data;
  bool IsFlip = false;
};
