/*
 * Shows the cost of repairing a facility and carries the repair out. Show stores the NPC and
 * function, UpdateMenuRepair looks up UpgradeData and sets the tab's badge, and OnMenuRepair then
 * fills the panel from that row, so the order matters. A paid repair goes through the same
 * UpgradeNPC call as an upgrade and closes the window.
 */
#include "windows/camp/UIWindowRepair.h"

#include "data/npcs/NPCInfo.h"
#include "data/npcs/NPCUpgradeInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiLabel.h"
#include "player/GameUtil.Camp.h"
#include "player/USER.h"
#include "player/UserNPC.h"
#include "player/inventory/UserInventory.h"
#include "ui/NOTICE.h"
#include "windows/camp/UIItemNpcInfo.h"

REGISTER_COMPONENT(UIWindowRepair);

void UIWindowRepair::Describe(Schema<UIWindowRepair>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(Title, Info, ItemRepair);
}

void UIWindowRepair::Show(Shared<UserNPC> npc, eFunction function) {
  if (!npc) return;
  UserNPCData = std::move(npc);
  Function = function;
  Title->Text = UserNPCData->Data ? STRING::Get(UserNPCData->Data->NPCName) : STRING::Get("TXT_REPAIR");
  UIWindow::Show();
  UpdateMenuRepair();
  OnMenuRepair({});
}

void UIWindowRepair::UpdateMenuRepair() {
  // Repair is looked up as the upgrade step from grade 0.
  UpgradeData = NPC_UPGRADE_INFO::Get(UserNPCData->ID, 0);
  ItemRepair->Set({}, "UI_Icon_Upgrade", STRING::Get("TXT_REPAIR"), true, {this, &UIWindowRepair::OnMenuRepair});
  const bool affordable = UpgradeData && GameUtil::CanAfford(NPC_UPGRADE_INFO::GetMaterials(UpgradeData));
  ItemRepair->SetItemCount(affordable ? 1 : 0).UpdateInfo();
}

void UIWindowRepair::OnMenuRepair(std::any) {
  if (!UpgradeData) return Info->Set({}, STRING::Get("TXT_NPC_BROKEN"), "UI_Icon_Upgrade", 0);
  Info->Set(STRING::Get(UpgradeData->Name), STRING::Get("TXT_NPC_BROKEN"), "UI_Icon_Upgrade", 0);
  Info->SetDesc(STRING::Get(UpgradeData->UpgradeDECS));
  Info->SetMaterial(NPC_UPGRADE_INFO::GetMaterials(UpgradeData));
  // For this function the cost is shown, but no repair action is attached.
  if (Function == eFunction::Goliath_Repair) {
    Info->SetCondition(STRING::Get("TXT_COMINGSOON"));
    return;
  }
  Info->SetAction(true, {this, &UIWindowRepair::OnRepair}, "UI_Icon_W_Prodection", STRING::Get("TXT_NOT_ENOUGHT_MAT"));
}

void UIWindowRepair::OnRepair() {
  // The broken state is tested again on the press, so a facility already repaired is not paid for
  // twice.
  if (!UserNPCData || !UserNPCData->IsBroken() || !GameUtil::UpgradeNPC(UserNPCData, UpgradeData)) return;
  NOTICE::ShowFormat(STRING::Get("TXT_NPC_REPAIR_SUCCESS"), STRING::Get(UpgradeData->Name));
  Close();
}
