#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <numeric>

#include "BenchEngine.h"
#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/texts/TextData.h"
#include "engine/input/Input.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "monsters/EnemyChar.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "player/UserOption.h"
#include "player/map/UserWorld.h"
#include "player/squad/UserChar.h"
#include "player/story/UserTutorial.h"
#include "support/GuiProbe.h"
#include "support/Skirmish.h"
#include "ui/UIWindowControl.h"
#include "world/WorldMain.h"

namespace {

constexpr int kMonsters = 100;
constexpr int kCrowd = 1000;                  // for the scaling of the step
constexpr const char* kZone = "Zone_X12Y15";  // the Hollows, a field with its own night spawns

// The player's save: past the tutorial, four in the squad, in the Hollows an hour before dawn.
void PrepareSave() {
  USER::Option()->ChooseSpec = true;
  using enum eTutorialType;
  for (const eTutorialType step : {Found_Basecamp, Interaction_EmergencyKit, Interaction_Map}) {
    USER::Tutorial()->Check(step);
  }
  int slot = 0;
  for (const char* id : {"10001", "10002", "10003", "10004"}) USER::Data()->UnlockChar(id, 0)->TeamSlot = ++slot;
  USER::Data()->World->LastZoneID = kZone;
  USER::Data()->World->LastPos = {};
  USER::Data()->GameTime->Type = eDayType::Night;
  USER::Data()->GameTime->RemainTime = UserGameTime::TIME_N - 60;
  USER::Tutorial()->Opening = true;
  USER::SAVE();
}

// Rings of monsters round the squad, with hit points enough never to fall; the zone's own come too. (Being invincible
// would make them blink, and a blinking body is not drawn half the time.) Some still leave the fight by their own rules
// (a rusher's charge ends in its death), and `Refill` puts a new one in each place that has emptied.
class SiegeRing {
 public:
  void Besiege(int monsters) {
    places.clear();
    const int rings = std::max(monsters / 20, 1);
    for (int i = 0; i < monsters; ++i) {
      const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(monsters);
      const float radius = (i % 2 == 0 ? 7.0f : 12.0f) + static_cast<float>(i % rings) * 0.6f;
      places.push_back({CharManager::LeaderPos() + Vec3(Math::TurnZ(angle) * Vec3(radius, 0, 0)), i % 2 == 0});
    }
    Refill();
    for (const Ref<TeamChar>& member : CharManager::Inst()->Teams) member->MaxHP = member->HP = 1'000'000;
  }

  // Between the timed steps, and so without a block of its own for each character, which the timed step would find
  // freed in the allocator's lists.
  void Refill() {
    fighting.clear();
    for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) fighting.push_back(c.Get());
    std::ranges::sort(fighting);
    for (Place& place : places) {
      if (place.Monster && place.Monster->IsLive() && std::ranges::binary_search(fighting, place.Monster.Get())) {
        continue;
      }
      place.Monster = Skirmish::Spawn(place.IsShambler ? "Shambler" : "Raider", place.Position);
      place.Monster->MaxHP = place.Monster->HP = 1'000'000;
    }
  }

 private:
  struct Place {
    Vec2 Position;
    bool IsShambler;
    Ref<EnemyChar> Monster;
  };
  std::vector<Place> places;
  std::vector<const BaseChar*> fighting;
};

int LiveMonsters() {
  return static_cast<int>(std::ranges::count_if(
      CharManager::Inst()->CharList, [](const auto& c) { return c && c.template As<EnemyChar>() && c->IsLive(); }));
}

double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

double Milliseconds(std::chrono::steady_clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

// This thread's processor time, in milliseconds: the step runs on it alone, and other work on the machine disturbs it
// far less than the clock on the wall.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The processor time of every thread of the process, in milliseconds: a drawn frame is shared out over the software
// renderer's threads, and their sum is disturbed by other work on the machine far less than the clock on the wall.
double ProcessMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// DUSKWARD_SIEGE_FINGERPRINT prints a hash of every character's hit points and place after each crowd's stretch: a
// change that is meant to play the same fight must leave it as it was.
void PrintFingerprint(const char* crowd) {
  if (!std::getenv("DUSKWARD_SIEGE_FINGERPRINT")) return;
  uint64_t hash = 14695981039346656037u;
  const auto mix = [&hash](uint32_t value) { hash = (hash ^ value) * 1099511628211u; };
  for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
    if (!c) continue;
    const Vec3 at = c->GetNode().Position();
    mix(static_cast<uint32_t>(c->HP));
    for (const float coordinate : {at.x, at.y}) mix(std::bit_cast<uint32_t>(coordinate));
  }
  std::printf("siege_fingerprint_%s %016llx\n", crowd, static_cast<unsigned long long>(hash));
}

// Steps without drawing, the fallen replaced between them, untimed. Returns the mean processor time of a step, and
// adds the time of each on the wall to `times`.
double MeanStep(BenchEngine& engine, SiegeRing& siege, int steps, std::vector<double>* times = nullptr) {
  double sum = 0;
  for (int frame = 0; frame < steps; ++frame) {
    siege.Refill();
    const auto start = std::chrono::steady_clock::now();
    const double processor = ThreadMilliseconds();
    engine.Step();
    sum += ThreadMilliseconds() - processor;
    if (times) times->push_back(Milliseconds(std::chrono::steady_clock::now() - start));
  }
  return sum / steps;
}

// A hundred's fight: the steps without drawing and the frames drawn, and what they leave in memory.
void MeasureTheFight(benchmark::State& state, BenchEngine& engine, SiegeRing& siege) {
  // The first drawn frame decodes and uploads the sheets of the zone, as the game's does while the zone fades in: it
  // is timed apart from the rest.
  const auto firstStart = std::chrono::steady_clock::now();
  engine.Step(true);
  Gpu::Finish();
  const double firstFrame = Milliseconds(std::chrono::steady_clock::now() - firstStart);

  std::vector<double> steps;
  std::vector<double> frames;
  std::vector<int> drawCalls;
  double frameProcessor = 0;
  for (auto _ : state) {
    MeanStep(engine, siege, 600, &steps);
    for (int frame = 0; frame < 120; ++frame) {
      siege.Refill();
      const auto start = std::chrono::steady_clock::now();
      const double processor = ProcessMilliseconds();
      engine.Step(true);
      Gpu::Finish();
      frameProcessor += ProcessMilliseconds() - processor;
      frames.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
      drawCalls.push_back(Renderer::DrawCalls());
    }
  }
  // DUSKWARD_SIEGE_PICTURE names a PNG of the last drawn frame, to see what was measured.
  if (const char* picture = std::getenv("DUSKWARD_SIEGE_PICTURE");
      picture && !Renderer::Screenshot().SavePng(picture)) {
    Log::Warning("could not write {0}", picture);
  }
  const int live = LiveMonsters();
  std::ranges::sort(steps);
  const double mean = std::accumulate(steps.begin(), steps.end(), 0.0) / static_cast<double>(steps.size());
  const double p99 = steps[std::min(steps.size() - 1, steps.size() * 99 / 100)];
  const double frame = std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
  std::printf("siege_step_mean %.3f ms\n", mean);
  std::printf("siege_step_p99 %.3f ms\n", p99);
  // The calls of an average drawn frame, and of the busiest one (muzzle flashes and hits come and go).
  std::printf("siege_draw_calls %.0f count\n",
              std::accumulate(drawCalls.begin(), drawCalls.end(), 0.0) / static_cast<double>(drawCalls.size()));
  std::printf("siege_draw_calls_max %d count\n", std::ranges::max(drawCalls));
  std::printf("siege_frame %.2f ms\n", frame);
  std::printf("siege_frame_cpu %.2f ms\n", frameProcessor / static_cast<double>(frames.size()));
  std::printf("siege_first_frame %.1f ms\n", firstFrame);
  std::printf("siege_memory %.1f MiB\n", ResidentMiB());
  std::printf("siege_live_monsters %d count\n", live);
  std::fflush(stdout);
}

// A night fight in a real zone with the full squad, a hundred live monsters and the field's overlays and controls.
// The steps are timed without drawing; the frames are drawn at 1280 x 720. Then a crowd of a thousand shows how the
// step grows with the fight.
void Siege(benchmark::State& state) {
  BenchEngine engine;
  Screen::SetSize(1280, 720);
  PrepareSave();
  // As the game starts: the loading scene applies the graphics level and makes the managers, and the title, once it
  // invites a touch, is touched.
  Scene::Load("Load");
  const std::string invitation = STRING::Get("TXT_INTRO_TOUCH");
  for (int frame = 0; frame < 60 * 60 && !GuiProbe::Shows(invitation); ++frame) engine.Step();
  if (!GuiProbe::Shows(invitation)) return state.SkipWithError("the title never invited a touch");
  Input::PressFinger(0, GuiProbe::Locate("UIWindowIntroMain/Start"));
  engine.Step();
  Input::ReleaseFinger(0);
  for (int frame = 0; frame < 60 * 60 && !(WorldMain::IsValid() && WorldMain::Inst()->IsStart); ++frame) engine.Step();
  if (!WorldMain::IsValid() || !WorldMain::Inst()->IsStart) return state.SkipWithError("the world did not start");
  SiegeRing siege;
  siege.Besiege(kMonsters);
  if (UIWindowControl::This) UIWindowControl::This->IsPressShoot = true;
  MeanStep(engine, siege, 180);
  // DUSKWARD_SIEGE_CROWD_ONLY goes straight to the comparison of the crowds, which is where a change to the step shows.
  if (std::getenv("DUSKWARD_SIEGE_CROWD_ONLY")) {
    for (auto _ : state) {
    }
  } else {
    MeasureTheFight(state, engine, siege);
  }

  // The same stretch of a fight, from the first second after the rings close in, with a hundred and with a thousand:
  // the least of three tries of each, as other work on the machine only ever adds.
  // DUSKWARD_SIEGE_TRIES=1 makes it short enough to count under a simulator of the caches.
  const char* tries = std::getenv("DUSKWARD_SIEGE_TRIES");
  const int attempts = tries ? std::max(std::atoi(tries), 1) : 3;
  const auto fresh = [&](int monsters) {
    double least = Math::Infinity;
    for (int attempt = 0; attempt < attempts; ++attempt) {
      CharManager::ClearAllEnemys();
      siege.Besiege(monsters);
      MeanStep(engine, siege, 60);
      least = std::min(least, MeanStep(engine, siege, 300));
      PrintFingerprint(monsters == kMonsters ? "hundred" : "thousand");
    }
    return least;
  };
  const double hundred = fresh(kMonsters);
  const double thousand = fresh(kCrowd);
  std::printf("siege_step_mean_crowd %.3f ms\n", thousand);
  std::printf("siege_crowd_live_monsters %d count\n", LiveMonsters());
  std::printf("siege_scaling %.2f ratio\n", thousand / hundred);
  std::fflush(stdout);
}
BENCHMARK(Siege)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
