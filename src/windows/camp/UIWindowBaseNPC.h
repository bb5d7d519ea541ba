#pragma once

#include <any>

#include "ui/framework/UIWindow.h"

class UIItemNpcInfo;
class UIItemNpcMenu;
class UserNPC;
struct NPCUpgradeInfo;

// Base of the windows of a facility that can be upgraded: a side menu of the NPC's own page and its upgrade, and the
// panel that shows the page.
class UIWindowBaseNPC : public UIWindow {
 public:
  static void Describe(Schema<UIWindowBaseNPC>& schema);

  using UIWindow::Show;
  virtual std::string ItemName() { return {}; }
  virtual bool UseAction() { return true; }
  virtual std::string ActionIcon() { return "UI_Icon_W_Checkmark"; }
  virtual std::string NPCName();
  virtual void Show(Shared<UserNPC> npc);
  virtual void ResetInfo() {}
  virtual void UpdateMenuNPC();
  virtual void OnMenuNPC(std::any data);
  virtual std::string GetNPCContents() { return {}; }
  virtual void OnActionNPC() {}
  virtual void UpdateData() {}

  void UpdateMenuUpgrade();
  void OnMenuUpgrade(std::any data);
  void OnUpgrade();

  Ref<UIItemNpcInfo> Info;
  Ref<UIItemNpcMenu> ItemNPC, ItemUpgrade;
  Shared<UserNPC> UserNPCData;
  Shared<const NPCUpgradeInfo> UpgradeData;
};
