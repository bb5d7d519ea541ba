#pragma once

#include "windows/camp/UIWindowBaseNPC.h"

struct StatObjectInfo;

// A facility that trains the squad: the bonus it gives at its grade.
class UIWindowNPC_StatObject : public UIWindowBaseNPC {
 public:
  static void Describe(Schema<UIWindowNPC_StatObject>& schema);

  std::string ItemName() override;
  bool UseAction() override { return false; }
  std::string GetNPCContents() override;
  void UpdateData() override;

  Shared<const StatObjectInfo> Data;
};
