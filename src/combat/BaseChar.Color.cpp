/*
 * Mixes a character's tint from a base colour and timed layers. ColorDic holds one colour per
 * layer with the coroutine that will remove it, and UpdateCharColor multiplies them all onto
 * BaseColor after each change. The skeleton's alpha is kept apart: setting the tint leaves it
 * alone.
 */
#include "combat/BaseChar.h"

#include "engine/anim/SkeletonView.h"
#include "engine/anim/Tween.h"

void BaseChar::SetColor(Rgba c, int layer, float duration) {
  // On an inactive character nothing would take the colour off again.
  if (!GetNode().IsActiveInTree()) return;
  CharColor& entry = ColorDic[layer];
  // The old timer of this layer has to stop first, or it would take the new colour off too early.
  entry.Routine.Stop();
  entry = {c, StartRoutine(ExpireColor(layer, duration))};
  UpdateCharColor();
}

Routine BaseChar::ExpireColor(int layer, float duration) {
  co_await Seconds{duration};
  ColorDic.erase(layer);
  UpdateCharColor();
}

void BaseChar::SetColor(Rgba c) {
  if (Anim) Anim->Color = c.WithAlpha(Anim->Color.a);
}

void BaseChar::SetBaseColor(Rgba c, bool force) {
  if (!force && c.r == BaseColor.r) return;
  BaseColor = c.WithAlpha(BaseColor.a);
  UpdateCharColor();
}

void BaseChar::UpdateCharColor() {
  Rgba shown = BaseColor.WithAlpha(Alpha());
  for (const auto& [layer, color] : ColorDic) shown = shown * color.c;
  SetColor(shown);
}

void BaseChar::ResetCharColor() {
  // A timer left running could later erase a new colour set on the same layer.
  for (const auto& [layer, color] : std::exchange(ColorDic, {})) color.Routine.Stop();
  UpdateCharColor();
}

void BaseChar::Fade(float from, float to, float duration, Callback<> callback) {
  SetAlpha(from);
  Tween::Value(this, from, to, duration, [this](float alpha) { SetAlpha(alpha); }).Then(std::move(callback));
}

void BaseChar::SetFlip(bool flip) {
  if (flip == IsFlip()) return;
  AnimObject::SetFlip(flip);
  UpdateFlipSlot();
}
