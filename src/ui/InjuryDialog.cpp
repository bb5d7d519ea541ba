#include "ui/InjuryDialog.h"

#include "combat/BaseChar.h"
#include "combat/CharManager.h"
#include "combat/InjuryObj.h"
#include "combat/TeamChar.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteView.h"
#include "foundation/GameColor.h"
#include "foundation/Util.Scene.h"
#include "foundation/Util.Screen.h"
#include "ui/HudCover.h"
#include "world/GameTimeManager.h"

REGISTER_COMPONENT(InjuryDialog);

namespace {

constexpr float kGap = 2;  // screen pixels between a call and what it keeps clear of

// The figures of the squad's members who still stand, in screen pixels.
std::vector<Rect2> StandingFigures() {
  std::vector<Rect2> found;
  if (!CharManager::IsValid()) return found;
  for (const Ref<TeamChar>& member : CharManager::Inst()->Teams) {
    if (!member || member->IsInjury() || !member->GetNode().IsActiveInTree()) continue;
    const Vec3 feet = member->GetNode().Position(), side(member->Radius(), 0, 0);
    const Vec2 a = Util::WorldToScreenPoint(feet - side);
    const Vec2 b = Util::WorldToScreenPoint(feet + member->LocalTop * member->Scale() + side);
    found.push_back(Rect2::Between(glm::min(a, b), glm::max(a, b)));
  }
  return found;
}

// Where a sprite in the world is drawn, in screen pixels.
std::optional<Rect2> OnScreen(const SpriteView& sprite) {
  const std::optional<Rect2> local = sprite.LocalBounds();
  if (!local || !sprite.GetNode().IsActiveInTree()) return std::nullopt;
  const Vec2 a = Util::WorldToScreenPoint(sprite.GetNode().PointToWorld(Vec3(local->Min(), 0)));
  const Vec2 b = Util::WorldToScreenPoint(sprite.GetNode().PointToWorld(Vec3(local->Max(), 0)));
  return Rect2::Between(glm::min(a, b), glm::max(a, b));
}

bool Meets(const Rect2& box, const std::vector<Rect2>& others) {
  return std::ranges::any_of(others, [&](const Rect2& other) { return other.Overlaps(box); });
}

}  // namespace

void InjuryDialog::Describe(Schema<InjuryDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Icon, State, Bar, Fill, Gauge, PlayTime);
}

Ref<InjuryDialog> InjuryDialog::Create(Ref<BaseChar> o) {
  const Ref<InjuryDialog> dialog = SpawnDialog<InjuryDialog>();
  if (dialog) dialog->Set(o);
  return dialog;
}

void InjuryDialog::Set(Ref<BaseChar> o) {
  if (!o) return;
  OwnerChar = o;
  EndTime = *GameTimeManager::time + PlayTime;
  SetDialog(o->NodeRef(), {}, {});
  UpdateInfo();
}

void InjuryDialog::UpdateInfo() {
  if (!OwnerChar) return;
  std::string key;
  switch (OwnerChar->InjuryType) {
    case eInjuryType::Slightly:
      key = "TXT_INJURY_SLIGHTLY";
      break;
    case eInjuryType::Seriously:
      key = "TXT_INJURY_SERIOUSLY";
      break;
    case eInjuryType::Fatally:
      key = "TXT_INJURY_FATALLY";
      break;
    case eInjuryType::Dying:
      key = "TXT_INJURY_DYING";
      break;
    default:
      break;
  }
  const Rgba color = GameColor::GetInjury(OwnerChar->InjuryType);
  Icon->Color = color;
  Gauge->Color = color;
  State->Text = key.empty() ? std::string() : Format("<{0}>", STRING::ToStringData(key));
  Util::SetActive(Bar, EndTime > 0);
}

// The downed character turns to dying when the bar runs out, so this plate has to be shown for that to happen.
void InjuryDialog::UpdateTime() {
  if (EndTime == 0) return;
  const float fill = PlayTime > 0 ? std::max(EndTime - *GameTimeManager::time, 0.0f) / PlayTime : 0;
  Fill->SetFillAmount(fill);
  if (fill > 0) return;
  EndTime = 0;
  if (OwnerChar) OwnerChar->PlayDying();
  UpdateInfo();
}

void InjuryDialog::UpdatePos() {
  BaseDialog::UpdatePos();
  const Ref<SceneNode> layer = GetNode().Parent();
  if (!layer || !Owner) return;
  // Each call rises over those before it in the layer's order, which are placed first.
  std::vector<Rect2> earlier;
  for (const Ref<InjuryDialog>& other : OnLayer<InjuryDialog>(*layer)) {
    if (other.Get() == this) break;
    if (other && !other->Removed && other->Owner && other->GetNode().IsActiveInTree()) {
      earlier.push_back(other->MyRect()->ScreenBounds());
    }
  }
  if (const float rise = RiseClearOf(MyRect()->ScreenBounds(), earlier, 2); rise > 0) {
    GetNode().SetPosition(GetNode().Position() + Vec3(0, rise, 0));
  }
  // Over the body it would hide one who stands by it, as a member at whose feet the downed one lies: then it stands
  // under the body, where it hides nobody, still on the screen and off the HUD.
  if (const std::vector<Rect2> standing = StandingFigures(); Meets(Shown(), standing)) {
    const Rect2 box = MyRect()->ScreenBounds(), shown = Shown();
    float bottom = Util::WorldToScreenPoint(Owner->Position()).y;
    if (OwnerChar && OwnerChar->Injury && OwnerChar->Injury->Sprite) {
      if (const std::optional<Rect2> ring = OnScreen(*OwnerChar->Injury->Sprite)) bottom = std::min(bottom, ring->y);
    }
    float shift = bottom - kGap - shown.Top();
    shift -= SinkClearOf(box.Moved({0, shift}), earlier, kGap);
    const Rect2 under = shown.Moved({0, shift});
    if (!Meets(under, standing) && under.y >= 0 && !HudCover::Covers(under)) {
      GetNode().SetPosition(GetNode().Position() + Vec3(0, shift, 0));
    }
  }
  // A member downed on the screen by its top or its side calls in words read whole: the call is moved in from the
  // edge that would cut it, down over her rather than past the top.
  const Vec2 screen = Screen::Size();
  const Vec2 feet = Util::WorldToScreenPoint(Owner->Position());
  if (feet.x < 0 || feet.y < 0 || feet.x > screen.x || feet.y > screen.y) return;
  const Rect2 box = MyRect()->ScreenBounds();
  const Vec2 in(std::max(0.f, -box.x) - std::max(0.f, box.Right() - screen.x), -std::max(0.f, box.Top() - screen.y));
  if (in != Vec2(0)) GetNode().SetPosition(GetNode().Position() + Vec3(in, 0));
  // One that would meet the HUD, which hides whatever of the field's it meets, takes the nearest place clear of it
  // and of the calls before it: over the part it meets, under it, under her feet or a half width or more in towards
  // the middle of the screen, as a plate does. Where none is clear it gives way to the HUD.
  const Rect2 at = box.Moved(in);
  if (!HudCover::Covers(at)) return;
  std::vector<Rect2> obstacles = HudCover::ShownParts();
  obstacles.insert(obstacles.end(), earlier.begin(), earlier.end());
  const Rect2 underFeet = at.Moved({0, feet.y - kGap - at.Top()});
  std::vector<Rect2> places{at.Moved({0, RiseClearOf(at, obstacles, kGap)}),
                            at.Moved({0, -SinkClearOf(at, obstacles, kGap)}),
                            underFeet.Moved({0, -SinkClearOf(underFeet, obstacles, kGap)})};
  const float inward = feet.x < screen.x / 2 ? 1.f : -1.f;
  for (const float widths : {0.5f, 1.f, 1.5f, 2.f}) places.push_back(at.Moved({inward * widths * at.width, 0}));
  const auto clear = [&](const Rect2& place) {
    return place.x >= 0 && place.y >= 0 && place.Right() <= screen.x && place.Top() <= screen.y &&
           std::ranges::none_of(obstacles, [&](const Rect2& other) { return other.Overlaps(place); });
  };
  const Rect2* nearest = nullptr;
  for (const Rect2& place : places) {
    if (!clear(place)) continue;
    if (!nearest || Math::Distance(place.Min(), at.Min()) < Math::Distance(nearest->Min(), at.Min())) nearest = &place;
  }
  if (nearest) GetNode().SetPosition(GetNode().Position() + Vec3(nearest->Min() - at.Min(), 0));
}

Rect2 InjuryDialog::Shown() const {
  // The mark and its ring, the words as wide as they are, and the bar, all centred in the box.
  const Rect2 box = MyRect()->ScreenBounds();
  const Rect2 icon = Icon->GetNode().Get<GuiRect>()->ScreenBounds().Grown(6 * GuiCanvas::ScreenScale());
  const float words = State->PreferredWidth() * GuiCanvas::ScreenScale();
  const float half = std::min(box.width, std::max(icon.width, words)) / 2;
  return Rect2::Between({box.Center().x - half, box.y}, {box.Center().x + half, icon.Top()});
}

void InjuryDialog::OnUpdate() {
  BaseDialog::OnUpdate();
  UpdateTime();
}
