#include "support/EngineTest.h"

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "support/GuiProbe.h"

void EngineTest::SetUp() {
  Log::TakeErrors();
  Log::TakeWarnings();
  if (Options.ContentFolder.empty()) Options.ContentFolder = Engine::DefaultContentFolder();
  if (Options.ProfileFolder.empty()) Options.ProfileFolder = profile.Path();
  engine.emplace(Options);
  // Each drawn frame checks the drawables' kept records against ones made afresh, and logs an error for a stale one.
  Renderer::SetCheckingRecords(true);
}

void EngineTest::TearDown() {
  engine.reset();
  CollectErrors();
  for (const std::string& error : errors) ADD_FAILURE() << "An error was logged: " << error;
}

// Taking pictures, every frame is drawn as in the game, so that what is drawn into textures a frame at a time (the
// portraits, the minimap) is in them; otherwise frames are only drawn for a screenshot.
void EngineTest::Step(int frames) {
  static const bool drawing = std::getenv("DUSKWARD_SCREENSHOTS") != nullptr;
  for (int i = 0; i < frames; ++i) GetEngine().Step(FrameTime, drawing);
}

void EngineTest::Wait(double realSeconds) { Step(Math::RoundToInt(realSeconds / FrameTime)); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, double realSeconds) {
  for (int left = Math::RoundToInt(realSeconds / FrameTime); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void EngineTest::Press(Vec2 position, int finger) {
  Input::PressFinger(finger, position);
  Step();
}

void EngineTest::MoveTo(Vec2 position, int finger) {
  Input::MoveFinger(finger, position);
  Step();
}

void EngineTest::Release(int finger) {
  Input::ReleaseFinger(finger);
  Step();
}

void EngineTest::Tap(Vec2 position, int finger) {
  Press(position, finger);
  Release(finger);
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames, int finger) {
  Press(from, finger);
  for (int i = 1; i <= frames; ++i) MoveTo(Math::Blend(from, to, static_cast<float>(i) / frames), finger);
  Release(finger);
}

void EngineTest::TapControl(std::string_view what) { Tap(GuiProbe::Locate(what)); }

void EngineTest::TapKey(std::string_view key) {
  ASSERT_TRUE(Input::IsKeyName(key)) << key;
  Input::PressKey(key);
  Input::ReleaseKey(key);
  Step(2);
}

void EngineTest::Restart(double secondsAway) {
  Options.StartUtcMs = Clock::UtcMs() + Math::ToInt64(secondsAway * 1000);
  engine.emplace(Options);
  Renderer::SetCheckingRecords(true);
}

Bitmap EngineTest::Screenshot(std::string_view name) {
  const Bitmap picture = Renderer::Screenshot();
  if (const char* folder = std::getenv("DUSKWARD_SCREENSHOTS"); folder && !name.empty()) {
    EXPECT_TRUE(picture.SavePng(Format("{0}/{1}.png", folder, name))) << "cannot write to " << folder;
  }
  return picture;
}

void EngineTest::CollectErrors() {
  for (std::string& error : Log::TakeErrors()) errors.push_back(std::move(error));
}

void EngineTest::ExpectError(std::string_view text) {
  CollectErrors();
  const size_t matches =
      std::erase_if(errors, [text](const std::string& error) { return Strings::Contains(error, text); });
  EXPECT_GT(matches, 0u) << "No error was logged that holds: " << text;
}
