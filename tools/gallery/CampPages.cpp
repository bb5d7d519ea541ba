/*
 * Photographs the camp's windows one after another over a running field. The helper `open` carries
 * each ordinary shot: it calls a facility's function for one NPC, may switch to a page of the
 * window, shoots it and closes the popups. The shots build on each other, since grades, added
 * items and the contents of the storage carry over from one to the next. Moving a line that
 * changes them therefore changes the later pictures as well.
 */
#include "data/npcs/NPCUpgradeInfo.h"
#include "data/shop/ShopItemInfo.h"
#include "engine/gui/GuiToggle.h"
#include "engine/render/Screen.h"
#include "gallery/Gallery.h"
#include "player/GameUtil.Camp.h"
#include "player/USER.h"
#include "player/UserNPC.h"
#include "player/inventory/UserInventory.h"
#include "player/online/IAP.h"
#include "support/Skirmish.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/camp/UIItemNpcInfo.h"
#include "windows/camp/UIWindowNPCBed.h"
#include "windows/camp/UIWindowNPC_Cooking.h"
#include "windows/camp/UIWindowNPC_Drone.h"
#include "windows/camp/UIWindowNPC_Storage.h"
#include "windows/camp/UIWindowNPC_TW.h"
#include "windows/camp/UIWindowProduction.h"

namespace {

// The page settles again at 720p before its next shot.
void ShootSizes(Gallery& gallery, std::string_view name) {
  gallery.ShootSizes(name, 2);
  gallery.Step(2);
}

// Half of what the next upgrade of each costs, and all of it for the bed.
void Stock() {
  for (const char* npcID : {"2001", "2005", "3001"}) {
    const Shared<UserNPC> npc = USER::GetNPC(npcID, true);
    // The row is looked up by the NPC's present grade, so grades have to be set before this runs.
    // An NPC without a row gets nothing.
    const auto row = NPC_UPGRADE_INFO::Get(npcID, npc->Grade);
    if (!row) continue;
    for (const auto& [itemID, count] : NPC_UPGRADE_INFO::GetMaterials(row)) {
      // Whole counts are halved rounding down: 5 gives 2, and 1 gives 0.
      USER::AddItem(itemID, std::string_view(npcID) == "2001" ? count : count / 2, 0);
    }
  }
}

}  // namespace

GALLERY_PAGE(CampFacilities) {
  Skirmish field;
  field.Begin({"10001", "10003"});
  field.StopWorldClock();
  USER::GetNPC("3001", true)->Grade = 2;
  USER::GetNPC("2008", true)->Grade = 2;
  USER::GetNPC("2008", true)->SetTW_Charge(1);
  // Comes after the grade of "3001" is set, because the materials are chosen by grade.
  Stock();

  // `page` is a function so that the menu item is read from the window after it has been opened,
  // not when the call is written. A nullptr makes it empty, and the window is shot on the page it
  // opens with.
  const auto open = [&](eFunction function, const char* npcID, const char* name,
                        std::function<Ref<UIItemNpcMenu>()> page) {
    GameUtil::OnFunction(function, npcID);
    gallery.Wait(0.5);
    if (page) {
      page()->MyToggle->SetOn(true);
      gallery.Wait(0.5);
    }
    ShootSizes(gallery, name);
    UIWindowManager::CloseAllPopupWin();
    gallery.Step(2);
  };
  const auto bed = UIWindowManager::Find<UIWindowNPCBed>();
  const auto drone = UIWindowManager::Find<UIWindowNPC_Drone>();
  const auto tactical = UIWindowManager::Find<UIWindowNPC_TW>();
  open(eFunction::BC_Bed, "2001", "BedUpgrade", [&] { return bed->ItemUpgrade; });
  open(eFunction::BC_Bed, "2001", "Bed", [&] { return bed->ItemNPC; });
  open(eFunction::Drone_EB, "3001", "Drone", nullptr);
  open(eFunction::Drone_EB, "3001", "DroneUpgrade", [&] { return drone->ItemUpgrade; });
  open(eFunction::TW_Artillery, "2008", "Tactical", nullptr);
  open(eFunction::TW_Artillery, "2008", "TacticalCharge", [&] { return tactical->ItemCharge; });
  open(eFunction::BC_Training, "2005", "Repair", nullptr);
  // The same function and NPC are opened before and after this line, so the grade is all that is
  // set differently between "Repair" and "Training".
  USER::GetNPC("2005", true)->Grade = 1;
  open(eFunction::BC_Training, "2005", "Training", nullptr);

  USER::AddItem("51002", 3, 0);
  USER::AddItem("50006", 4, 0);
  USER::AddItem("51004", 1, 0);
  const auto campfire = UIWindowManager::Find<UIWindowNPC_Cooking>();
  open(eFunction::BC_Campfire, "2002", "Campfire", nullptr);
  campfire->SelectItem(1);
  open(eFunction::BC_Campfire, "2002", "CampfireUpgrade", [&] { return campfire->MenuUpgrade; });

  USER::AddItem("50005", 3, 0);
  const auto workshop = UIWindowManager::Find<UIWindowProduction>();
  open(eFunction::BC_Work, "2004", "Workshop", nullptr);
  // Takes the second entry from the end, index 2 of 4 for example, so the menu must hold at least
  // two.
  open(eFunction::BC_Work, "2004", "WorkshopGrenades",
       [&] { return workshop->MenuItems[workshop->MenuItems.size() - 2]; });
  open(eFunction::BC_Work, "2004", "WorkshopUpgrade", [&] { return workshop->MenuUpgrade; });
  // This view is opened by `ShowHud` and not by a facility's function, so the steps of `open` are
  // repeated by hand, with the window closed directly at the end.
  workshop->ShowHud();
  workshop->MenuItems[workshop->MenuItems.size() - 2]->MyToggle->SetOn(true);
  gallery.Wait(0.5);
  ShootSizes(gallery, "WorkshopField");
  workshop->Close();

  const auto storage = UIWindowManager::Find<UIWindowNPC_Storage>();
  open(eFunction::BC_Storage, "2003", "StorageEmpty", nullptr);
  // Walks a copy of the list, so that moving items out of the inventory cannot upset the loop.
  // This has to follow the "StorageEmpty" shot.
  for (const auto& item : std::vector(USER::Inventory()->Datas)) {
    if (item && item->IsShowInventory()) USER::Inventory()->InventoryToStorage(item, 40);
  }
  open(eFunction::BC_Storage, "2003", "Storage", nullptr);
  open(eFunction::BC_Storage, "2003", "StorageUpgrade", [&] { return storage->ItemUpgrade; });
  USER::GetNPC("2003", true)->Grade = 3;
  // The extensions are sold by the store, which names their prices once it is open.
  if (!IAP::IsInitialized()) IAPManager::CreateIAP(&SHOP_ITEM_INFO::OnPurchaser);
  // Waits 120 frames at most, so a store that never comes up cannot hang the gallery; the shot is
  // taken either way.
  for (int frame = 0; frame < 120 && !IAP::IsInitialized(); ++frame) gallery.Step(1);
  open(eFunction::BC_Storage, "2003", "StorageExtension", [&] { return storage->ItemStorageAdd; });
}
