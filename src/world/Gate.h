#pragma once

#include "engine/core/Enum.h"
#include "foundation/BaseObject.h"

NAMED_ENUM(eMapGateType, None, Exit, StairsUp, StairsDown, Exit_T, Exit_R);

// A place where the squad passes into another map.
class Gate : public BaseObject {
 public:
  virtual eMapGateType Type() const;
  // Whether the story lets the squad through.
  bool ConfirmStory() const;
  void ShowFailMonologue();

  std::string LinkMapID;
  bool IsBuildingGate = false;
};
