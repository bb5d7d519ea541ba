#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "support/ScratchFolder.h"

// A test of the real engine: headless, on the built content pack and a fresh profile, with an empty scene, seed 1 and a
// fixed start time. Any error that is logged and not expected fails the test.
class EngineTest : public testing::Test {
 protected:
  static constexpr double FrameTime = 1.0 / 60;

  // A fixture that overrides these calls them too.
  void SetUp() override;
  void TearDown() override;

  // Frames are not drawn; Screenshot draws.
  void Step(int frames = 1);
  void Wait(double realSeconds);
  // Steps until the condition holds. False when it still does not after that long.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double realSeconds = 10);

  // Touches, in pixels from the bottom left. Each steps until the game has seen it.
  void Press(Vec2 position, int finger = 0);
  void MoveTo(Vec2 position, int finger = 0);
  void Release(int finger = 0);
  void Tap(Vec2 position, int finger = 0);
  void Drag(Vec2 from, Vec2 to, int frames = 10, int finger = 0);
  // By its shown text or its name, as GuiProbe finds it. Throws when a player could not touch it.
  void TapControl(std::string_view what);
  void TapKey(std::string_view key);

  // Quits as a player would and starts again on the same profile, this much later, with an empty scene.
  void Restart(double secondsAway = 0);
  Engine& GetEngine() { return engine.value(); }

  // With a name, and DUSKWARD_SCREENSHOTS naming a folder, it is also written there.
  Bitmap Screenshot(std::string_view name = {});
  // Expects that an error holding this text has been logged, and forgives those that do.
  void ExpectError(std::string_view text);

  // A fixture's constructor may change these.
  EngineOptions Options{.Headless = true, .Seed = 1, .StartUtcMs = 1'750'000'000'000};

 private:
  void CollectErrors();

  ScratchFolder profile;
  std::optional<Engine> engine;
  std::vector<std::string> errors;
};
