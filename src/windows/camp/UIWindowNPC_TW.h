#pragma once

#include "windows/camp/UIWindowBaseNPC.h"

class GuiRect;
class UIAdsButton;
struct TacticalInfo;

// A tactical weapon's window: its strength at its grade, and the charges that are refilled here.
class UIWindowNPC_TW : public UIWindowBaseNPC {
 public:
  static void Describe(Schema<UIWindowNPC_TW>& schema);

  std::string ItemName() override;
  bool UseAction() override { return false; }
  std::string NPCName() override;
  void Show(Shared<UserNPC> npc) override;
  void ResetInfo() override;
  std::string GetNPCContents() override;
  void UpdateData() override;

  void UpdateMenuCharge();
  void OnMenuCharge(std::any data);
  // One charge, paid with the charge items.
  void OnCharge();
  // All charges, for an advert.
  void OnChargeAds();
  void Charge(int count);

  Ref<UIItemNpcMenu> ItemCharge;
  Ref<GuiRect> ActionCharge;
  Ref<UIAdsButton> AdsBtn;
  Shared<const TacticalInfo> Data;

 private:
  void OnCharged();
};
