#include "monsters/FieldName.h"

#include "engine/gui/GuiCanvas.h"
#include "engine/render/Screen.h"
#include "engine/text/WorldText.h"
#include "foundation/Util.Screen.h"
#include "ui/BaseDialog.h"
#include "ui/FieldPlates.h"
#include "ui/HudCover.h"
#include "ui/InteractionDialog.h"

namespace {

// The talk marker stands over the name: a squad member come to talk stands south of its owner, where a name on the
// ground would lie over the member's plate.
constexpr float kMarkerGap = 4.f;  // reference pixels from the name to the talk marker above it
// Reference pixels that a thing's name may rise clear of the squad: over one member and her plate, not over a whole
// file of them, where it would float apart and be read as no one's.
constexpr float kFarthestRise = 128.f;

// Whether most of a thing, from its feet to the height of its name and as wide as that or the name, lies under the HUD,
// as the camp's fire does under the top row of buttons: its name, under its feet or over its head beside the HUD,
// would be read as a button's. A few points across it are tried, for the buttons stand apart with gaps between them.
bool MostlyUnderTheHud(Vec2 feet, float tall, float wide) {
  if (tall <= 0 || wide <= 0) return false;
  int covered = 0;
  for (const float across : {-1 / 3.f, 0.f, 1 / 3.f}) {
    for (const float up : {1 / 6.f, 1 / 2.f, 5 / 6.f}) {
      const Vec2 point = feet + Vec2(across * wide, up * tall);
      covered += HudCover::Covers(Rect2::Between(point - Vec2(0.5f), point + Vec2(0.5f)));
    }
  }
  return covered > 4;
}

}  // namespace

namespace FieldName {

std::optional<Rect2> OnScreen(const Ref<WorldText>& name) {
  if (!name || !name->GetNode().IsActiveInTree()) return std::nullopt;
  const Rect2 bounds = name->WorldBounds();
  const Vec2 a(Util::WorldToScreenPoint(Vec3(bounds.Min(), 0))), b(Util::WorldToScreenPoint(Vec3(bounds.Max(), 0)));
  return Rect2::Between(glm::min(a, b), glm::max(a, b));
}

void Place(const Ref<WorldText>& name, const SceneNode& owner, float height, bool person,
           const Ref<InteractionDialog>& marker) {
  if (!name || !name->GetNode().IsActiveInTree()) return;
  // A workbench or a kit by which the leader stands would lay its name over hers, and one she stands behind over her:
  // either way it would be read as hers, so the name rises clear. A person's name lifted over a bunched squad would
  // float over someone else: where the squad's plates or figures take the place over their head, it goes under their
  // feet; so does a thing's, where it would rise further than over one member, and anyone's that would stand past the
  // top of the screen, risen or not, where it would be cut.
  // By the screen's side it is moved in first, so that it rises clear of what stands where it is read.
  const Vec2 screen = Screen::Size();
  const float pixelsAcross = Util::WorldToScreenPoint(Vec3(1, 0, 0)).x - Util::WorldToScreenPoint(Vec3()).x;
  float inward = 0;  // world units
  const auto place = [&](float y) {
    name->GetNode().SetLocalPosition({0, y, 0});
    if (inward != 0) name->GetNode().Move(Vec3(inward, 0, 0));
  };
  place(height + kNameRise);
  if (const auto first = OnScreen(name); first && screen.x > 0 && screen.y > 0 && pixelsAcross > 0) {
    const Vec2 feet = Util::WorldToScreenPoint(owner.Position());
    const Vec2 middle = (feet + Vec2(first->Center().x, first->y)) / 2.f;
    if (middle.x >= 0 && middle.y >= 0 && middle.x <= screen.x && middle.y <= screen.y) {
      inward = (std::max(0.f, -first->x) - std::max(0.f, first->Right() - screen.x)) / pixelsAcross;
      place(height + kNameRise);
    }
  }
  const auto shown = OnScreen(name);
  // The squad's figures and its plates as they are laid out this frame, wherever they were drawn in the last.
  const std::vector<Rect2> squad = shown ? FieldPlates::Squad() : std::vector<Rect2>();
  float rise = shown ? BaseDialog::RiseClearOf(*shown, squad, 2) : 0;
  // Past the top of the screen, risen there or standing there over a head just under it, the name would be cut.
  const float feetY = Util::WorldToScreenPoint(owner.Position()).y;
  const bool pastTop = shown && shown->Top() + rise > screen.y && (rise > 0 || (feetY >= 0 && feetY <= screen.y));
  const bool underFeet = (rise > 0 && (person || rise > kFarthestRise * GuiCanvas::ScreenScale())) || pastTop;
  const bool marked = marker && marker->Owner && marker->GetNode().IsActiveInTree();
  // Under the feet the talk marker stands beside the name, centred on it: the one and the other, side by side.
  const auto withMarker = [&](const Rect2& box) {
    if (!marked || screen.x <= 0 || screen.y <= 0) return box;
    const Rect2 mark = marker->MyRect()->ScreenBounds();
    const Vec2 min(box.x, std::min(box.y, box.Center().y - mark.height / 2));
    const Vec2 max(box.Right() + kMarkerGap * screen.x / Util::DesignSize.x + mark.width,
                   std::max(box.Top(), box.Center().y + mark.height / 2));
    return Rect2::Between(min, max);
  };
  // Under the feet it still keeps off a plate that went under its owner's feet there, below it, and so does the
  // marker beside it, which is taller than the name and would reach up over that plate.
  if (underFeet) {
    rise = feetY - kMarkerGap - shown->Top();
    rise -= BaseDialog::SinkClearOf(withMarker(shown->Moved({0, rise})), squad, 2);
  }
  if (rise != 0) {
    const float pixelsPerUnit = Util::WorldToScreenPoint(Vec3(0, 1, 0)).y - Util::WorldToScreenPoint(Vec3()).y;
    const float scale = std::abs(owner.WorldScale().y);
    if (pixelsPerUnit > 0 && scale > 0) place(height + kNameRise + rise / pixelsPerUnit / scale);
  }
  std::optional<Rect2> now = OnScreen(name);
  // A thing that stands mostly below or beside the screen shows no name either: at the screen's edge, by the stick or a
  // button, a name with nothing under it to be seen is read as the HUD's. One that stands on the screen near its side
  // keeps its whole name on the screen, moved in from the side it would be cut by.
  bool offScreen = false;
  if (now && screen.x > 0 && screen.y > 0) {
    const Vec2 feet = Util::WorldToScreenPoint(owner.Position());
    const Vec2 middle = (feet + Vec2(now->Center().x, now->y)) / 2.f;
    offScreen = middle.x < 0 || middle.y < 0 || middle.x > screen.x || middle.y > screen.y;
    const float in = std::max(0.f, -now->x) - std::max(0.f, now->Right() - screen.x);
    const float pixelsPerUnit = Util::WorldToScreenPoint(Vec3(1, 0, 0)).x - Util::WorldToScreenPoint(Vec3()).x;
    if (!offScreen && in != 0 && pixelsPerUnit > 0) {
      name->GetNode().Move(Vec3(in / pixelsPerUnit, 0, 0));
      now = OnScreen(name);
    }
  }
  // Its talk marker stands just over the name, wherever that has risen to and however near the view is. Under the
  // feet it stands beside the name, and stays there: over her head it would rise clear of the squad's plates and
  // float over the topmost of them, apart from her name.
  if (marker && marker->Owner && now && screen.x > 0 && screen.y > 0) {
    const Vec2 base = Util::WorldToScreenPoint(marker->Owner->Position() + marker->Offset);
    const Vec2 toReference = Util::DesignSize / screen;  // the inverse of Extension::GetSizeByScreen
    if (underFeet) {
      const Rect2 mark = marker->MyRect()->ScreenBounds();
      const Vec2 at(now->Right() + kMarkerGap / toReference.x + mark.width / 2, now->Center().y - mark.height / 2);
      marker->UIOffset = ToVec3((at - base) * toReference);
    } else {
      marker->UIOffset = Vec3(0, std::max(0.f, now->Top() - base.y) * toReference.y + kMarkerGap, 0);
    }
    marker->KeepsPlace = underFeet;
  }
  bool underTheHud = false;
  if (now && !offScreen && screen.x > 0 && screen.y > 0) {
    const Vec2 feet = Util::WorldToScreenPoint(owner.Position());
    const float tall = Util::WorldToScreenPoint(owner.PointToWorld(Vec3(0, height, 0))).y - feet.y;
    underTheHud = MostlyUnderTheHud(feet, tall, std::min(tall, now->width));
  }
  name->Color.a = offScreen || underTheHud || (now && HudCover::Covers(*now)) ? 0.f : 1.f;
}

}  // namespace FieldName
