#include "combat/PlayData.h"
#include "combat/TeamChar.h"
#include "combat/previews/CharRTManager.h"
#include "data/items/ItemInfo.h"
#include "data/texts/TextData.h"
#include "data/weapons/WeaponInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "gallery/Gallery.h"
#include "player/GameUtil.Inventory.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"
#include "support/Skirmish.h"
#include "ui/MESSAGE.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/inventory/UIWindowDisassemble.h"
#include "windows/inventory/UIWindowInventory.h"
#include "windows/inventory/UIWindowInventory_Overlay.h"
#include "windows/inventory/UIWindowItemInfo.h"
#include "windows/menu/UIWindowPause.h"

namespace {

// A squad of four with a rifle, a sidearm, worn gear and a full-ish backpack.
void StageSquad(Skirmish& field) {
  field.Begin({"10001", "10003", "10005", "10006"});
  field.StopWorldClock();
  // The loading scene finds the best weapons, by which the stat bars are measured.
  WEAPON_INFO::Init();
  CharRTManager::Inst()->InitTeams();
  const Ref<TeamChar> leader = Skirmish::Leader();
  Skirmish::Equip(leader, "10005", 0);
  Skirmish::Equip(leader, "17001", 1);
  Skirmish::FitPart(leader, "35001");
  Skirmish::Equip(leader, "21001");
  Skirmish::Equip(leader, "23001");
  Skirmish::Equip(leader, "24001");
  for (const char* id : {"20001", "11012", "33001", "34001", "22001", "25001", "30001"}) GameUtil::AddItem(id, 1);
  GameUtil::AddItem("50001", 40, 0);
  GameUtil::AddItem("41001", 3, 0);
  GameUtil::AddItem("38002", 120, 0);
  GameUtil::AddItem("40001", 2, 0);
  PlayData::SquadInst()->InvenSlotMax = 20;
}

}  // namespace

GALLERY_PAGE(WindowInventory) {
  Skirmish field;
  StageSquad(field);
  UIWindowManager::Show<UIWindowInventory>();
  gallery.Wait(1);
  for (const Ref<ICharRT>& preview : CharRTManager::Inst()->List) preview->GetSceneObject()->SetActive(true);
  gallery.ShootSizes("Backpack");
}

// The backpack full of the campaign's later finds, for their icons, names and grades side by side.
GALLERY_PAGE(WindowInventoryFinds) {
  Skirmish field;
  field.Begin({"10001", "10002", "10004", "10007"});
  field.StopWorldClock();
  WEAPON_INFO::Init();
  CharRTManager::Inst()->InitTeams();
  const Ref<TeamChar> leader = Skirmish::Leader();
  Skirmish::Equip(leader, "10009", 0);
  Skirmish::Equip(leader, "17010", 1);
  for (const char* id : {"21003", "22003", "23003", "24002", "25002"}) Skirmish::Equip(leader, id);
  for (const char* id : {"11020", "12010", "13005", "14002", "15002", "16009", "20002", "26003"})
    GameUtil::AddItem(id, 1);
  for (const char* id : {"50007", "50008", "50009", "51005", "51006", "60004", "60005", "60006", "62003"}) {
    GameUtil::AddItem(id, 3, 0);
  }
  PlayData::SquadInst()->InvenSlotMax = 40;
  UIWindowManager::Show<UIWindowInventory>();
  gallery.Wait(1);
  for (const Ref<ICharRT>& preview : CharRTManager::Inst()->List) preview->GetSceneObject()->SetActive(true);
  Screen::SetSize(1280, 720);
  gallery.Step(3);
  gallery.Shoot();
  // The longest of the new names, as a shop shows them: a battle rifle and a whole outfit.
  for (const char* id : {"11003", "27002"}) {
    GameUtil::ShowItemInfo(id, 2, 1, false, true, false);
    gallery.Wait(0.5);
    gallery.Shoot(Format("Info{0}", id));
    UIWindowManager::Close<UIWindowItemInfo>();
  }
}

GALLERY_PAGE(WindowPause) {
  Skirmish field;
  field.Begin({"10001"});
  UIWindowManager::Show<UIWindowPause>();
  gallery.Wait(0.5);
  gallery.ShootSizes("Pause");

  // What the box says when a save cannot be written, and when a save cannot be read: its longest texts.
  const auto box = [&](eMessageType type, const std::string& text, std::string_view name) {
    MESSAGE::Show(type, text);
    gallery.Wait(0.5);
    gallery.Shoot(name);
  };
  const auto failed = [](std::string_view why, std::string_view then) {
    return STRING::Get(why) + "\n\n" + STRING::Get(then);
  };
  box(eMessageType::OKCancel, failed("TXT_SAVE_FAILED_OTHER", "TXT_SAVE_FAILED_QUIT"), "SaveFailedQuit");
  box(eMessageType::OK, failed("TXT_SAVE_FAILED_DENIED", "TXT_SAVE_FAILED_PLAY_ON"), "SaveFailedPlayOn");
  box(eMessageType::OK,
      STRING::GetFormat("TXT_SAVE_SET_ASIDE", "/home/player/.local/share/duskward/unreadable-save-1.txt"),
      "SaveSetAside");
}

GALLERY_PAGE(WindowItemInfo) {
  Skirmish field;
  StageSquad(field);
  UIWindowManager::Show<UIWindowInventory>();
  gallery.Wait(0.5);
  for (const Ref<ICharRT>& preview : CharRTManager::Inst()->List) preview->GetSceneObject()->SetActive(true);
  // A spare rifle beside the one in hand, with its actions.
  for (const auto& item : USER::Inventory()->Datas) {
    if (item->ID == "11012") GameUtil::ShowItemInfo(item, false);
  }
  gallery.Wait(0.5);
  gallery.ShootSizes("Weapon");
  UIWindowManager::Close<UIWindowItemInfo>();
  for (const auto& item : USER::Inventory()->Datas) {
    if (item->ID == "22001") GameUtil::ShowItemInfo(item, false);
  }
  gallery.Wait(0.5);
  gallery.ShootSizes("Gear");
  // Outside the backpack, as from a shop: no actions, and a tab for each member who wears a helmet.
  UIWindowManager::Close<UIWindowItemInfo>();
  UIWindowManager::Close<UIWindowInventory>();
  Skirmish::Equip(Skirmish::Member(3), "21002");
  GameUtil::ShowItemInfo("21001", 1, 2, false, true, false);
  gallery.Wait(0.5);
  for (const Ref<ICharRT>& preview : CharRTManager::Inst()->List) preview->GetSceneObject()->SetActive(true);
  gallery.ShootSizes("ByID");
}

GALLERY_PAGE(WindowDisassemble) {
  Skirmish field;
  StageSquad(field);
  UIWindowManager::Show<UIWindowInventory>();
  ItemCounts yield;
  yield.Add("50001", 5);
  yield.Add("50002", 2);
  yield.Add("50004", 1);
  UIWindowManager::Find<UIWindowDisassemble>()->Show(ITEM_INFO::Get("17001"), 0, 1, yield, false);
  gallery.Wait(0.5);
  gallery.ShootSizes("Bonus");
  UIWindowManager::Find<UIWindowDisassemble>()->Show(ITEM_INFO::Get("22001"), 1, 1, yield, false);
  gallery.Wait(0.5);
  gallery.ShootSizes("Plain");
}

GALLERY_PAGE(WindowInventoryOverlay) {
  Skirmish field;
  StageSquad(field);
  UIWindowManager::Find<UIWindowInventory_Overlay>()->Show(::Callback<Shared<UserItemData>>{});
  gallery.Wait(0.5);
  gallery.ShootSizes("Overlay");
}
