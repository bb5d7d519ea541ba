/*
 * Plays short texts in the world that move and fade according to a style. Each Create takes an
 * effect from the pool, sets its text, starts its routine and then sorts it. PlayStyle stores
 * direction and style before KeepOffHud, which reads both and may change direction and position,
 * and starts the routine last, because the motions take the node's position as their start. Motion
 * and fade work on the same node and label, often side by side; when _UpdateEffect ends, the
 * effect is removed.
 */
#include "presentation/effects/FloatingText.h"

#include "combat/ObjectManager.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/text/WorldText.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Geometry.h"
#include "foundation/Util.Random.h"
#include "foundation/Util.Screen.h"
#include "presentation/FontManager.h"
#include "presentation/Sorting.h"
#include "ui/HudCover.h"

REGISTER_COMPONENT(TM_TextEffect);
REGISTER_COMPONENT(TextEffect);
REGISTER_COMPONENT(TextDelayEffect);
REGISTER_COMPONENT(TextStampEffect);

const Vec3 Rise{0, 0.2f, 0};
constexpr float kStampSlant = 30;         // degrees either way
constexpr float kFarthestMoveDir = 3.5f;  // the most of a MoveDir text's reach, which is drawn at random

void FloatingText::Describe(Schema<FloatingText>& schema) {
  FIELDS(Label, FallingDownCurve, UpDownCurve, UpCurve, MoveDirCurve);
}

void FloatingText::SetSortingLayer(int layer) {
  // A group sorts its node as a whole, so it takes the value when there is one, and the label only
  // otherwise.
  const auto group = GetNode().Get<SortingGroup>();
  (group ? group->SortingLayerId : Label->SortingLayerId) = layer;
}

void FloatingText::SetSortingOrder(int order) {
  const auto group = GetNode().Get<SortingGroup>();
  (group ? group->SortingOrder : Label->SortingOrder) = order;
}

Rgba FloatingText::GetColor() const { return Label->Color; }
void FloatingText::SetColor(Rgba c) { Label->Color = c; }

// Wipes what the last use of a pooled text left: Init zeroes the times, and the colour brings back
// the alpha that the fade took to 0. IgnoreTimescale is reset too, so it has to be set after this
// call.
void FloatingText::SetText(const std::string& text, float size, Rgba color) {
  Init();
  IgnoreTimescale = false;
  Label->Text = text;
  Label->FontSize = size;
  SetColor(color);
}

void FloatingText::PlayStyle(Vec3 ownerPos, Vec3 dir, eStyle style, bool offHud) {
  OwnerPos = ownerPos;
  Dir = dir;
  Style = style;
  if (offHud) KeepOffHud();
  Play();
}

// Looks for a way on which the text, from start to end, stays clear of the HUD. It tries each
// direction from the present spot, then again from spots ever nearer the middle of the screen, and
// takes the first that fits. If none does, position and direction stay as they were.
void FloatingText::KeepOffHud() {
  const Ref<Camera> camera = Camera::Main();
  const std::optional<Rect2> local = Label ? Label->LocalBounds() : std::nullopt;
  if (!camera || !local) return;
  const auto onScreen = [&](Vec3 point) { return Vec2(Util::WorldToScreenPoint(camera, point)); };
  const Vec2 a = onScreen(Label->GetNode().PointToWorld(Vec3(local->Min(), 0)));
  const Vec2 b = onScreen(Label->GetNode().PointToWorld(Vec3(local->Max(), 0)));
  Rect2 box = Rect2::Between(glm::min(a, b), glm::max(a, b));
  if (Style == eStyle::Stamp) {
    // It is read once slapped down, at its own size and at a slant of as much as kStampSlant either way.
    const float slant = glm::radians(kStampSlant);
    // The upright box around a slanted one: 100 x 20 at 30 degrees needs 86.6 + 10 by 50 + 17.3,
    // about 97 x 67.
    const Vec2 size(box.width * std::cos(slant) + box.height * std::sin(slant),
                    box.width * std::sin(slant) + box.height * std::cos(slant));
    box = Rect2::Around(box.Center(), size);
  }
  const Vec3 from = GetNode().Position();
  const Vec2 start = onScreen(from);
  // Where it goes on the screen, going that way, as far as it may go.
  const auto flight = [&](Vec3 way) {
    switch (Style) {
      case eStyle::MoveDir:
        // The real reach is drawn only later, so the farthest is tested, which covers the shorter
        // ones.
        return onScreen(from + way * kFarthestMoveDir * Math::Clamp01(MoveDirCurve.Evaluate(1))) - start;
      case eStyle::Up:
        return onScreen(from + Rise) - start;
      default:
        return Vec2(0);
    }
  };
  std::vector<Vec3> ways{Dir};
  // Only MoveDir reads Dir, so only it has other ways to try: (1, 2) is followed by (-1, 2), (1,
  // -2) and (-1, -2).
  if (Style == eStyle::MoveDir) ways.insert(ways.end(), {Vec3(-Dir.x, Dir.y, Dir.z), Vec3(Dir.x, -Dir.y, Dir.z), -Dir});
  // In units of the 1280 x 720 canvas: as far as two round buttons' width, a little at a time.
  constexpr float kStep = 12;
  constexpr int kSteps = 12;
  const Vec2 middle = Screen::Size() / 2.f;
  // A text right in the middle has no inward direction, and a zero vector can't be normalized. The
  // farthest shift is 12 * 12 = 144 canvas units, scaled to the screen.
  const Vec2 inward = middle == start ? Vec2(0) : Math::Normalize(middle - start) * kStep * GuiCanvas::ScreenScale();
  for (int step = 0; step <= kSteps; ++step) {
    const Vec2 shift = inward * static_cast<float>(step);
    for (const Vec3& way : ways) {
      const Vec2 to = flight(way);
      const Rect2 at{box.x + shift.x, box.y + shift.y, box.width, box.height};
      const Rect2 end{at.x + to.x, at.y + to.y, at.width, at.height};
      // The rectangle spans the start box, the end box and what lies between them.
      if (HudCover::Covers(Rect2::Between(glm::min(at.Min(), end.Min()), glm::max(at.Max(), end.Max())))) continue;
      Dir = way;
      if (step > 0) {
        const Vec3 moved = camera->ScreenToWorld(Vec3(start + shift, 0));
        // Only x and y come from the screen; the depth stays as it was.
        GetNode().SetPosition({moved.x, moved.y, from.z});
      }
      return;
    }
  }
}

Routine FloatingText::_UpdateEffect() {
  switch (Style) {
    case eStyle::FallingDown:
      return _FallingDown();
    case eStyle::UpDown:
      return _UpDown();
    case eStyle::Up:
      return _Up();
    case eStyle::Stamp:
      return _Stamp();
    case eStyle::MoveDir:
      return _MoveDir();
    default:
      return _None();
  }
}

// The motion runs beside the wait and the fade, not before them. With a lifetime of 0.8 the text
// moves for 0.8 seconds, and is full for the first 0.4 and fading for the rest. A null motion
// leaves it in place.
Routine FloatingText::ShortLife(Routine (FloatingText::*motion)(float)) {
  const float lifetime = Rng::Float(RandTime.x, RandTime.y);
  if (motion) StartRoutine((this->*motion)(lifetime));
  co_await _Wait(lifetime / 2);
  co_await _UpdateAlpha(lifetime / 2);
}

Routine FloatingText::_None() { return ShortLife(nullptr); }
Routine FloatingText::_UpDown() { return ShortLife(&FloatingText::_UpdateUpDownMove); }
Routine FloatingText::_FallingDown() { return ShortLife(&FloatingText::_UpdateFallingDownMove); }
Routine FloatingText::_MoveDir() { return ShortLife(&FloatingText::_UpdateMoveDir); }

Routine FloatingText::_Up() {
  // Not awaited, so the rise takes place within the wait: 1.2 + 0.5 = 1.7 seconds in all.
  StartRoutine(_UpdateUpMove(0.5f, UpCurve));
  co_await _Wait(1.2f);
  co_await _UpdateAlpha(0.5f);
}

Routine FloatingText::_Stamp() {
  // Awaited, unlike the rise of _Up, so the wait starts once the text is at its own size.
  co_await _UpdateStamp(0.1f);
  co_await _Wait(1);
  co_await _UpdateAlpha(0.2f);
}

Routine FloatingText::_Wait(float waitTime) {
  if (IgnoreTimescale) {
    co_await RealSeconds{waitTime};
  } else {
    co_await Seconds{waitTime};
  }
}

Routine FloatingText::_UpdateAlpha(float playTime) {
  return FadeAway(playTime, [this](float alpha) { Label->Color.a = alpha; });
}

Routine FloatingText::_UpdateUpMove(float playTime, KeyCurve curve) {
  // The start and the curve are captured by value, as the routine runs on after this call has
  // returned.
  return Animate(playTime, [this, curve, from = GetNode().Position()](float k) {
    GetNode().SetPosition(Math::Blend(from, from + Rise, curve.Evaluate(k)));
  });
}

Routine FloatingText::_UpdateUpDownMove(float playTime) {
  return Animate(playTime, [this, from = GetNode().Position()](float k) {
    GetNode().SetPosition(from + Vec3(0, UpDownCurve.Evaluate(k), 0));
  });
}

// It lands beside its owner, on one side or the other, along a curve that first runs level.
Routine FloatingText::_UpdateFallingDownMove(float playTime) {
  const Vec3 from = GetNode().Position();
  const Vec3 to = OwnerPos + Vec3(Util::RandParams(-FallReach, FallReach), 0, 0);
  return Animate(playTime, [this, from, to](float k) {
    // The middle control point has the x of the landing spot and the height of the start, which
    // makes the text move out first and drop later.
    GetNode().SetPosition(Util::BezierCurve(FallingDownCurve.Evaluate(k), from, {to.x, from.y, 0}, to));
  });
}

Routine FloatingText::_UpdateMoveDir(float playTime) {
  const Vec3 from = GetNode().Position();
  // The reach stays within the one KeepOffHud tested, and so does the clamped curve below. Raising
  // one means raising the other.
  const Vec3 to = from + Dir * Rng::Float(2.5f, kFarthestMoveDir);
  return Animate(playTime, [this, from, to](float k) {
    GetNode().SetPosition(Math::Blend(from, to, Math::Clamp01(MoveDirCurve.Evaluate(k))));
  });
}

// Slapped down at a slant, from twice its size.
Routine FloatingText::_UpdateStamp(float playTime) {
  SetRot(Rng::Float(-kStampSlant, kStampSlant));
  return Snap(2, 1, playTime);
}

void TM_TextEffect::Describe(Schema<TM_TextEffect>& schema) {
  schema.Inherit<FloatingText>();
  FIELDS(TextRatio);
}

Ref<TM_TextEffect> TM_TextEffect::Create(Vec3 pos, Vec3 ownerPos, const std::string& text, float textSize,
                                         Rgba textColor, eStyle style) {
  return Create(pos, ownerPos, {}, text, textSize, textColor, style);
}

Ref<TM_TextEffect> TM_TextEffect::Create(Vec3 pos, Vec3 ownerPos, Vec3 dir, const std::string& text, float textSize,
                                         Rgba textColor, eStyle style) {
  const auto effect = ObjectPool::Spawn<TM_TextEffect>(pos, ObjectManager::Node(), true);
  if (!effect) return {};
  // TextRatio belongs to the spawned effect, so the size can be worked out only now.
  effect->Set(ownerPos, dir, text, effect->TextRatio * textSize, textColor, style);
  // One above the order that the owner's position gives: at (1, 2) that is 2 - 200 = -198, and the
  // text gets -197.
  effect->SetSorting(SortingLayerUtil::ObjectOver_ID(), GameUtil::CalSortingOrder(ownerPos) + 1);
  return effect;
}

void TM_TextEffect::Set(Vec3 ownerPos, Vec3 dir, const std::string& text, float textSize, Rgba textColor,
                        eStyle style) {
  SetText(text, textSize, textColor);
  PlayStyle(ownerPos, dir, style, true);
}

TextEffect::TextEffect() {
  RandTime = {0.5f, 0.8f};
  FallReach = 0.3f;
}

Ref<TextEffect> TextEffect::Create(Vec3 pos, Vec3 ownerPos, const std::string& text, int textSize, Rgba textColor,
                                   eStyle style) {
  const auto effect = ObjectPool::Spawn<TextEffect>(pos, ObjectManager::Node(), true);
  if (!effect) return {};
  effect->Set(ownerPos, text, textSize, textColor, style);
  effect->SetSorting(SortingLayerUtil::OBJECT_ID(), GameUtil::CalSortingOrder(ownerPos) + 1);
  return effect;
}

void TextEffect::Set(Vec3 ownerPos, const std::string& text, int textSize, Rgba textColor, eStyle style) {
  SetText(text, static_cast<float>(textSize), textColor);
  // Set at each use, since a pooled text may date from before a change of language.
  Label->Font = FontManager::CurFont();
  // No direction is given and the HUD is not avoided, so the text starts exactly where it was
  // created.
  PlayStyle(ownerPos, {}, style);
}

Ref<TextDelayEffect> TextDelayEffect::Create(Ref<SceneNode> parent, Vec3 pos, const std::string& text, int fontSize,
                                             Rgba color, int sortingOrder) {
  const auto effect = ObjectPool::Spawn<TextDelayEffect>(pos, parent, true);
  if (!effect) return {};
  effect->SetInfo(text, fontSize, color);
  effect->SetSorting(SortingLayerUtil::OBJECT_ID(), sortingOrder);
  return effect;
}

void TextDelayEffect::SetInfo(const std::string& text, int fontSize, Rgba color) {
  SetText(text, static_cast<float>(fontSize), color);
  SetPropertyColor(Rgba::White);
  // Started directly, without PlayStyle: this class's own _UpdateEffect takes no notice of Style.
  Play();
}

void TextDelayEffect::SetPropertyColor(Rgba c) { Label->ColorOverride = c; }

Routine TextDelayEffect::_UpdateEffect() {
  // Worked out before the rise moves the node. Animate stops just short of 1, so the end position
  // is set by hand afterwards.
  const Vec3 to = GetNode().Position() + Rise;
  co_await _UpdateUpMove(0.5f, Util::Curve);
  GetNode().SetPosition(to);
  co_await _UpdateAlpha(0.5f);
}

// Unlike TextDelayEffect's SetInfo it doesn't start the effect; Play has to follow, once both
// scales are set.
void TextStampEffect::SetInfo(const std::string& text, int fontSize, Rgba color, float scaleFrom, float scaleTo) {
  SetText(text, static_cast<float>(fontSize), color);
  ScaleFrom = scaleFrom;
  ScaleTo = scaleTo;
  SetPropertyColor(Rgba::White);
}

void TextStampEffect::SetPropertyColor(Rgba c) { Label->ColorOverride = c; }

Routine TextStampEffect::_UpdateEffect() {
  co_await Snap(ScaleFrom, ScaleTo, 0.1f);
  // This pause follows game time whatever IgnoreTimescale says. In all it takes 0.1 + 0.5 + 0.5 =
  // 1.1 seconds.
  co_await Seconds{0.5f};
  co_await _UpdateAlpha(0.5f);
}
