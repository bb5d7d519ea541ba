/*
 * Coroutines for things in the air; both test the node after waiting, since it may be destroyed
 * meanwhile.
 */
#include "monsters/GameUtil.Flight.h"

#include "presentation/sound/SoundManager.h"

namespace GameUtil {

Routine Fly(Ref<SceneNode> node, KeyCurve curve, float duration, float speed, Vec3 from, Vec3 to) {
  for (float t = 0; t <= duration && node; t += Clock::Delta() * speed) {
    // With a duration of 0 the pass at t = 0 takes k = 1, which avoids dividing by zero.
    const float k = duration > 0 ? t / duration : 1;
    node->SetPosition(glm::mix(from, to, Math::Clamp01(curve.Keys.empty() ? k : curve.Evaluate(k))));
    co_await NextFrame{};
  }
}

Routine DroneAfter(Ref<SceneNode> node, float delay) {
  if (delay > 0) co_await Seconds{delay};
  if (node) SoundManager::PlaySound("CARGO_SOUND", node, 1);
}

}  // namespace GameUtil
