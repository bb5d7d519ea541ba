#pragma once

#include "windows/camp/UIWindowBaseNPC.h"

struct DroneStatInfo;

// A drone's window: what it does for the squad at its grade.
class UIWindowNPC_Drone : public UIWindowBaseNPC {
 public:
  static void Describe(Schema<UIWindowNPC_Drone>& schema);

  std::string ItemName() override;
  bool UseAction() override { return false; }
  std::string GetNPCContents() override;
  void UpdateData() override;

  Shared<const DroneStatInfo> Data;
};
