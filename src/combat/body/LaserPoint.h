#pragma once

#include "foundation/SimpleObj.h"

class BaseChar;
class SpriteView;

// The coloured glint of a laser sight, hung on the weapon's laser bone.
class LaserPoint : public SimplePoolObj {
 public:
  static void Describe(Schema<LaserPoint>& schema);
  // Empty when the weapon in hand has no place for one.
  static Ref<LaserPoint> Create(Ref<BaseChar> owner);

  void SetColor(Rgba c);

  Ref<SpriteView> Sprite;
};
