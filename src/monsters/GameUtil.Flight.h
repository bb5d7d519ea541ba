#pragma once

#include "engine/core/KeyCurve.h"
#include "engine/scene/SceneNode.h"

// What crosses the sky on its own: planes and the crates they let fall.
namespace GameUtil {

// Moves `node` from `from` to `to` in `duration` seconds of game time run `speed` times as fast. `curve` gives the
// share of the way covered over the flight; an empty one is a straight line. A flight of no time stands at `to`.
Routine Fly(Ref<SceneNode> node, KeyCurve curve, float duration, float speed, Vec3 from, Vec3 to);
// The engines' drone from `node`, once `delay` seconds of game time have gone.
Routine DroneAfter(Ref<SceneNode> node, float delay);

}  // namespace GameUtil
