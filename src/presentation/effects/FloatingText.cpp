#include "presentation/effects/FloatingText.h"

#include "combat/ObjectManager.h"
#include "engine/render/SortingGroup.h"
#include "engine/text/WorldText.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Geometry.h"
#include "foundation/Util.Random.h"
#include "presentation/FontManager.h"
#include "presentation/Sorting.h"

REGISTER_COMPONENT(TM_TextEffect);
REGISTER_COMPONENT(TextEffect);
REGISTER_COMPONENT(TextDelayEffect);
REGISTER_COMPONENT(TextStampEffect);

const Vec3 Rise{0, 0.2f, 0};

void FloatingText::Describe(Schema<FloatingText>& schema) {
  FIELDS(Label, FallingDownCurve, UpDownCurve, UpCurve, MoveDirCurve);
}

void FloatingText::SetSortingLayer(int layer) {
  const auto group = GetNode().Get<SortingGroup>();
  (group ? group->SortingLayerId : Label->SortingLayerId) = layer;
}

void FloatingText::SetSortingOrder(int order) {
  const auto group = GetNode().Get<SortingGroup>();
  (group ? group->SortingOrder : Label->SortingOrder) = order;
}

Rgba FloatingText::GetColor() const { return Label->Color; }
void FloatingText::SetColor(Rgba c) { Label->Color = c; }

void FloatingText::SetText(const std::string& text, float size, Rgba color) {
  Init();
  IgnoreTimescale = false;
  Label->Text = text;
  Label->FontSize = size;
  SetColor(color);
}

void FloatingText::PlayStyle(Vec3 ownerPos, Vec3 dir, eStyle style) {
  OwnerPos = ownerPos;
  Dir = dir;
  Style = style;
  Play();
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
  StartRoutine(_UpdateUpMove(0.5f, UpCurve));
  co_await _Wait(1.2f);
  co_await _UpdateAlpha(0.5f);
}

Routine FloatingText::_Stamp() {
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
    GetNode().SetPosition(Util::BezierCurve(FallingDownCurve.Evaluate(k), from, {to.x, from.y, 0}, to));
  });
}

Routine FloatingText::_UpdateMoveDir(float playTime) {
  const Vec3 from = GetNode().Position();
  const Vec3 to = from + Dir * Rng::Float(2.5f, 3.5f);
  return Animate(playTime, [this, from, to](float k) {
    GetNode().SetPosition(Math::Blend(from, to, Math::Clamp01(MoveDirCurve.Evaluate(k))));
  });
}

// Slapped down at a slant, from twice its size.
Routine FloatingText::_UpdateStamp(float playTime) {
  SetRot(Rng::Float(-30, 30));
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
  effect->Set(ownerPos, dir, text, effect->TextRatio * textSize, textColor, style);
  effect->SetSorting(SortingLayerUtil::ObjectOver_ID(), GameUtil::CalSortingOrder(ownerPos) + 1);
  return effect;
}

void TM_TextEffect::Set(Vec3 ownerPos, Vec3 dir, const std::string& text, float textSize, Rgba textColor,
                        eStyle style) {
  SetText(text, textSize, textColor);
  PlayStyle(ownerPos, dir, style);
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
  Label->Font = FontManager::CurFont();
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
  Play();
}

void TextDelayEffect::SetPropertyColor(Rgba c) { Label->ColorOverride = c; }

Routine TextDelayEffect::_UpdateEffect() {
  const Vec3 to = GetNode().Position() + Rise;
  co_await _UpdateUpMove(0.5f, Util::Curve);
  GetNode().SetPosition(to);
  co_await _UpdateAlpha(0.5f);
}

void TextStampEffect::SetInfo(const std::string& text, int fontSize, Rgba color, float scaleFrom, float scaleTo) {
  SetText(text, static_cast<float>(fontSize), color);
  ScaleFrom = scaleFrom;
  ScaleTo = scaleTo;
  SetPropertyColor(Rgba::White);
}

void TextStampEffect::SetPropertyColor(Rgba c) { Label->ColorOverride = c; }

Routine TextStampEffect::_UpdateEffect() {
  co_await Snap(ScaleFrom, ScaleTo, 0.1f);
  co_await Seconds{0.5f};
  co_await _UpdateAlpha(0.5f);
}
