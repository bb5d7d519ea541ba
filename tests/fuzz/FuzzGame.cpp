#include "fuzz/FuzzGame.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "player/save/User.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

ScratchFolder* profile = nullptr;
Engine* engine = nullptr;

}  // namespace

namespace FuzzGame {

Engine& Start() {
  if (engine) return *engine;
  profile = new ScratchFolder();
  EngineOptions options{.Headless = true, .Seed = 1, .StartUtcMs = 1'750'000'000'000};
  const char* content = std::getenv("DUSKWARD_CONTENT");
  options.ContentFolder = content && content[0] ? content : Engine::DefaultContentFolder();
  options.ProfileFolder = profile->Path();
  engine = new Engine(options);
  // The engine lives on to the end: the game's own statics are gone before an exit handler could close it.
  std::atexit([] { delete profile; });
  Step(2);
  ExpectNoErrors();
  return *engine;
}

void Step(int frames) {
  for (int i = 0; i < frames; ++i) engine->Step(1.0 / 60, false);
}

bool StepUntil(const std::function<bool()>& condition, int frames) {
  for (; !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void ExpectNoErrors() {
  const std::vector<std::string> errors = Log::TakeErrors();
  if (errors.empty()) return;
  for (const std::string& error : errors) std::fprintf(stderr, "An error was logged: %s\n", error.c_str());
  std::abort();
}

void ClearSetAside() {
  std::vector<fs::path> aside;
  for (const auto& entry : fs::recursive_directory_iterator(profile->Path())) {
    const std::string name = entry.path().filename();
    if (name.find(".damaged-") != name.npos || name.starts_with("unreadable-save-")) aside.push_back(entry.path());
  }
  for (const fs::path& path : aside) fs::remove(path);
}

void LoadPlayer() {
  User::Clear();
  User::Create();
  Step();
  User::Clear();
  ExpectNoErrors();
  ClearSetAside();
}

}  // namespace FuzzGame

// The game runs to the exit, so what it holds then is no leak; libFuzzer still checks each input for one.
extern "C" const char* __lsan_default_options() { return "leak_check_at_exit=0"; }
