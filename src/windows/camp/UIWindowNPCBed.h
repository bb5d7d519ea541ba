#pragma once

#include "windows/camp/UIWindowBaseNPC.h"

struct BedInfo;

// The bed, in which the squad sleeps through a night.
class UIWindowNPCBed : public UIWindowBaseNPC {
 public:
  static void Describe(Schema<UIWindowNPCBed>& schema);

  std::string ItemName() override;
  std::string ActionIcon() override { return "ICON_BUFF_1007"; }
  std::string GetNPCContents() override;
  void OnActionNPC() override;
  void UpdateData() override;

  Shared<const BedInfo> BedData;
};
