#pragma once

#include "engine/Core.h"

struct EngineOptions {
  std::string Title;
  std::string ContentFolder;
  std::string ProfileFolder;
  Vec2i Size{1280, 720};
  bool Fullscreen = false;
  bool Headless = false;  // no window and no sound device
  bool Offline = false;
  bool QuitsOnSignals = false;        // SIGINT and SIGTERM then end Run instead of the process
  std::optional<uint64_t> Seed;       // by default, a new one each run
  std::optional<int64_t> StartUtcMs;  // by default, now
};

// One run of the game, from opening the profile to releasing it. There is one at a time, and when it is gone the
// process is ready for another.
class Engine {
 public:
  // Throws std::runtime_error, with a line for the player, when it cannot start.
  explicit Engine(const EngineOptions& options);
  // Runs the quit hooks, then destroys everything.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // One frame that took this long. A frame that is not drawn needs no graphics card, and leaves the target textures
  // of cameras as they were.
  void Step(double seconds, bool draw);
  // Plays until told to quit, or for that many frames. With a window it keeps to the target rate; without, it runs as
  // fast as it can, undrawn, and each frame counts as one at the target rate.
  void Run(std::optional<int> frames = {});
  // What minimising and restoring the window do.
  void SetPaused(bool paused);

  // Ends Run after this frame. Closing the window does the same.
  static void Quit();
  static bool IsQuitting();
  // Ends Run after this frame, which then throws std::runtime_error with `reason`: a line for the player on why the
  // game cannot go on, as when it cannot start.
  static void Stop(std::string reason);
  // The content pack that the build puts beside the programs, or else that of an installed game.
  static std::string DefaultContentFolder();

 private:
  void ShutDown();

  bool isPaused = false;
};
