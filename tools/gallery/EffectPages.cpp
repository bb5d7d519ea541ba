/*
 * Plays effect templates and lays their stages side by side in contact sheets. `ShowShelves` sets
 * a small square screen, has `Strip` play each template in turn, and pastes the finished strips
 * into one page. `Strip` builds its own camera, figure and caption and empties the scene at the
 * end, so one effect does not run on into the next. The firefight page instead shoots projectiles
 * in flight in a real skirmish.
 */
#include "combat/ObjectManager.h"
#include "combat/fire/FireData.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/text/WorldText.h"
#include "gallery/Gallery.h"
#include "support/Mannequin.h"
#include "support/Skirmish.h"

namespace {

// Both the size of the screen during the shots and the size of a picture in the strip; the two
// must agree for the screenshots to fit their places.
constexpr int Cell = 150;  // Pixels.
constexpr int StripsAcross = 2;
// Must stay in ascending order, because `Strip` waits for the difference between neighbours.
constexpr float Moments[] = {0.03f, 0.08f, 0.17f, 0.35f, 0.7f, 1.3f};  // Seconds after the start.

// One moment after another beside a figure, for scale. `height` is how far above its feet the template plays.
Bitmap Strip(Gallery& gallery, const std::string& path, float view, float height) {
  // The view is centred a quarter of its size above the ground, but at least 0.7: a view of 2.2
  // gives 0.7, not 0.55, and a view of 6.5 gives 1.625.
  gallery.AddCamera(view / 2)->GetNode().SetPosition({0, std::max(view / 4, 0.7f), 0});
  Mannequin figure({view * 0.3f, 0});
  const auto caption = SceneNode::Create("Caption")->Add<WorldText>();
  // Leaves the folder out. In a path without a slash, `npos + 1` wraps to 0 and the whole path is
  // shown.
  caption->Text = path.substr(path.find('/') + 1);
  caption->FontSize = view * 0.8f;
  caption->GetNode().SetPosition({0, std::max(view / 4, 0.7f) + view * 0.44f, 0});
  Templates::Instantiate(path)->SetPosition({0, height, 0});

  Bitmap strip(Cell * std::size(Moments), Cell, Rgba::Black);
  float elapsed = 0;
  for (int i = 0; i < std::ssize(Moments); ++i) {
    // `exchange` hands back the previous moment while it stores the new one, so the waits are
    // 0.03, 0.05, 0.09 seconds and so on, and the effect plays on between pictures.
    gallery.Wait(Moments[i] - std::exchange(elapsed, Moments[i]));
    strip.Paste(Renderer::Screenshot(), i * Cell, 0);
    // The caption appears in the first picture only and does not cover the later stages.
    caption->Text.clear();
  }
  for (const auto& root : Scene::Roots()) root->DestroyNow();
  return strip;
}

// Templates shown at the same scale and height. A folder may appear on several shelves, as
// "Effects" does when some of its templates play above the ground and others on it.
struct Shelf {
  const char* Folder;
  float View;  // Units across each picture.
  float Height;
  std::vector<std::string> Names;
};

void ShowShelves(Gallery& gallery, const std::vector<Shelf>& shelves) {
  Screen::SetSize(Cell, Cell);
  std::vector<Bitmap> strips;
  for (const Shelf& shelf : shelves) {
    for (const std::string& name : shelf.Names) {
      strips.push_back(Strip(gallery, Format("{0}/{1}", shelf.Folder, name), shelf.View, shelf.Height));
    }
  }
  const int count = static_cast<int>(strips.size());
  // Each strip takes 904 by 152 pixels, which leaves 4 black ones beside it and 2 below.
  const int width = Cell * std::size(Moments) + 4, height = Cell + 2;
  // The rows are rounded up, so 17 strips in two columns need 9.
  Bitmap page(width * StripsAcross, height * ((count + StripsAcross - 1) / StripsAcross), Rgba::Black);
  for (int i = 0; i < count; ++i) page.Paste(strips[i], i % StripsAcross * width, i / StripsAcross * height);
  gallery.Save(page);
}

}  // namespace

GALLERY_PAGE(Effects_Gunfire) {
  ShowShelves(gallery,
              {{"Effects",
                2.2f,
                0.7f,
                {"MUZZLE", "MUZZLE_LOW", "MUZZLE_HEAVY", "MUZZLE_SHOTGUN", "MUZZLE_ROCKET", "MUZZLE_SUPPRESSED",
                 "HIT_BULLET", "HIT_HEAVY", "HIT_MELEE", "HIT_BLOOD", "HIT_ACID", "BULLET_SPENT"}},
               {"Effects", 2.2f, 0, {"FOOT_DUST", "EXPLOSION_HG", "Spawn_DropPod", "Attack_DropPod", "DIE_BLOOD"}}});
}

GALLERY_PAGE(Effects_Blasts) {
  ShowShelves(gallery,
              {{"Effects", 6.5f, 0, {"EXPLOSION_BIG", "EXPLOSION_FIRE", "EXPLOSION_SEISMIC", "EXPLOSION_ACID"}},
               {"Effects", 4, 0, {"DIE_MACHINE", "FIRE", "OPENNIG_SMOKE_RED", "WARNING1"}},
               {"Effects", 10, 0, {"SKILL_SHOCK", "SKILL_BANG"}}});
}

GALLERY_PAGE(Effects_Auras) {
  ShowShelves(gallery, {{"Effects",
                         2.6f,
                         0,
                         {"BUFF_HASTE", "BUFF_POWER", "BUFF_GUARD", "BUFF_BURN", "BUFF_SPORES", "HEAL", "SKILL_BOOST"}},
                        {"Effects", 2.6f, 1.25f, {"BUFF_STUN", "BUFF_FEAR", "HELP_CALL"}}});
}

GALLERY_PAGE(Effects_Projectiles) {
  ShowShelves(gallery, {{"Shots",
                         2.2f,
                         0.6f,
                         {"ShotRound", "ShotHostile", "ShotGrenade", "ShotCharge", "ShotShell", "ShotRocket",
                          "ShotSeeker", "ShotSpit", "ShotSlash", "ShotClaw", "ShotPuddle"}}});
}

GALLERY_PAGE(Effects_Firefight) {
  Screen::SetSize(640, 360);
  Skirmish skirmish;
  skirmish.Begin({"10001", "10002", "10003"});
  skirmish.View->OrthographicSize = 3;
  for (const Vec2& pos : {Vec2(-3.8f, 1.4f), Vec2(-4.4f, 0.4f)}) Skirmish::SpawnDummy(pos, 450);
  const auto spitter = Skirmish::SpawnDummy({4.4f, -1.5f});
  skirmish.HoldFire();
  gallery.Wait(0.5);
  ObjectManager::Inst()->FireThrow(Skirmish::Leader(), FireData::Create("40001"), 400);
  // Turns the dummy to the left, towards the squad's side, before it fires. No frame passes
  // between the throw and these two shots, so all three are in the air together.
  spitter->SetAtkDir({-1, 0, 0});
  for (const char* weapon : {"Spit", "Seeker"}) ObjectManager::Inst()->Fire(spitter, FireData::Create(weapon));
  gallery.ShootStrip({}, 12, 0.1, 3);
}
