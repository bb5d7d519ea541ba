/*
 * Lines up figures and guns in a grid and shoots them in a screen cut to that grid. `Spot` places
 * things and `LookAtGrid` frames them, both from the same cell size, so pages name columns and
 * rows and not coordinates. `Stand` builds one dressed figure, and `ShowHandling` fills rows with
 * them and brings them into their poses before its shot. The portraits go another way: they are
 * read from preview textures and pasted into a bitmap.
 */
#include "combat/body/LightPoint.h"
#include "combat/fire/FireData.h"
#include "combat/previews/CharRTManager.h"
#include "data/weapons/WeaponInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "gallery/Gallery.h"
#include "player/USER.h"
#include "presentation/sprites/GunSprite.h"
#include "support/Figure.h"
#include "support/Skirmish.h"

namespace {

using Ids = std::vector<std::string>;

const Ids kGear = {"21001", "22001", "23001", "24001", "25001", "26001"};
const Ids kParts = {"30001", "31001", "32001", "33001", "34001", "35001", "36001"};
constexpr Vec2 kCell{1.9f, 1.6f};

// The grid starts at the origin and its rows run down into negative y. Column 0, row 0 gives
// (0.95, -1.408), which is centred in the cell and a little above its lower edge at -1.6.
Vec2 Spot(int column, int row) { return kCell * Vec2(float(column) + 0.5f, -float(row) - 0.88f); }

// Ten columns and six rows at 100 pixels per unit make 19 by 9.6 units: a screen of 1900 by 960
// with the camera in the middle at (9.5, -4.8). The counts must cover all the spots in use, or
// figures fall outside the picture.
void LookAtGrid(Gallery& gallery, int columns, int rows, float pixelsPerUnit, Rgba ground = Rgba::FromHex(0x84934f)) {
  const Vec2 size = kCell * Vec2(columns, rows);
  Screen::SetSize(Math::RoundToInt(size.x * pixelsPerUnit), Math::RoundToInt(size.y * pixelsPerUnit));
  gallery.AddCamera(size.y / 2, ground)->GetNode().SetPosition({size.x / 2, -size.y / 2, 0});
}

// With `kitted`, in full gear and with every part that the weapon takes.
Ref<Figure> Stand(const std::string& charID, Ids outfit, bool kitted, Vec2 spot) {
  // `outfit` is taken by value, so the gear is added to this figure's copy and the caller's list
  // stays plain.
  if (kitted) outfit.insert(outfit.end(), kGear.begin(), kGear.end());
  const Ref<Figure> figure = Figure::Create(charID, outfit, spot);
  for (const std::string& part : kitted ? kParts : Ids()) {
    // Asks the figure for its weapon, so the parts can be chosen only once the figure exists.
    if (WEAPON_INFO::IsPossibleTuning(figure->MainWeaponData(), ITEM_INFO::GetItemSubType(part))) figure->Fit(part);
  }
  return figure;
}

// A row for each outfit: aiming, firing and reloading, plain to the left and kitted out to the right.
void ShowHandling(Gallery& gallery, const std::vector<Ids>& outfits) {
  constexpr int kPoses = 5;
  const auto everyone = CHAR_INFO::GetAllCharIDs();
  std::vector<Ref<Figure>> figures;
  for (int row = 0; row < std::ssize(outfits); ++row) {
    for (int column = 0; column < 2 * kPoses; ++column) {
      const bool kitted = column >= kPoses;
      // In each half the first figure tilts by 35 degrees, the second by -35, and the other three
      // stay level.
      const float tilt = column % kPoses == 0 ? 35 : column % kPoses == 1 ? -35 : 0;
      figures.push_back(Stand(everyone[row % everyone.size()], outfits[row], kitted, Spot(column, row)));
      // The plain half is mirrored: its angles are 145, 215 and 180 where the kitted half has 35,
      // -35 and 0.
      figures.back()->Face(kitted ? tilt : 180 - tilt);
    }
  }
  LookAtGrid(gallery, 2 * kPoses, static_cast<int>(outfits.size()), 100);
  gallery.Wait(0.3);

  // Each pass handles five figures, one half of a row. Poses 3 and 4 are two stages of a reload,
  // pose 2 fires, and poses 0 and 1 just aim.
  for (size_t first = 0; first < figures.size(); first += kPoses) {
    for (const auto& [pose, share] : {std::pair{3, 0.3f}, {4, 0.65f}}) {
      const Ref<Figure> c = figures[first + pose];
      const eAnimClipType reload = c->MainFireData->ReloadAni();
      c->PlayOnce(reload, c->AnimTrackPlay1(), 0, 0);
      // With a clip of 2 seconds and a share of 0.3 the speed is 9, and four frames at 60 per
      // second then cover 0.6 seconds, which is 30 percent of the clip.
      c->SetSpeed(c->GetClipLength(reload) * share * 60 / 4, c->AnimTrackPlay1());  // There in four frames.
    }
    figures[first + 2]->FiresBlanks = false;
    figures[first + 2]->AtkNow();
  }
  gallery.Step(3);
  gallery.Shoot();
}

}  // namespace

GALLERY_PAGE(CharacterWeapons) {
  ShowHandling(gallery, {{"10005"}, {"16001"}, {"14008"}, {"15006"}, {"17001"}, {"17001", "20001"}});
}

GALLERY_PAGE(CharacterMonsterWeapons) { ShowHandling(gallery, {{"18001"}, {"19001"}}); }

GALLERY_PAGE(CharacterLights) {
  const Ids weapons = {"10005", "17001", "15006"};
  for (int row = 0; row < std::ssize(weapons); ++row) {
    for (const int column : {2, 4}) {
      // The figures use rows 1 to 3 of five and columns 2 and 4 of seven, which leaves empty cells
      // around them for the light to fall on.
      const Ref<Figure> c = Stand("10001", {weapons[row]}, true, Spot(column, row + 1));
      // Down the rows the left figure faces 150, 180 and 210 degrees, and the right one mirrors it
      // with 30, 0 and -30.
      c->Face(column == 2 ? 150 + 30 * float(row) : 30 - 30 * float(row));
      c->MyLight = LightPoint::Create(c);
      c->MyLight->SetSize(2.5f);
    }
  }
  LookAtGrid(gallery, 7, 5, 100, Rgba::FromHex(0x27355c));
  gallery.Wait(0.3);
  gallery.Shoot();
}

GALLERY_PAGE(CharacterGuns) {
  const Ids guns = {"10005", "11012", "12001", "13001", "14008", "15006", "16001", "17001"};
  // Each gun takes two neighbouring cells, plain at even `i` and with parts at odd `i`. Eight guns
  // fill the 4 by 4 grid framed below, so a longer list needs more rows there.
  for (int i = 0; i < 2 * std::ssize(guns); ++i) {
    const std::string& gun = guns[i / 2];
    Ids parts = i % 2 ? kParts : Ids();
    std::erase_if(parts, [&](const std::string& part) {
      return !WEAPON_INFO::IsPossibleTuning(WEAPON_INFO::Get(gun), ITEM_INFO::GetItemSubType(part));
    });
    const Ref<SceneNode> picture = Templates::Instantiate("Characters/GunSprite");
    picture->SetLocal(ToVec3(Spot(i % 4, i / 4) + Vec2(-0.2f, 0.6f)), {}, Vec3(0.4f));
    picture->Get<GunSprite>()->Set(gun, parts);
  }
  LookAtGrid(gallery, 4, 4, 130);
  gallery.Shoot();
}

// As windows get them: the whole squad, and one in a given set of equipment.
GALLERY_PAGE(CharacterPortraits) {
  Skirmish skirmish;
  skirmish.Begin();
  const Ref<CharRTManager> previews = CharRTManager::Inst();
  previews->InitTeams();
  previews->CreateCustom(USER::GetLeader(), {"17001", "20001", "21002", "23001", "26001"});
  while (!previews->StackUpdateDatas.empty()) gallery.GetEngine().Step(1.0 / 60, true);

  constexpr int kColumns = 4, kSide = ICharRT::TextureSize;
  const int count = static_cast<int>(previews->List.size());
  // The number of rows is rounded up: five previews in four columns need (5 + 3) / 4 = 2.
  Bitmap sheet(kColumns * kSide, (count + kColumns - 1) / kColumns * kSide);
  for (int i = 0; i < count; ++i) {
    // The textures are read only after the loop above has emptied the queue of updates; read
    // earlier, some could still lack their picture.
    sheet.Paste(previews->List[i]->GetTexture()->Read(), i % kColumns * kSide, i / kColumns * kSide);
  }
  gallery.Save(sheet);
}
