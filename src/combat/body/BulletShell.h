#pragma once

#include "foundation/SimpleObj.h"

class BaseChar;
class SortingGroup;
class SpriteView;
struct ShellInfo;

// A casing or an empty magazine out of a weapon. It flies in an arc or just drops, lands with a sound, may slide a
// little, and is gone about a second later.
class BulletShell : public SimplePoolObj {
 public:
  static void Describe(Schema<BulletShell>& schema);
  static Ref<BulletShell> CreateShell(Ref<BaseChar> owner, Shared<const ShellInfo> data, Vec3 pos, int sortingOrder);

  void Init(Ref<BaseChar> owner, Shared<const ShellInfo> data, Vec3 pos);
  void Bounce() { StartRoutine(_Bounce()); }
  void Drop() { StartRoutine(_Drop()); }
  void PlaySound();

  void SetSortingLayer(int layer) override;
  void SetSortingOrder(int order) override;
  void Remove() override;

  Ref<SpriteView> Sprite;
  Ref<SortingGroup> SG;
  Ref<BaseChar> Owner;
  Vec2 From, To;
  Shared<const ShellInfo> Data;

 private:
  Routine _Bounce();
  Routine _Drop();
  // `spin` is 1 or -1.
  Routine Land(float spin);
  void Turn(float degreesPerFrame);
};
