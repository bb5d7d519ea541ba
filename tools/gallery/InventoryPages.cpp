#include "combat/PlayData.h"
#include "combat/TeamChar.h"
#include "combat/previews/CharRTManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "gallery/Gallery.h"
#include "player/GameUtil.Inventory.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"
#include "support/Skirmish.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/inventory/UIWindowDisassemble.h"
#include "windows/inventory/UIWindowInventory.h"
#include "windows/inventory/UIWindowItemInfo.h"
#include "windows/menu/UIWindowPause.h"

namespace {

constexpr Vec2i kScreens[] = {{1280, 720}, {2340, 1080}, {1024, 768}};

// A squad of four with a rifle, a sidearm, worn gear and a full-ish backpack.
void StageSquad(Skirmish& field) {
  field.Begin({"10001", "10003", "10005", "10006"});
  field.StopWorldClock();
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

void ShootSizes(Gallery& gallery, std::string_view name) {
  for (const Vec2i& size : kScreens) {
    Screen::SetSize(size.x, size.y);
    gallery.Step(3);
    gallery.Shoot(Format("{0}_{1}x{2}", name, size.x, size.y));
  }
  Screen::SetSize(1280, 720);
}

}  // namespace

GALLERY_PAGE(WindowInventory) {
  Skirmish field;
  StageSquad(field);
  UIWindowManager::Show<UIWindowInventory>();
  gallery.Wait(1);
  for (const Ref<ICharRT>& preview : CharRTManager::Inst()->List) preview->GetSceneObject()->SetActive(true);
  ShootSizes(gallery, "Backpack");
}

GALLERY_PAGE(WindowPause) {
  Skirmish field;
  field.Begin({"10001"});
  UIWindowManager::Show<UIWindowPause>();
  gallery.Wait(0.5);
  ShootSizes(gallery, "Pause");
}
