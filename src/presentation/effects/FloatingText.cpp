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
  if (Style == eStyle::Up) {
    StartRoutine(_UpdateUpMove(0.5f, UpCurve));
    co_await _Wait(1.2f);
    co_await _UpdateAlpha(0.5f);
  } else if (Style == eStyle::Stamp) {
    SetRot(Rng::Float(-30, 30));
    co_await Snap(2, 1, 0.1f);
    co_await _Wait(1);
    co_await _UpdateAlpha(0.2f);
  } else {
    const float lifetime = Rng::Float(RandTime.x, RandTime.y);
    StartRoutine(_UpdateMove(lifetime));
    co_await _Wait(lifetime / 2);
    co_await _UpdateAlpha(lifetime / 2);
  }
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

// The motion of the short styles.
Routine FloatingText::_UpdateMove(float playTime) {
  const Vec3 from = GetNode().Position();
  const auto along = [&](std::function<Vec3(float)> path) {
    return Animate(playTime, [this, path](float k) { GetNode().SetPosition(path(k)); });
  };
  switch (Style) {
    case eStyle::UpDown:
      return along([this, from](float k) { return from + Vec3(0, UpDownCurve.Evaluate(k), 0); });
    case eStyle::FallingDown: {
      const Vec3 to = OwnerPos + Vec3(Util::RandParams(-FallReach, FallReach), 0, 0);
      return along([this, from, to](float k) {
        return Util::BezierCurve(FallingDownCurve.Evaluate(k), from, {to.x, from.y, 0}, to);
      });
    }
    case eStyle::MoveDir: {
      const Vec3 to = from + Dir * Rng::Float(2.5f, 3.5f);
      return along([this, from, to](float k) { return Math::Blend(from, to, MoveDirCurve.Evaluate(k)); });
    }
    default:
      return {};
  }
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
  Play();
}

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
}

Routine TextStampEffect::_UpdateEffect() {
  co_await Snap(ScaleFrom, ScaleTo, 0.1f);
  co_await Seconds{0.5f};
  co_await _UpdateAlpha(0.5f);
}
