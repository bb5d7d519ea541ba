#pragma once

#include "engine/Core.h"

// The ears of the scene, usually on the camera. Pause and volume are the whole game's, and need no listener.
class SoundListener : public Component {
 public:
  // Of the listener enabled last, depth included; the origin when there is none.
  static Vec3 Position();

  static bool IsPaused();
  static void SetPaused(bool paused);
  static float Volume();
  // Held to 0..1.
  static void SetVolume(float volume);

  void WhenEnabled() override;
  void WhenDisabled() override;
};
