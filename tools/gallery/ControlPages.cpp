#include "engine/render/Screen.h"
#include "gallery/Gallery.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"
#include "support/Skirmish.h"
#include "ui/UIWindowControl.h"
#include "ui/controls/UIItemControlTeam.h"

namespace {

// The squad of four at a standing dummy, with the field controls over it.
void StartField(Skirmish& field) {
  field.Begin({"10001", "10002", "10003", "10004"});
  field.UseControls();
  field.SpawnDummy({5, 1});
  USER::AddItem("60001", 0);
  USER::AddItem("60001", 1);
  USER::AddItem("60003", 0);
}

}  // namespace

GALLERY_PAGE(ControlWindow) {
  Skirmish field;
  StartField(field);
  gallery.Wait(1);
  for (const auto [width, height] : {std::pair{1280, 720}, {2340, 1080}, {1024, 768}}) {
    Screen::SetSize(width, height);
    gallery.Wait(0.2);
    gallery.Shoot(Format("{0}x{1}", width, height));
  }
  Screen::SetSize(1280, 720);
  const Ref<UIWindowControl> controls = UIWindowControl::This;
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
  controls->OnFishing("6001");
  gallery.Wait(0.5);
  gallery.Shoot("Fishing");
}
