#pragma once

#include "engine/scene/LifeRef.h"
#include "foundation/SimpleObj.h"

class BaseChar;
class CapsuleTrigger;
class InjuryDialog;
class SpriteView;
enum class eInjuryType;

// The mark on the ground under a downed member. The leader treats the member by stopping on it.
class InjuryObj : public SimplePoolObj {
 public:
  static void Describe(Schema<InjuryObj>& schema);
  static Ref<InjuryObj> Create(Ref<BaseChar> owner);

  void Set(Ref<BaseChar> owner);
  eInjuryType InjuryType() const;
  // The seconds that treatment takes.
  float ReviveTime() const;
  void UpdatePos();
  void UpdateColor();
  // The treatment is done.
  void OnRevive();
  void Remove() override;
  void EachFrame() override { UpdatePos(); }

  Ref<CapsuleTrigger> Col;
  Ref<SpriteView> Sprite;
  LifeRef<BaseChar> Owner;
  Ref<InjuryDialog> MyDialog;
};
