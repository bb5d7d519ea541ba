/*
 * Drives a facility window with two pages, the NPC's own and its upgrade, both drawn in the same
 * Info panel. Subclasses supply the texts, the action and their own data row through virtual
 * methods, while the upgrade path is shared. Data flows from the NPC's grade: UpdateData and
 * UpdateMenuUpgrade look up the rows for it, and the page methods then display them. So both must
 * run after each change of NPC or grade and before a page is drawn.
 */
#include "windows/camp/UIWindowBaseNPC.h"

#include "data/npcs/NPCInfo.h"
#include "data/npcs/NPCUpgradeInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiToggle.h"
#include "player/GameUtil.Camp.h"
#include "player/USER.h"
#include "player/UserNPC.h"
#include "player/inventory/UserInventory.h"
#include "ui/NOTICE.h"
#include "windows/camp/UIItemNpcInfo.h"

REGISTER_COMPONENT(UIWindowBaseNPC);

namespace {

// The shown name of the NPC's own row.
std::string RowName(const UserNPC& npc) { return npc.Data ? STRING::Get(npc.Data->NPCName) : std::string(); }

std::string RowIcon(const UserNPC& npc) { return npc.Data ? npc.Data->NPCIcon : std::string(); }

}  // namespace

void UIWindowBaseNPC::Describe(Schema<UIWindowBaseNPC>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(Info, ItemNPC, ItemUpgrade);
}

std::string UIWindowBaseNPC::NPCName() { return UserNPCData ? RowName(*UserNPCData) : std::string(); }

void UIWindowBaseNPC::Show(Shared<UserNPC> npc) {
  // A null NPC leaves the window as it was; the methods below dereference UserNPCData without a
  // test.
  if (!npc) return;
  UserNPCData = std::move(npc);
  UIWindow::Show();
  // Comes before the menus and pages, since the subclass's contents are read from the row it
  // loads.
  UpdateData();
  UpdateMenuNPC();
  UpdateMenuUpgrade();
  if (ItemNPC->IsOn()) {
    OnMenuNPC({});
  } else if (ItemUpgrade->IsOn()) {
    OnMenuUpgrade({});
  }
}

void UIWindowBaseNPC::UpdateMenuNPC() {
  ItemNPC->Set({}, RowIcon(*UserNPCData), ItemName(), false, {this, &UIWindowBaseNPC::OnMenuNPC});
}

void UIWindowBaseNPC::OnMenuNPC(std::any) {
  ResetInfo();
  const UserNPC& npc = *UserNPCData;
  Info->Set(ItemName(), STRING::GetFormat("TXT_NPC_SUB_TITLE", RowName(npc), npc.Grade), RowIcon(npc), 0);
  Info->SetContents(GetNPCContents());
  Info->SetAction(UseAction(), {this, &UIWindowBaseNPC::OnActionNPC}, ActionIcon(), {});
}

void UIWindowBaseNPC::UpdateMenuUpgrade() {
  ItemUpgrade->SetShown(!UserNPCData->IsUpgradeMax(), ItemNPC);
  // At the top grade the entry is only hidden; no row is looked up for a further step.
  if (UserNPCData->IsUpgradeMax()) return;
  UpgradeData = NPC_UPGRADE_INFO::Get(UserNPCData->ID, UserNPCData->Grade);
  ItemUpgrade->Set({}, "UI_Icon_Upgrade", STRING::Get("TXT_UPGRADE"), true, {this, &UIWindowBaseNPC::OnMenuUpgrade});
  const bool affordable = UpgradeData && GameUtil::CanAfford(NPC_UPGRADE_INFO::GetMaterials(UpgradeData));
  // The count serves as a flag: 1 when the materials are at hand, otherwise 0.
  ItemUpgrade->SetItemCount(affordable ? 1 : 0).UpdateInfo();
}

void UIWindowBaseNPC::OnMenuUpgrade(std::any) {
  ResetInfo();
  // With nothing to show, no upgrade action is set on the panel.
  if (!Info->ShowUpgrade(UpgradeData, NPCName())) return;
  Info->SetAction(true, {this, &UIWindowBaseNPC::OnUpgrade}, "UI_Icon_W_Prodection",
                  STRING::Get("TXT_NOT_ENOUGHT_MAT"));
}

void UIWindowBaseNPC::OnUpgrade() {
  if (!UserNPCData || UserNPCData->IsUpgradeMax() || !GameUtil::UpgradeNPC(UserNPCData, UpgradeData)) return;
  UpdateData();
  UpdateMenuUpgrade();
  NOTICE::ShowFormat(STRING::Get("TXT_NPC_UPGRADE_SUCCESS"), NPCName());
  // The last upgrade has just hidden the upgrade entry, so the window falls back to the NPC's own
  // page.
  if (UserNPCData->IsUpgradeMax()) {
    OnMenuNPC({});
  } else {
    OnMenuUpgrade({});
  }
}
