/*
 * Draws gallery pages of animated figures. A page places its figures in the cells of a Grid,
 * freezes them at chosen moments of a clip where it needs a pose, and then calls Shoot, which
 * sizes the screen to the grid, takes the picture and empties the scene. The rig pages are
 * registered from the rigs found in storage, the others by macro, and the particle page shoots a
 * strip without a grid.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/Resources.h"
#include "engine/text/WorldText.h"
#include "foundation/Extension.Skeleton.h"
#include "gallery/Gallery.h"
#include "support/Mannequin.h"

namespace {

constexpr int StripFrames = 6;
constexpr int StripsAcross = 2, StripsDown = 7;

// Figures stand in the cells of a grid, row by row from the top left.
struct Grid {
  // Rows go down from y 0, and a figure's origin sits nine tenths down its cell to leave room
  // above: with the default cell, column 0 of row 0 is at (0.75, -1.44).
  Vec2 Spot(int column, int row) const { return Cell * Vec2(float(column) + 0.5f, -float(row) - 0.9f); }

  void Shoot(Gallery& gallery, std::string_view name, float pixelsPerUnit) const {
    const Vec2 size = Cell * Vec2(Columns, Rows);
    Screen::SetSize(Math::RoundToInt(size.x * pixelsPerUnit), Math::RoundToInt(size.y * pixelsPerUnit));
    // The camera takes half the height and stands at the middle of the grid, so the grid fills the
    // picture exactly: 5 by 3 default cells are 7.5 by 4.8 units, or 1650 by 1056 pixels at 220
    // per unit.
    gallery.AddCamera(size.y / 2)->GetNode().SetPosition({size.x / 2, -size.y / 2, 0});
    gallery.Shoot(name);
    // Clears every root at once, so that a caller can fill the same grid again for its next page.
    for (const auto& root : Scene::Roots()) root->DestroyNow();
  }

  int Columns, Rows;
  Vec2 Cell{1.5f, 1.6f};
};

void Freeze(Ref<SkeletonView> view, const std::string& clip, int track, float fraction) {
  const auto entry = Extension::Play(view, clip, track, false);
  entry->TrackTime = entry->Clip->Duration * fraction;
  // Stops time only after the entry is placed, so the pose holds at that fraction of the clip
  // however many frames pass before the shot.
  view->TimeScale = 0;
}

// A humanoid gets the weapon that the clip is meant for, and keeps its aim under the common clips as in the game.
Ref<SkeletonView> StandIn(const std::string& path, const std::string& clip, Vec2 spot) {
  if (path != "Anims/Humanoid") {
    const auto view = SceneNode::Create(path)->Add<SkeletonView>();
    view->GetNode().SetPosition(ToVec3(spot));
    view->SetRig(Rig::Load(path), {}, 0.25f);
    return view;
  }
  const std::map<std::string, std::string> weapons = {{"1HP_Gun", "HG"}, {"1HW_Gun", "HG"}, {"1H_Gun", "Shield"},
                                                      {"UH_Gun", "MG"},  {"RL_Gun", "RL"},  {"Knife", "Knife"},
                                                      {"sv", ""}};
  // The part of the name before the slash picks the weapon. An unlisted prefix, such as common,
  // gets AR, while sv maps to an empty name.
  const auto weapon = weapons.find(clip.substr(0, clip.find('/')));
  Mannequin figure(spot);
  figure.Arm(weapon == weapons.end() ? "AR" : weapon->second);
  figure.View->Tracks.Clear(0);
  if (clip.ends_with("Idle_NC")) figure.View->Tracks.Clear(1);
  return figure.View;
}

// Every clip as a strip, in the order of the source.
void ShowClips(Gallery& gallery, const std::string& path) {
  const auto& clips = Rig::Load(path)->Clips;
  const Ref<SkeletonView> gauge = StandIn(path, "", {});
  // One throwaway figure sets the cell size: a square 1.2 times its longer side. It is destroyed
  // before the first page is laid out.
  const Rect2 bounds = *gauge->LocalBounds();
  gauge->GetNode().DestroyNow();
  const Grid grid{StripFrames * StripsAcross, StripsDown, Vec2(std::max(bounds.width, bounds.height) * 1.2f)};
  for (int i = 0; i < std::ssize(clips); ++i) {
    const int place = i % (StripsAcross * StripsDown);
    for (int frame = 0; frame < StripFrames; ++frame) {
      // Clip 17 has place 3 of the 14 on its page, so it takes the right-hand strip of the second
      // row, columns 6 to 11.
      const Vec2 spot = grid.Spot(place % StripsAcross * StripFrames + frame, place / StripsAcross);
      Freeze(StandIn(path, clips[i]->Name, spot), clips[i]->Name, 2, (float(frame) + 0.25f) / StripFrames);
    }
    const auto caption = SceneNode::Create("Caption")->Add<WorldText>();
    caption->Text = clips[i]->Name;
    caption->FontSize = grid.Cell.y;
    caption->GetNode().SetPosition(
        ToVec3(grid.Spot(place % StripsAcross * StripFrames, place / StripsAcross) - grid.Cell * Vec2(-0.5f, 0.05f)));
    // Shoots when the page is full or the clips run out, so a last, partly filled page is kept
    // too. Clips 0 to 13 make page 1, and clip 14 starts page 2.
    if (place + 1 == StripsAcross * StripsDown || i + 1 == std::ssize(clips)) {
      grid.Shoot(gallery, Format("{0}", i / (StripsAcross * StripsDown) + 1), 160 / grid.Cell.x);
    }
  }
}

const bool rigPages = GalleryPage::AddLater([] {
  for (const std::string& path : Resources::List("Anims", "rig")) {
    // The path is captured by value because the page is drawn after this loop's variable is gone.
    GalleryPage::Add("Rig_" + path.substr(path.find('/') + 1), [path](Gallery& gallery) { ShowClips(gallery, path); });
  }
});

}  // namespace

GALLERY_PAGE(HumanoidLooks) {
  struct Look {
    const char *Body, *Head, *Weapon, *Helmet = "", *Gear = "", *Backpack = "";
  };
  const std::vector<Look> looks = {
      {"Ranger_F", "Head_Ponytail", "AR"},
      {"Scout", "Head_Beard", "SG"},
      {"Mechanic_F", "Head_Bob", "SMG"},
      {"Soldier", "Head_Crop", "MG"},
      {"Civilian", "Head_Spikes", "HG"},
      {"Courier_F", "Head_Tied", "Knife"},
      {"Medic_F", "Head_Bun", "DMR"},
      {"Bandit", "Head_Bandit", "AR"},
      {"Soldier", "Head_Soldier", "BR"},
      {"Trooper", "Head_Trooper", "Shield"},
      {"Soldier", "Head_Officer", "RL"},
      {"Mechanic", "Head_Elder", ""},
      {"Jacket", "Head_Crop", "SR", "Helmet", "Vest", "Rucksack"},
      {"Ranger_F", "Head_Ponytail", "AR", "NightHelmet", "HeavyVest_F", "FramePack"},
      {"Warden_F", "Head_Bob", "SG", "Cap", "ChestRig_F", "Satchel"},
  };
  const Grid grid{5, 3};
  for (int i = 0; i < std::ssize(looks); ++i) {
    const Look& look = looks[i];
    Mannequin figure(grid.Spot(i % grid.Columns, i / grid.Columns), look.Body, look.Head);
    figure.Arm(look.Weapon, *look.Helmet);
    // The helmet decides for the whole outfit: a look without one skips the gear and backpack
    // slots as well.
    if (!*look.Helmet) continue;
    Extension::SetSlot(figure.View, "hair", "");
    Extension::SetSlot(figure.View, "strap", "strap");
    Extension::SetSlot(figure.View, "helmet", look.Helmet);
    Extension::SetSlot(figure.View, "scope", look.Helmet + std::string("_on"));
    Extension::SetSlot(figure.View, "gear", look.Gear);
    Extension::SetSlot(figure.View, "backpack", look.Backpack);
  }
  grid.Shoot(gallery, {}, 220);
}

// At the size of play: each way of holding a weapon, aimed all round at a run, then reloading.
GALLERY_PAGE(HumanoidAim) {
  const std::vector<std::string> weapons = {"AR", "HG", "Shield", "MG", "RL", "Knife"};
  const std::vector<float> angles = {180, 135, 95, 45, 0, -45, -85, -135};
  // Six rows match the six weapons. Of the twelve columns the first eight take one angle each, and
  // the last four show the reload from about 0.18 to 0.73 of its length.
  const Grid grid{12, 6};
  for (int row = 0; row < grid.Rows; ++row) {
    for (int column = 0; column < grid.Columns; ++column) {
      Mannequin figure(grid.Spot(column, row), "Scout_F", "Head_Ponytail");
      figure.Arm(weapons[row], column % 2 == 1);
      if (column < std::ssize(angles)) {
        figure.AimAt(angles[column]);
        Freeze(figure.View, "common/Run", 0, float(column) / 8);
      } else {
        Freeze(figure.View, weapons[row] == "RL" ? "common/Reload_Rocket" : "common/Reload", 2,
               float(column - 7) / 5.5f);
      }
    }
  }
  grid.Shoot(gallery, {}, 90);
}

GALLERY_PAGE(ParticlesAndTweens) {
  Screen::SetSize(320, 320);
  gallery.AddCamera(1.6f);
  Templates::Instantiate("Samples/Fountain");
  gallery.ShootStrip({}, 8, 0.15, 4);
}
