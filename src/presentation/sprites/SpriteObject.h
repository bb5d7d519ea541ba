#pragma once

#include "engine/render/SpriteView.h"
#include "foundation/BaseObject.h"

// A pooled world object that is one sprite from the sprite table.
class SpriteObject : public BaseObject {
 public:
  Ref<SpriteView> Sprite();

  void OnAwake() override;
  void SetSortingLayer(int layer) override { Sprite()->SortingLayerId = layer; }
  void SetSortingOrder(int order) override { Sprite()->SortingOrder = order; }
  void SetFlip(bool flip) override { Sprite()->FlipX = flip; }
  virtual void CheckError() {}
  virtual void SetSprite(const std::string& spriteName);
  virtual void SetAlpha(float a) { Sprite()->Color.a = a; }
  virtual void SetColor(Rgba c) { Sprite()->Color = c; }

  float GetWidth() { return DrawnSize().x; }
  float GetHeight() { return DrawnSize().y; }
  void SetSize(float width, float height) { Sprite()->Size = {width, height}; }
  // It ends one frame short of `to`.
  Routine Fade(float fadeTime, float from, float to);

 private:
  Vec2 DrawnSize();

  Ref<SpriteView> _sprite;
};
