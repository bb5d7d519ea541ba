#include "engine/Engine.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <random>
#include <thread>

#include "engine/anim/SkeletonView.h"
#include "engine/anim/Tween.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/physics/TriggerWorld.h"
#include "engine/render/Renderer.h"
#include "engine/services/Services.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Resources.h"
#include "engine/system/Device.h"
#include "engine/system/Display.h"

namespace {

using Stopwatch = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr Duration PausedPollTime{0.05};

volatile std::sig_atomic_t isQuitting = 0;
std::string stopReason;

int64_t NowUtcMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Pictures pass through several large buffers on their way to the card (the file, its decoded pixels, the upload), and
// the software renderer keeps its textures in main memory. By default the C library raises its threshold for handing
// such blocks straight back to the system each time one is freed, so that later pictures settle in the heap and stay
// resident when freed: a fixed threshold keeps every block above a mebibyte out of the heap. Fixing it also fixes the
// amount of free space that the heap keeps at its end, which must hold a frame's passing buffers, or the heap would
// shrink and grow again every frame.
void KeepLargeBlocksOutOfTheHeap() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
}

Duration FrameTime() { return Duration(1.0 / (Clock::TargetRate() > 0 ? Clock::TargetRate() : 60)); }

}  // namespace

Engine::Engine(const EngineOptions& options) {
  KeepLargeBlocksOutOfTheHeap();
  isQuitting = 0;
  stopReason.clear();
  if (options.QuitsOnSignals) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { Quit(); });
  }
  Clock::Reset(options.StartUtcMs.value_or(NowUtcMs()));
  Rng::Seed(options.Seed ? *options.Seed : std::random_device()());
  Resources::Open(options.ContentFolder);
  Profile::Open(options.ProfileFolder);
  try {
    Display::Resize(options.Size);
    if (!options.Headless) {
      Display::OpenWindow(options.Title, options.Fullscreen);
      Mixer::OpenDevice();
    }
    if (options.Offline) Device::SetReachability(Device::Network::None);
  } catch (...) {
    ShutDown();
    throw;
  }
}

Engine::~Engine() {
  Scene::SendAppQuits();
  ShutDown();
}

void Engine::ShutDown() {
  Scene::Clear();
  Mixer::Close();
  PerRunBase::ResetAll();
  Profile::Close();
}

void Engine::Step(double seconds, bool draw) {
  Clock::BeginFrame(seconds);
  Input::BeginFrame();
  Services::Update();
  Scene::RunStarts();
  while (Clock::TakePhysicsStep()) {
    Scene::RunPhysicsHooks();
    TriggerWorld::Step();
    Routines::AfterPhysicsStep();
  }
  Scene::RunFrameHooks();
  Routines::AfterEachFrame();
  Tween::UpdateAll();
  SkeletonView::UpdateAll();
  Scene::RunAfterFrameHooks();
  Mixer::Update();
  if (draw) Renderer::DrawFrame();
  Routines::AtEndOfFrame();
  Scene::FinishFrame();
}

void Engine::Run(std::optional<int> frames) {
  Stopwatch::time_point lastFrame = Stopwatch::now(), due = lastFrame;
  while (!isQuitting && frames.value_or(1) > 0) {
    const Display::Events events = Display::Poll();
    if (events.WantsToClose) Quit();
    if (events.Minimized) SetPaused(*events.Minimized);
    if (isPaused) {
      std::this_thread::sleep_for(PausedPollTime);
      continue;
    }
    if (frames) --*frames;
    if (!Display::HasWindow()) {
      Step(FrameTime().count(), false);
      continue;
    }
    const Stopwatch::time_point now = Stopwatch::now();
    Step(Duration(now - std::exchange(lastFrame, now)).count(), true);
    // A late frame is not made up for by hurrying the next ones.
    due = std::max(due + std::chrono::duration_cast<Stopwatch::duration>(FrameTime()), Stopwatch::now());
    std::this_thread::sleep_until(due);
  }
  if (!stopReason.empty()) throw std::runtime_error(std::exchange(stopReason, {}));
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(isPaused, paused) == paused) return;
  if (paused) Input::CancelAll();
  Mixer::Suspend(paused);
  Scene::SendAppPaused(paused);
  if (paused) Preferences::Flush();
}

void Engine::Quit() { isQuitting = 1; }

bool Engine::IsQuitting() { return isQuitting != 0; }

void Engine::Stop(std::string reason) {
  stopReason = std::move(reason);
  Quit();
}

std::string Engine::DefaultContentFolder() {
  const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto installed = programs.parent_path() / "share/duskward";
  return std::filesystem::exists(programs / "content") || !std::filesystem::exists(installed) ? programs / "content"
                                                                                              : installed;
}
