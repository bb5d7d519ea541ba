#include "combat/previews/CharRTManager.h"
#include "engine/gui/GuiRect.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "gallery/Gallery.h"
#include "player/USER.h"
#include "player/UserNPC.h"
#include "player/inventory/UserInventory.h"
#include "support/Skirmish.h"
#include "ui/UIWindowControl.h"
#include "ui/controls/MobileJoystick_UI.h"
#include "ui/controls/UIItemControlFishing.h"
#include "ui/controls/UIItemControlTeam.h"

namespace {

// The squad of four at a standing dummy, with the field controls over it.
void StartField(Skirmish& field) {
  field.Begin({"10001", "10002", "10003", "10004"});
  // The squad's pictures on the cards, made as the field makes them when it starts.
  CharRTManager::Inst()->InitTeams();
  field.UseControls();
  field.SpawnDummy({5, 1});
  USER::AddItem("60001", 0);
  USER::AddItem("60001", 1);
  USER::AddItem("60003", 0);
  for (const char* tactical : {"2008", "2009"}) USER::GetNPC(tactical, true)->Val_Int_1 = 2;
}

}  // namespace

GALLERY_PAGE(ControlWindow) {
  Skirmish field;
  StartField(field);
  UIWindowControl::This->UpdateTacticals();
  gallery.Wait(1);
  // The gallery draws only what it shoots, so the cards' previews are kept drawing.
  for (const Ref<ICharRT>& preview : CharRTManager::Inst()->List) preview->GetSceneObject()->SetActive(true);
  for (const auto [width, height] : {std::pair{1280, 720}, {2340, 1080}, {1024, 768}}) {
    Screen::SetSize(width, height);
    gallery.Wait(0.2);
    gallery.Shoot(Format("{0}x{1}", width, height));
  }
  Screen::SetSize(1280, 720);
  gallery.Wait(0.2);
  const Ref<UIWindowControl> controls = UIWindowControl::This;
  // The left thumb pushes the stick up and to the right, the right one holds fire.
  const Vec2 home = controls->MoveCtrl->MyRect()->ScreenBounds().Center();
  Input::PressFinger(1, home);
  gallery.Step();
  Input::MoveFinger(1, home + Vec2(70, 50));
  Input::PressFinger(2, controls->ControlBtn->Get<GuiRect>()->ScreenBounds().Center());
  gallery.Wait(0.6);
  gallery.Shoot("Steering");
  Input::ReleaseFinger(1);
  Input::ReleaseFinger(2);
  gallery.Wait(0.3);

  controls->OpenFireType();
  gallery.Wait(0.2);
  gallery.Shoot("FireTypes");
  controls->OpenFormation();
  gallery.Wait(0.2);
  gallery.Shoot("Formations");
  controls->ItemTeams.front()->OnOpenTeamInventory();
  gallery.Wait(0.2);
  gallery.Shoot("UseItems");
  controls->CloseTeamInventory();
  // With the food eaten, the panel says where food and medicine would show.
  const auto inventory = USER::Inventory();
  for (const auto& [id, quality] : {std::pair{"60001", 0}, {"60001", 1}, {"60003", 0}}) {
    inventory->UseStack(id, 1, quality, eStorageType::Inventory);
  }
  controls->ItemTeams.front()->OnOpenTeamInventory();
  gallery.Wait(0.2);
  gallery.Shoot("UseItemsEmpty");
  controls->CloseTeamInventory();
  controls->OnFishing("6001");
  gallery.Wait(0.5);
  gallery.Shoot("Fishing");
  for (int i = 0; i < 900 && !controls->Fishing->BtnClick->IsActiveInTree(); ++i) gallery.Step();
  Input::PressFinger(2, controls->Fishing->BtnClick->Get<GuiRect>()->ScreenBounds().Center());
  gallery.Step();
  Input::ReleaseFinger(2);
  gallery.Wait(0.3);
  gallery.Shoot("Reel");
}
