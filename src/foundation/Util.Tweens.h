#pragma once

#include "engine/anim/Tween.h"
#include "foundation/Util.Scene.h"

class GuiGraphic;

// Tweens that show their start value at once. A missing target gives an empty tween; `update` means on real time.
namespace Util {

Tween PlayTweenAlpha(Ref<GuiGraphic> graphic, float start, float end, float duration, float delay = 0,
                     bool update = false, Callback<> callback = {});
Tween PlayTweenScale(AnyNode trans, Vec3 start, Vec3 end, float duration, float delay = 0, Ease ease = Ease::OutQuad,
                     Callback<> callback = {});
Tween PlayTweenPosition(AnyNode trans, Vec3 start, Vec3 end, float duration, bool update = false,
                        Ease ease = Ease::OutQuad, Callback<> callback = {});
// Of a widget's anchored position.
Tween PlayUITweenPosition(AnyNode trans, Vec2 start, Vec2 end, float duration, bool update = false,
                          Ease ease = Ease::OutQuad, Callback<> callback = {});

// Of the tweens that templates have set on the node, and with `isChild` below it.
void StopAllTween(AnyNode com, bool isChild);
void KillAllTween(AnyNode com, bool isChild);

}  // namespace Util
