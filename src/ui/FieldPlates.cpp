#include "ui/FieldPlates.h"

#include "combat/BaseChar.h"
#include "combat/CharManager.h"
#include "combat/InjuryObj.h"
#include "combat/TeamChar.h"
#include "data/npcs/NPCInfo.h"
#include "engine/anim/SkeletonView.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteView.h"
#include "engine/text/WorldText.h"
#include "foundation/Util.Screen.h"
#include "monsters/EnemyChar.h"
#include "monsters/NPC.h"
#include "monsters/TeamDrone.h"
#include "ui/CastingDialog.h"
#include "ui/DropItemDialog.h"
#include "ui/EnemyDialog.h"
#include "ui/HudCover.h"
#include "ui/InjuryDialog.h"
#include "ui/ProgressDialog.h"
#include "ui/TeamDialog.h"
#include "ui/UIPopupProgress.h"
#include "ui/framework/UIWindowManager.h"
#include "world/BgManager.h"
#include "world/Gate.h"

namespace FieldPlates {

namespace {

constexpr float kGap = 1;                 // screen pixels between a plate and what it keeps clear of
constexpr float kPersonHalfWidth = 0.4f;  // world units
// Under a person's feet, where the name goes when the squad takes the place over the head.
constexpr float kPersonNameRoom = 0.7f;

struct Entry {
  const BaseDialog* Plate = nullptr;
  Ref<BaseChar> Char;  // none for the name of an item box
  Vec3 OwnerPos;
  bool InSquad = false;
};

struct Layout {
  int Frame = -1;
  Vec3 CameraPos;
  Vec2 ScreenSize;
  std::vector<Entry> Plates;
  std::unordered_map<const BaseDialog*, Vec3> Positions;
  std::unordered_map<const BaseDialog*, bool> Under;   // the side each plate took, kept from layout to layout
  std::unordered_map<const BaseDialog*, float> Aside;  // and how many widths aside it went, where it did
  std::unordered_map<const BaseDialog*, int> Slots;    // and the place each box's name took
  std::vector<Rect2> Squad;                            // the squad's figures and plates, as laid out
};

bool Shown(const BaseDialog& plate) { return !plate.Removed && plate.Owner && plate.GetNode().IsActiveInTree(); }

// The plates to lay out, in the order they are placed: the leader's, the other members', the monsters'.
std::vector<Entry> Gather() {
  std::vector<Entry> found;
  if (!UIWindowManager::IsValid() || !UIWindowManager::Inst()->UIDialog) return found;
  const SceneNode& layer = *UIWindowManager::Inst()->UIDialog;
  for (const Ref<TeamDialog>& plate : BaseDialog::OnLayer<TeamDialog>(layer)) {
    if (plate && plate->MyChar && Shown(*plate))
      found.push_back({plate.Get(), plate->MyChar, plate->Owner->Position(), true});
  }
  // After the leader's, the furthest back first: it takes the place just over that head, and one standing in front
  // that must rise over that figure then stands over the whole bunch, not over someone else's head.
  const auto others = std::ranges::stable_partition(found, [](const Entry& entry) { return entry.Char->IsLeader(); });
  std::ranges::stable_sort(others, std::ranges::greater{}, [](const Entry& entry) { return entry.OwnerPos.y; });
  const size_t squad = found.size();
  for (const Ref<EnemyDialog>& plate : BaseDialog::OnLayer<EnemyDialog>(layer)) {
    if (plate && plate->MyChar && Shown(*plate))
      found.push_back({plate.Get(), plate->MyChar.As<BaseChar>(), plate->Owner->Position()});
  }
  std::ranges::stable_sort(found.begin() + static_cast<std::ptrdiff_t>(squad), found.end(), std::ranges::greater{},
                           [](const Entry& entry) { return entry.OwnerPos.y; });
  // Then the names of the boxes on the ground, the nearest the camera first, so that a heap's names rise from its
  // front; the plates of those who fight come before them, for a name on the ground must not hide whose plate it is.
  const size_t fighters = found.size();
  for (const Ref<DropItemDialog>& name : BaseDialog::OnLayer<DropItemDialog>(layer)) {
    if (name && Shown(*name)) found.push_back({name.Get(), nullptr, name->Owner->Position()});
  }
  std::ranges::stable_sort(found.begin() + static_cast<std::ptrdiff_t>(fighters), found.end(), std::ranges::less{},
                           [](const Entry& entry) { return entry.OwnerPos.y; });
  return found;
}

bool SameAs(const Layout& layout, const std::vector<Entry>& plates) {
  if (layout.Frame != Clock::Frame() || layout.ScreenSize != Screen::Size() || layout.Plates.size() != plates.size())
    return false;
  const Ref<Camera> camera = Camera::Main();
  if (camera && camera->GetNode().Position() != layout.CameraPos) return false;
  return std::ranges::equal(layout.Plates, plates, [](const Entry& a, const Entry& b) {
    return a.Plate == b.Plate && a.OwnerPos == b.OwnerPos;
  });
}

// The plate's rectangle on the screen, as it would lie with its node at `at`.
Rect2 BoxAt(const BaseDialog& plate, Vec3 at) {
  const Vec3 now = plate.GetNode().Position();
  return plate.MyRect()->ScreenBounds().Moved(Vec2(at - now));
}

Rect2 ScreenRect(const Component& drawn, const Rect2& local) {
  const Vec2 a = Util::WorldToScreenPoint(drawn.GetNode().PointToWorld(Vec3(local.Min(), 0)));
  const Vec2 b = Util::WorldToScreenPoint(drawn.GetNode().PointToWorld(Vec3(local.Max(), 0)));
  return Rect2::Between(glm::min(a, b), glm::max(a, b));
}

Rect2 ScreenRect(const SpriteView& sprite) { return ScreenRect(sprite, sprite.LocalBounds().value_or(Rect2{})); }

// What a plate keeps clear of besides the figures and the plates: the marks of the gates, which show where the way
// goes on, the squad's machines that have no plate of their own, the bars that hang under someone's feet, and the
// timed bars over the field, as a massed fire's, which stand just under the squad and are drawn over its plates.
std::vector<Rect2> FixedObstacles(const std::vector<Entry>& plates) {
  std::vector<Rect2> found;
  const Rect2 screen = Rect2::Between({0, 0}, Screen::Size());
  if (BgManager::IsValid()) {
    for (const Ref<Gate>& gate : BgManager::Inst()->Gates) {
      const Ref<SpriteView> shown = gate ? gate->ShownMark() : nullptr;
      if (!shown || !shown->GetNode().IsActiveInTree()) continue;
      const Rect2 mark = ScreenRect(*shown);
      if (mark.width > 0 && mark.height > 0 && mark.Overlaps(screen)) found.push_back(mark);
    }
  }
  // The people of the map, whose names give way to the plates but whose figures should not be hidden by them, nor the
  // room under their feet that their names go to.
  if (BgManager::IsValid()) {
    for (const Ref<NPC>& npc : BgManager::Inst()->Npcs) {
      if (!npc || !npc->Data || !npc->GetNode().IsActiveInTree()) continue;
      const eNPCResourceType kind = npc->Data->NPCResourceType;
      if (kind != eNPCResourceType::Anim && kind != eNPCResourceType::Char) continue;
      const Vec3 feet = npc->GetNode().Position(), side(kPersonHalfWidth, 0, 0);
      const Vec2 a = Util::WorldToScreenPoint(feet - side - Vec3(0, kPersonNameRoom, 0));
      const Vec2 b = Util::WorldToScreenPoint(feet + npc->LocalTop * npc->Scale() + side);
      const Rect2 figure = Rect2::Between(glm::min(a, b), glm::max(a, b));
      if (figure.Overlaps(screen)) found.push_back(figure);
    }
  }
  // A downed member lies on the ground, her plate put away and her call for help over her: a plate sent under the
  // feet of one who stands by her would lie over her body.
  if (CharManager::IsValid()) {
    for (const Ref<TeamChar>& member : CharManager::Inst()->Teams) {
      if (!member || !member->IsInjury() || !member->Injury || !member->Injury->Sprite) continue;
      const SpriteView& ring = *member->Injury->Sprite;
      if (!ring.GetNode().IsActiveInTree()) continue;
      if (const Rect2 body = ScreenRect(ring); body.Overlaps(screen)) found.push_back(body);
    }
  }
  // The flying scout hovers by the leader's head, where her plate stands: a plate over it would be read through its
  // rotors. It is kept clear as it is drawn, high over the ground it stands on.
  if (CharManager::IsValid()) {
    for (const auto& [id, drone] : CharManager::Inst()->Drones) {
      if (!drone || !drone->IsLive() || !drone->GetNode().IsActiveInTree()) continue;
      if (std::ranges::any_of(plates, [&](const Entry& entry) { return entry.Char == drone.As<BaseChar>(); })) continue;
      const Ref<SkeletonView> rig = drone->Skeleton();
      const std::optional<Rect2> drawn = rig && rig->GetNode().IsActiveInTree() ? rig->DrawnBounds() : std::nullopt;
      if (!drawn) continue;
      const Rect2 figure = ScreenRect(*rig, *drawn);
      if (figure.Overlaps(screen)) found.push_back(figure);
    }
  }
  if (UIWindowManager::IsValid() && UIWindowManager::Inst()->UIDialog) {
    const SceneNode& layer = *UIWindowManager::Inst()->UIDialog;
    const auto add = [&](const auto& dialogs) {
      for (const auto& dialog : dialogs) {
        if (dialog && Shown(*dialog)) found.push_back(dialog->MyRect()->ScreenBounds());
      }
    };
    add(BaseDialog::OnLayer<CastingDialog>(layer));
    add(BaseDialog::OnLayer<ProgressDialog>(layer));
    add(BaseDialog::OnLayer<InjuryDialog>(layer));
  }
  for (const Ref<UIPopupProgress>& bar : *UIPopupProgress::Popups) {
    if (bar && bar->GetNode().IsActiveInTree()) found.push_back(bar->MyRect()->ScreenBounds());
  }
  return found;
}

// The names of the people and things of the map, where they are shown: they give way to the plates, but a box's name
// must not lie over one, as that of a drop by the driller's feet in the quarry pit would, risen clear of his figure.
std::vector<Rect2> NamesOfTheMap() {
  std::vector<Rect2> found;
  if (!BgManager::IsValid()) return found;
  const Rect2 screen = Rect2::Between({0, 0}, Screen::Size());
  for (const Ref<NPC>& npc : BgManager::Inst()->Npcs) {
    if (!npc || !npc->Name || npc->Name->Color.a <= 0 || !npc->GetNode().IsActiveInTree()) continue;
    if (const std::optional<Rect2> name = npc->NameOnScreen(); name && name->Overlaps(screen)) found.push_back(*name);
  }
  return found;
}

float SinkClearOf(const Rect2& box, const std::vector<Rect2>& obstacles) {
  return BaseDialog::SinkClearOf(box, obstacles, kGap);
}

bool Clear(const Rect2& box, const std::vector<Rect2>& obstacles) {
  return std::ranges::none_of(obstacles, [&](const Rect2& other) { return other.Overlaps(box); });
}

Rect2 Figure(const BaseDialog& plate, const BaseChar& owner) {
  const Vec3 feet = plate.Owner->Position(), side(owner.Radius(), 0, 0);
  const Vec2 a = Util::WorldToScreenPoint(feet - side), b = Util::WorldToScreenPoint(feet + plate.Offset + side);
  return Rect2::Between(glm::min(a, b), glm::max(a, b));
}

// The place nearest `box` (over its owner's head) that `seen` takes and that lies over none of `placed`: under the
// owner's feet, sunk below what is placed there, or a box's width or two to either side, level, risen over what is
// placed there or sunk below it; on the screen from side to side. None when all of them are unseen or taken.
template <class Seen>
std::optional<Rect2> NearestFree(const Rect2& box, Vec3 owner, const std::vector<Rect2>& placed, const Seen& seen) {
  const float feet = Util::WorldToScreenPoint(owner).y;
  const float screen = Screen::Size().x;
  std::optional<Rect2> best;
  float bestCost = 0;
  const auto consider = [&](const Rect2& place) {
    if (place.x < 0 || place.Right() > screen || !seen(place) || !Clear(place, placed)) return;
    const float cost = std::abs(place.x - box.x) + std::abs(place.y - box.y);
    if (!best || cost < bestCost) {
      best = place;
      bestCost = cost;
    }
  };
  for (const float step : {0.f, -1.f, 1.f, -2.f, 2.f}) {
    const Rect2 column = box.Moved({step * (box.width + kGap), 0});
    if (step != 0) {
      consider(column);
      consider(column.Moved({0, BaseDialog::RiseClearOf(column, placed, kGap)}));
    }
    const Rect2 down = column.Moved({0, feet - kGap - column.Top()});
    consider(down.Moved({0, -SinkClearOf(down, placed)}));
  }
  return best;
}

// Where the name of an item box stands, as a screen rectangle. Its places are over the box, in a stair over the names
// and plates placed before it and clear of every figure, or under the box, sunk clear likewise; so too half and a whole
// name's width to either side, as the names of a heap stand round it, and clear of the HUD too. It takes the nearest,
// and keeps the one it took while that is not much further, so that names do not jump about a heap the squad walks
// through. A place under the HUD, off the screen or reached past the HUD is not seen; where none is seen, the name
// keeps its place over the box.
Rect2 PlaceName(const BaseDialog& name, const std::vector<Rect2>& placed, const std::vector<Rect2>& figures,
                const std::vector<Rect2>& fixed, const std::unordered_map<const BaseDialog*, int>& before,
                std::unordered_map<const BaseDialog*, int>& slots) {
  constexpr std::array kColumns{0.f, -0.5f, 0.5f, -1.f, 1.f};  // in widths of the name and a gap
  std::vector<Rect2> obstacles = placed;
  obstacles.insert(obstacles.end(), figures.begin(), figures.end());
  obstacles.insert(obstacles.end(), fixed.begin(), fixed.end());
  const std::vector<Rect2>& hud = HudCover::ShownParts();
  obstacles.insert(obstacles.end(), hud.begin(), hud.end());
  const Rect2 box = BoxAt(name, name.HomePosition());
  const float feet = Util::WorldToScreenPoint(name.Owner->Position()).y;
  // The box is drawn round its position, as far down as its name stands up, so a name under it starts below that.
  const float below = Util::WorldToScreenPoint(name.Owner->Position() - name.Offset).y;
  // A box that lies under the HUD itself keeps its name over it, where it gives way to the HUD too: beside a button,
  // a name with no box to be seen would be read as the button's.
  constexpr float kSpot = 4;  // pixels round the middle of the box
  const Vec2 spot(box.Center().x, (feet + box.y) / 2);
  const Rect2 from = Rect2::Around(spot, Vec2(2 * kSpot));
  if (HudCover::Covers(from)) {
    slots[&name] = -1;
    return box;
  }
  const Vec2 screen = Screen::Size();
  // A place reached over or past a part of the HUD is not seen either: a box's name that climbed the stick and the
  // buttons above it stands by something else, and is read as that thing's.
  const auto seen = [&](const Rect2& at) {
    return at.x >= 0 && at.y >= 0 && at.Right() <= screen.x && at.Top() <= screen.y && !HudCover::Covers(at) &&
           !HudCover::Covers(Rect2::Between(glm::min(from.Min(), at.Min()), glm::max(from.Max(), at.Max())));
  };
  const auto last = before.find(&name);
  int best = -1;
  bool bestSeen = false;
  float bestCost = 0;
  Rect2 bestAt = box;
  for (int slot = 0; slot < static_cast<int>(kColumns.size()) * 2; ++slot) {
    const Rect2 column = box.Moved({kColumns[slot / 2] * (box.width + kGap), 0});
    Rect2 at = column.Moved({0, BaseDialog::RiseClearOf(column, obstacles, kGap)});
    if (slot % 2) {
      at = column.Moved({0, below - kGap - column.Top()});
      at = at.Moved({0, -SinkClearOf(at, obstacles)});
    }
    float cost = std::abs(at.x - box.x) + std::abs(at.y - box.y);
    if (last != before.end() && last->second == slot) cost -= box.height / 2;
    const bool isSeen = seen(at);
    if (best < 0 || (isSeen && !bestSeen) || (isSeen == bestSeen && cost < bestCost)) {
      best = slot;
      bestSeen = isSeen;
      bestCost = cost;
      bestAt = at;
    }
  }
  // Seen nowhere, it keeps its place over the box rather than the nearest of those it cannot be seen in, which may lie
  // far off, past the HUD.
  if (!bestSeen) {
    slots[&name] = -1;
    return box;
  }
  slots[&name] = best;
  return bestAt;
}

void LayOut(Layout& layout, std::vector<Entry> plates) {
  layout.Frame = Clock::Frame();
  layout.ScreenSize = Screen::Size();
  const Ref<Camera> camera = Camera::Main();
  layout.CameraPos = camera ? camera->GetNode().Position() : Vec3();
  layout.Plates = std::move(plates);
  layout.Positions.clear();
  std::unordered_map<const BaseDialog*, bool> under;
  std::unordered_map<const BaseDialog*, float> aside;
  std::unordered_map<const BaseDialog*, int> slots;

  layout.Squad.clear();
  std::vector<Rect2> figures;  // of the fighters, in their order: the names come after them all
  for (const Entry& entry : layout.Plates) {
    if (entry.Char) figures.push_back(Figure(*entry.Plate, *entry.Char));
    if (entry.InSquad) layout.Squad.push_back(figures.back());
  }
  const std::vector<Rect2> fixed = FixedObstacles(layout.Plates);
  std::optional<std::vector<Rect2>> fixedForNames;  // and, for the names of the boxes, the map's names too
  std::vector<Rect2> placed;
  for (size_t i = 0; i < layout.Plates.size(); ++i) {
    const BaseDialog& plate = *layout.Plates[i].Plate;
    if (!layout.Plates[i].Char) {
      if (!fixedForNames) {
        fixedForNames = fixed;
        const std::vector<Rect2> names = NamesOfTheMap();
        fixedForNames->insert(fixedForNames->end(), names.begin(), names.end());
      }
      const Rect2 at = PlaceName(plate, placed, figures, *fixedForNames, layout.Slots, slots);
      placed.push_back(at);
      layout.Positions[&plate] = plate.HomePosition() + Vec3(at.Min() - BoxAt(plate, plate.HomePosition()).Min(), 0);
      continue;
    }
    std::vector<Rect2> hidden = fixed;  // what it should not hide
    for (size_t j = 0; j < figures.size(); ++j) {
      if (j != i) hidden.push_back(figures[j]);
    }
    std::vector<Rect2> obstacles = placed;
    obstacles.insert(obstacles.end(), hidden.begin(), hidden.end());

    // A plate whose owner stands on the screen by its side is moved in from that side, so that the name is read whole;
    // one whose owner is off the screen stays with it.
    Vec3 home = plate.HomePosition();
    const float middle = figures[i].Center().x;
    if (const Rect2 over = BoxAt(plate, home); middle >= 0 && middle <= layout.ScreenSize.x) {
      home.x += std::max(0.f, -over.x) - std::max(0.f, over.Right() - layout.ScreenSize.x);
    }
    const Rect2 box = BoxAt(plate, home);
    const bool wasUnder = layout.Under.contains(&plate) && layout.Under.at(&plate);
    const auto seen = [&](const Rect2& place) {
      return place.y >= 0 && place.Top() <= layout.ScreenSize.y && !HudCover::Covers(place);
    };
    // Over the head, in a stair over the plates placed before it, while that hides nobody; a plate set under the
    // feet comes back only once that place is clear by a margin, so that it does not jump to and fro.
    const Rect2 stair = box.Moved({0, BaseDialog::RiseClearOf(box, placed, kGap)});
    Rect2 at = stair;
    bool goesUnder = false;
    std::optional<std::pair<Rect2, bool>> otherWay;  // the way clear it did not take, and whether that is down
    if (!Clear(stair.Grown(wasUnder ? box.height / 4 : 0), hidden)) {
      // Else the nearer way clear: up over all that it meets, or down under the feet, which costs a plate's height;
      // a plate leans to the side it stands on. Down it goes only to just under the feet: sunk past someone in
      // front, it would stand under them, and be read as theirs.
      const Rect2 up = box.Moved({0, BaseDialog::RiseClearOf(box, obstacles, kGap)});
      const float feet = Util::WorldToScreenPoint(plate.Owner->Position()).y;
      Rect2 down = box.Moved({0, feet - kGap - box.Top()});
      const float sink = SinkClearOf(down, obstacles);
      down = down.Moved({0, -sink});
      float costUp = up.y - box.y, costDown = box.height + sink;
      (wasUnder ? costDown : costUp) -= box.height / 2;
      goesUnder = sink <= box.height / 2 && costDown < costUp;
      at = goesUnder ? down : up;
      if (goesUnder) {
        otherWay = {up, false};
      } else if (sink <= box.height / 2) {
        otherWay = {down, true};
      }
      // A member's plate up higher than two members and a plate stand, as over the whole of a file in front of her,
      // would stand far over their heads and be read as no one's: unless it goes under her feet where that is seen,
      // a place beside her head that is seen and hides nobody is taken before it, as by the last of a file going
      // north, the place under whose feet lies by the squad's cards. A stair over a bunch rises less.
      const float farthest = 2 * figures[i].height + box.height;
      if (layout.Plates[i].InSquad && up.y - box.y > farthest && !(goesUnder && seen(down))) {
        const float wasAside = layout.Aside.contains(&plate) ? layout.Aside.at(&plate) : 0;
        float bestCost = std::numeric_limits<float>::max();
        for (const float step : {-1.f, 1.f, -2.f, 2.f}) {
          const Rect2 column = box.Moved({step * (box.width + kGap), 0});
          const Rect2 beside = column.Moved({0, BaseDialog::RiseClearOf(column, obstacles, kGap)});
          if (beside.y - box.y > farthest || beside.x < 0 || beside.Right() > layout.ScreenSize.x || !seen(beside))
            continue;
          float cost = std::abs(beside.x - box.x) + std::abs(beside.y - box.y);
          if (step == wasAside) cost -= box.height / 2;
          if (cost < bestCost) {
            bestCost = cost;
            at = beside;
            goesUnder = false;
            otherWay = {up, false};
            aside[&plate] = step;
          }
        }
      }
    }
    // A place under the HUD or off the screen would hide the plate for as long as the squad stands so, as the top of
    // a stair over a file does: it takes the other way when that is seen, else the stair, else its place over its
    // owner's head, the first of them that lies over no plate placed before it. A member's own plate is not to go
    // missing while she is seen, so hers takes the first that is seen at all, though it lies over someone there; a
    // monster's, drawn over the plates placed before it, rather stays hidden than hide one of them.
    if (!seen(at) && !otherWay) {
      // The stair hid nobody but is not seen, as over one whose head is by the top of the screen: the other way is
      // down, under the feet, as for a stair that hid someone.
      const float feet = Util::WorldToScreenPoint(plate.Owner->Position()).y;
      const Rect2 down = box.Moved({0, feet - kGap - box.Top()});
      if (const float sink = SinkClearOf(down, obstacles); sink <= box.height / 2) {
        otherWay = {down.Moved({0, -sink}), true};
      }
    }
    if (!seen(at)) {
      std::vector<std::pair<Rect2, bool>> rest{{stair, false}, {box, false}};
      if (otherWay) rest.insert(rest.begin(), *otherWay);
      auto found = std::ranges::find_if(
          rest, [&](const auto& place) { return seen(place.first) && Clear(place.first, placed); });
      if (found == rest.end() && layout.Plates[i].InSquad) {
        // A member's plate still has the nearest place that is seen and lies over no plate placed before, though it
        // hides someone's figure: under her feet, below the plates there, or a plate's width or two to a side, level
        // with her head or in a stair over the plates there, or below them. Over the plates of a bunch at the top
        // of the screen, or under the mission line by the screen's side, the places over her head are all taken.
        if (const std::optional<Rect2> nearest = NearestFree(box, plate.Owner->Position(), placed, seen)) {
          rest.insert(rest.begin(), {*nearest, nearest->Top() <= Util::WorldToScreenPoint(plate.Owner->Position()).y});
          found = rest.begin();
        } else {
          found = std::ranges::find_if(rest, [&](const auto& place) { return seen(place.first); });
        }
      }
      if (found != rest.end()) std::tie(at, goesUnder) = *found;
    }
    under[&plate] = goesUnder;
    placed.push_back(at);
    if (layout.Plates[i].InSquad) layout.Squad.push_back(at);
    layout.Positions[&plate] = home + Vec3(at.Min() - box.Min(), 0);
  }
  layout.Under = std::move(under);
  layout.Aside = std::move(aside);
  layout.Slots = std::move(slots);
}

Layout& Current() {
  static PerRun<Layout> layout;
  std::vector<Entry> plates = Gather();
  if (!SameAs(*layout, plates)) LayOut(*layout, std::move(plates));
  return *layout;
}

}  // namespace

Vec3 PositionOf(const BaseDialog& plate) {
  if (!plate.Owner) return plate.GetNode().Position();
  const Layout& layout = Current();
  const auto found = layout.Positions.find(&plate);
  return found != layout.Positions.end() ? found->second : plate.HomePosition();
}

const std::vector<Rect2>& Squad() { return Current().Squad; }

}  // namespace FieldPlates
