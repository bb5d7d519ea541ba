#pragma once

#include "foundation/SimpleObj.h"

class BgItemObject;

// The area round a field item in which a passing character sets off its "action" clip.
class BgActionCollider : public SimplePoolObj {
 public:
  static void Describe(Schema<BgActionCollider>& schema);
  static Ref<BgActionCollider> Create(Ref<BgItemObject> obj);

  void Remove() override;
  // The characters' feet.
  static constexpr std::array<std::string_view, 2> ContactTags = {"char", "main"};
  void WhenTouched(Ref<TriggerShape> other) override;

  Ref<BgItemObject> Obj;
};
