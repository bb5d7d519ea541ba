#pragma once

#include "engine/audio/Mixer.h"
#include "support/EngineTest.h"

// A test that listens to the game's mix on the loopback device.
class HearingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Mixer::OpenLoopback();
  }
  // The mean power of the mix over that time.
  float Hear(float seconds) {
    Step(2);
    Mixer::TakeMix();
    Wait(seconds);
    const std::vector<Vec2> mix = Mixer::TakeMix();
    float energy = 0;
    for (const Vec2& frame : mix) energy += Math::LengthSq(frame);
    return energy / static_cast<float>(mix.size());
  }

  static constexpr float Silence = 1e-8f;
};
