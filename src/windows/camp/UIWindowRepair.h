#pragma once

#include <any>

#include "data/Enums.h"
#include "ui/framework/UIWindow.h"

class GuiLabel;
class UIItemNpcInfo;
class UIItemNpcMenu;
class UserNPC;
struct NPCUpgradeInfo;

// Offers to repair a broken facility. It stands in for the facility's own window until the repair is paid, and is
// titled with the facility's name as the camp's other windows are.
class UIWindowRepair : public UIWindow {
 public:
  static void Describe(Schema<UIWindowRepair>& schema);

  using UIWindow::Show;
  void Show(Shared<UserNPC> npc, eFunction function);
  void UpdateMenuRepair();
  void OnMenuRepair(std::any data);
  void OnRepair();

  Ref<GuiLabel> Title;
  Ref<UIItemNpcInfo> Info;
  Ref<UIItemNpcMenu> ItemRepair;
  Shared<UserNPC> UserNPCData;
  Shared<const NPCUpgradeInfo> UpgradeData;
  eFunction Function{};
};
