#pragma once

#include "foundation/BaseObject.h"
#include "world/MapEnums.h"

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
