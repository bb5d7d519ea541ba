/*
 * Implements a one-sprite world object, whose setters and measurements all go through the view
 * that Sprite looks up.
 */
#include "presentation/sprites/SpriteObject.h"

#include "data/common/SpriteInfo.h"
#include "foundation/Util.Scene.h"

REGISTER_COMPONENT(SpriteObject);

Ref<SpriteView> SpriteObject::Sprite() { return Util::GetComponent(this, _sprite); }

void SpriteObject::OnAwake() {
  BaseObject::OnAwake();
  CheckError();
}

void SpriteObject::SetSprite(const std::string& spriteName) { SPRITE_INFO::SetSprite(Sprite(), spriteName); }

Vec2 SpriteObject::DrawnSize() {
  if (!Sprite()) return {};
  // A Size that has been set wins; a zero one falls back to the picture's untrimmed bounds.
  return _sprite->Size != Vec2() || !_sprite->Sprite() ? _sprite->Size : _sprite->Sprite()->UntrimmedBounds.Size();
}

Routine SpriteObject::Fade(float fadeTime, float from, float to) {
  // A fadeTime of 0 runs no step, so nothing is divided by it and the alpha stays unchanged.
  for (float elapsed = 0; elapsed < fadeTime;) {
    SetAlpha(Math::Blend(from, to, elapsed / fadeTime));
    elapsed += Clock::Delta();
    co_await NextFrame{};
  }
}
