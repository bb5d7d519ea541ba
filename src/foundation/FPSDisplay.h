#pragma once

#include "foundation/DontDestroy.h"

// A developer's read-out of the frame time, hidden until it is enabled.
class FPSDisplay : public DontDestroy<FPSDisplay> {
 public:
  static bool isEnabled() { return Inst()->Label()->IsComponentEnabled(); }
  static void SetEnabled(bool enabled) { Inst()->Label()->SetComponentEnabled(enabled); }
  void EachFrame() override;

 private:
  Ref<Component> Label() const;
  void OnAwake() override { Label()->SetComponentEnabled(false); }

  float deltaTime = 0;
};
