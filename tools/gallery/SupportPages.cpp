// The squad's machines, the people it rescues and the camp's facilities, as they stand in the world.

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TiledSpriteView.h"
#include "gallery/Gallery.h"
#include "monsters/AirObject.h"
#include "monsters/Droppod.h"
#include "monsters/Monster_PC_UH60.h"
#include "monsters/NPC.h"
#include "monsters/Rope.h"
#include "player/USER.h"
#include "player/UserNPC.h"
#include "presentation/Sorting.h"
#include "support/Skirmish.h"

namespace {

void Grass(Vec2 size) {
  const Ref<TiledSpriteView> grass = SceneNode::Create("Grass")->Add<TiledSpriteView>();
  grass->SetSprite(SpriteSheet::Sprite("Samples/Grass"));
  grass->SortingLayerId = SortingLayerUtil::BG_ID();
  grass->SortingOrder = -100;
  grass->Dimensions = size * 100.f;
}

}  // namespace

// Left to right: the scout and the walker, the gunship, the tilt-rotor and the rope helicopter, and a survivor.
GALLERY_PAGE(SupportMachines) {
  Skirmish field;
  field.Begin();
  field.View->OrthographicSize = 5.5f;
  Screen::SetSize(1280, 720);
  Grass({26, 14});
  CharManager::LeaderInst()->GetNode().SetActive(false);
  for (const auto& [id, pos] : {std::pair{"Firefly2", Vec2(-8, -2.5f)},
                                {"Mule2", Vec2(-6.5f, -3)},
                                {"Gunship1", Vec2(-3.5f, 1)},
                                {"OSPREY_1", Vec2(1, -3.5f)},
                                {"Survivor", Vec2(8.5f, -3.5f)}}) {
    const Ref<EnemyChar> unit = Skirmish::Spawn(id, pos);
    unit->IsUpdate = false;
  }
  USER::GetNPC("3005", true)->Grade = 1;
  if (const auto heli = Monster_PC_UH60::Create()) {
    heli->SetPos({5.8f, -4.5f, 0});
    heli->PlayOpen(true, true);
    heli->MakeRope();
  }
  gallery.Wait(0.6);
  gallery.Shoot();
}

// The camp's facilities, broken and at their grades, and the crew who wait there.
GALLERY_PAGE(SupportCamp) {
  Skirmish field;
  field.Begin({"10001"});
  field.View->OrthographicSize = 5.5f;
  Screen::SetSize(1280, 720);
  Grass({26, 14});
  CharManager::LeaderInst()->GetNode().SetActive(false);
  const std::vector<std::pair<const char*, int>> row1{{"2001", 1}, {"2002", 3}, {"2003", 2}, {"2004", 3}, {"2007", 1}};
  const std::vector<std::pair<const char*, int>> row2{{"2005", 0}, {"2006", 2}, {"2008", 3}, {"2009", 1}, {"2010", 1}};
  const std::vector<std::pair<const char*, int>> row3{{"3001", 2}, {"3002", 0}, {"3007", 1}, {"4001", 1}, {"1001", 1}};
  float y = 3;
  for (const auto* row : {&row1, &row2, &row3}) {
    float x = -7.6f;
    for (const auto& [id, grade] : *row) {
      USER::GetNPC(id, true)->Grade = grade;
      NPC::Create(id, {x, y, 0}, false);
      x += 3.8f;
    }
    y -= 3.4f;
  }
  gallery.Wait(0.5);
  gallery.Shoot();
}

// A strike plane on its way over, and the hunter's pod landing and opening.
GALLERY_PAGE(SupportSky) {
  Skirmish field;
  field.Begin();
  field.View->OrthographicSize = 4;
  Screen::SetSize(1280, 720);
  Grass({24, 12});
  AirObject::Create("cas_ap_a10", 4, 1, {-12, 3, 0}, {12, 1, 0}, 1, {});
  AirObject::Create("cas_ap_c17", 6, 1, {-14, -1, 0}, {14, -1, 0}, 1, {});
  const Ref<Droppod> pod = Droppod::Create({3, -2, 0});
  if (pod) pod->StartRoutine(pod->_Drop());
  gallery.Wait(2.1);
  gallery.Shoot("Falling");
  if (pod) pod->StartRoutine(pod->_Open());
  gallery.Wait(1.2);
  gallery.Shoot("Open");
}
