// The runs of random play: the start saves, one seed alone, all of them on a few processes, and the same run twice.

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "data/texts/TextData.h"
#include "engine/input/Input.h"
#include "player/USER.h"
#include "player/save/User.h"
#include "player/story/UserTutorial.h"
#include "soak/Soak.h"
#include "support/GuiProbe.h"
#include "support/ScratchFolder.h"
#include "world/WorldMain.h"

// Drives the game through its own start-up into the field and lets the random player loose there.
// PlayOne and Determinism share one path: PlayFrom copies a start save into a scratch folder,
// starts a game on the copy, plays it, and hands back the result and the final save. Play runs no
// seed itself: it starts this same program again as play-one for each seed, so a crash costs one
// seed and not the whole run. The start saves have to be complete before a seed begins.
extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr double kMiddleSeconds = 20 * 60;

// The limit is game time, not wall time: 30 seconds are about 1800 frames of 1/60. The condition
// is tested before each step, so one that already holds costs no frame.
bool StepUntil(Soak::Game& game, const std::function<bool()>& condition, double seconds) {
  for (int frames = static_cast<int>(seconds / Soak::Game::FrameTime); !condition(); --frames) {
    if (frames <= 0) return false;
    game.Step();
  }
  return true;
}

// Press and release each get a frame, so that the game sees the finger down before it sees it
// lifted.
void TapIfThere(Soak::Game& game, std::string_view what) {
  const Vec2 at = GuiProbe::Locate(what);
  Input::PressFinger(Input::MouseFinger, at);
  game.Step();
  Input::ReleaseFinger(Input::MouseFinger);
  game.Step();
}

// As the program starts: from "Load", past the graphics choice and the title, into the field.
void EnterField(Soak::Game& game) {
  Scene::Load("Load");
  game.Step(3);
  // The graphics choice may not come up; without it the title is awaited at once.
  if (Scene::Name() == "Spec") TapIfThere(game, "UIWindowSpec/High");
  if (!StepUntil(
          game, [] { return Scene::Name() == "Intro" && GuiProbe::Shows(STRING::Get("TXT_INTRO_TOUCH")); }, 30)) {
    throw std::runtime_error("the title never showed; the scene is " + Scene::Name());
  }
  USER::Tutorial()->Opening = true;
  TapIfThere(game, "UIWindowIntroMain/Start");
  if (!StepUntil(
          game, [] { return Scene::Name() == "World" && WorldMain::IsValid() && !WorldMain::Inst()->IsLoading; }, 60)) {
    throw std::runtime_error("the field never finished loading; the scene is " + Scene::Name());
  }
}

// Takes only the preferences file, and leaves the source as it was, so that one save can start
// many runs. A missing source file throws.
void CopyProfile(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const char* name : {"preferences.json"})
    fs::copy_file(from / name, to / name, fs::copy_options::overwrite_existing);
}

std::string Describe(const Soak::PlayResult& result) {
  return Format(
      "{0:F0} game s ({6:F0} in the field, {7:F0} of them with no window open), {1} resizes, {2} minimised, {3} "
      "languages, {4} deaths, memory {5:+0.0;-0.0} MB (heap {8:+0.0;-0.0} MB)",
      result.Seconds, result.Counts.Resizes, result.Counts.Minimised, result.Counts.Languages, result.Counts.Deaths,
      static_cast<double>(result.Growth) / (1 << 20), result.Counts.InField, result.Counts.Free,
      static_cast<double>(result.HeapGrowth) / (1 << 20));
}

// One seed's play from a save; the save it leaves, as text.
std::string PlayFrom(const fs::path& save, uint64_t seed, double seconds, Soak::PlayResult& result) {
  // Declared before the game, so destroyed after it: the folder object outlives the engine running
  // on it.
  const ScratchFolder scratch;
  CopyProfile(save, scratch.Path());
  Soak::Game game(scratch.Path(), seed);
  EnterField(game);
  result = Soak::Player(game, seed).Play(seconds);
  return User::Inst()->SaveJson(false, false);
}

}  // namespace

namespace Soak {

std::string_view NameOf(StartSave save) {
  switch (save) {
    case StartSave::Early:
      return "early";
    case StartSave::Middle:
      return "middle";
    case StartSave::Late:
      return "late";
  }
  // Reached only by a value outside the enum, which gets an empty name.
  return {};
}

void MakeStartSaves(const fs::path& folder) {
  {
    // The block ends this game before playOn copies its folder and starts the next one.
    Game game(folder / "early", 1);
    EnterField(game);
  }
  const auto playOn = [&](std::string_view from, std::string_view to, uint64_t seed, double seconds) {
    CopyProfile(folder / from, folder / to);
    Game game(folder / to, seed);
    EnterField(game);
    const PlayResult result = Player(game, seed).Play(seconds);
    // A fault stops the whole making of saves, so that no seed starts from a save left by a broken
    // run.
    if (!result.Faults.empty()) throw std::runtime_error(Format("making the {0} save: {1}", to, result.Faults[0]));
  };
  playOn("early", "middle", 2, kMiddleSeconds);
  // The late save stands in the Cinder Quarry, the road's second half begun: M0024 is the bot's next. The optimised
  // build plays the road there (two minutes, where the sanitizers take half an hour); the seeds played from the save
  // run under the sanitizers, and the campaign part plays the whole road under them twice.
  if (!RunCampaign(1, folder / "late", folder / "campaign.log", "M0024", true)) {
    throw std::runtime_error("making the late save: the campaign's bot failed; see " +
                             (folder / "campaign.log").string());
  }
}

int PlayOne(uint64_t seed, StartSave save, double seconds, const fs::path& saves) {
  // Filled only when no folder was given; it sits at function level so that the saves made here
  // last until the play is over.
  std::optional<ScratchFolder> made;
  fs::path folder = saves;
  if (folder.empty()) {
    made.emplace();
    folder = made->Path();
    MakeStartSaves(folder);
  }
  PlayResult result;
  PlayFrom(folder / NameOf(save), seed, seconds, result);
  // Growth beyond a limit becomes a fault like those the player found, so it is printed and fails
  // the run too. Growth of exactly the limit still passes.
  if (result.Growth > kLargestGrowth) result.Faults.push_back("the memory grew after the warm-up");
  if (result.HeapGrowth > kLargestHeapGrowth) result.Faults.push_back("the heap grew after the warm-up");
  std::printf("play seed %llu from the %s save: %s%s\n", static_cast<unsigned long long>(seed), NameOf(save).data(),
              Describe(result).c_str(), result.Faults.empty() ? "" : ", FAILED");
  for (const std::string& fault : result.Faults) {
    std::printf("  %s\n  repeat with: build/check/duskward_soak play-one --seed %llu --save %s --seconds %.0f\n",
                fault.c_str(), static_cast<unsigned long long>(seed), NameOf(save).data(), seconds);
  }
  std::fflush(stdout);
  return result.Faults.empty() ? 0 : 1;
}

int Play(int seeds, double hours, int processes) {
  const ScratchFolder saves;
  MakeStartSaves(saves.Path());
  // The hours are shared out over the seeds: 10 hours over 20 seeds give 1800 game seconds each.
  const double seconds = hours * 3600 / seeds;
  std::map<pid_t, int> running;
  int failures = 0, next = 0;
  while (next < seeds || !running.empty()) {
    // Fills the free places first: the continue below comes back here until enough players run or
    // no seeds are left. Only then does the loop block in wait, and each player that ends frees
    // one place.
    if (next < seeds && std::ssize(running) < processes) {
      const int seed = next++;
      // argv points into these strings, so they must stay alive and unchanged until the spawn
      // returns. The save goes round by seed: 0 is early, 1 middle, 2 late, 3 early again.
      const std::vector<std::string> words = {"duskward_soak", "play-one",
                                              "--seed",        std::to_string(seed),
                                              "--save",        std::string(NameOf(static_cast<StartSave>(seed % 3))),
                                              "--seconds",     Format("{0:F0}", seconds),
                                              "--saves",       saves.Path().string()};
      std::vector<char*> argv;
      for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
      argv.push_back(nullptr);
      pid_t child = 0;
      // What is buffered here goes out before the child can write to the same output.
      std::fflush(stdout);
      // Starts the running executable itself, whatever folder it was called from; the first word
      // of argv is only its name. An error comes back as the return value.
      if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start a player");
      }
      running[child] = seed;
      continue;
    }
    int status = 0;
    const pid_t child = wait(&status);
    // Skips a result that is no listed player, such as the -1 of an interrupted wait.
    if (!running.contains(child)) continue;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      ++failures;
      // A player that exited with a failure has printed its own faults and repeat line in PlayOne;
      // one killed by a signal could not, so its repeat line is printed here.
      if (!WIFEXITED(status)) {
        const int seed = running[child];
        std::printf(
            "play seed %d crashed\n  repeat with: build/check/duskward_soak play-one --seed %d --save %s --seconds "
            "%.0f\n",
            seed, seed, NameOf(static_cast<StartSave>(seed % 3)).data(), seconds);
      }
    }
    running.erase(child);
  }
  std::printf("play: %d seeds from the early, middle and late saves, %.1f game hours, %d failed\n", seeds, hours,
              failures);
  return failures == 0 ? 0 : 1;
}

int Determinism(uint64_t seed, double seconds, const std::filesystem::path& saveTo) {
  const ScratchFolder saves;
  {
    Game game(saves.Path() / "early", 1);
    EnterField(game);
  }
  PlayResult first, second;
  // Each run plays on its own copy of the early save, so the first cannot change what the second
  // starts from.
  const std::string one = PlayFrom(saves.Path() / "early", seed, seconds, first);
  const std::string two = PlayFrom(saves.Path() / "early", seed, seconds, second);
  // Ends at the first unequal byte, or at the shorter length when one save is the beginning of the
  // other.
  size_t differs = 0;
  while (differs < std::min(one.size(), two.size()) && one[differs] == two[differs]) ++differs;
  const bool same = one == two && first.Faults.empty() && second.Faults.empty();
  std::printf("determinism: seed %llu, %.0f game s twice: %s (%zu bytes)\n", static_cast<unsigned long long>(seed),
              seconds, same ? "the same save, byte for byte" : "DIFFERENT saves", one.size());
  if (one != two) {
    // Shows up to 160 bytes, starting 60 before the difference: one at byte 100 is shown from byte
    // 40, one at byte 20 from the start.
    std::printf("  first difference at byte %zu:\n  %s\n  %s\n", differs,
                one.substr(differs > 60 ? differs - 60 : 0, 160).c_str(),
                two.substr(differs > 60 ? differs - 60 : 0, 160).c_str());
  }
  for (const std::string& fault : first.Faults) std::printf("  %s\n", fault.c_str());
  // The first run's save is written even when the two differ; binary mode keeps its bytes
  // unchanged.
  if (!saveTo.empty()) std::ofstream(saveTo, std::ios::binary) << one;
  return same ? 0 : 1;
}

}  // namespace Soak
