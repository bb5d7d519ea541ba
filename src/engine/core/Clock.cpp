/*
 * Holds the engine's time in one state, whose clocks advance only in BeginFrame. Each frame needs
 * BeginFrame and then TakePhysicsStep until it returns false: that last call also clears
 * InPhysicsStep, without which Delta would go on giving the step's length.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <ctime>

namespace {

// After a stall the game loses the time rather than jumping ahead by it.
constexpr double LongestFrame = 0.25;
// Frames of exactly one step must not alternate between no step and two through rounding.
constexpr double StepTolerance = 1e-6;

struct State {
  int64_t StartUtcMs = 0;
  double Now = 0, RealNow = 0, OwedToPhysics = 0;
  float Delta = 0, RealDelta = 0, SmoothDelta = 0, Scale = 1;
  int Frame = 0, TargetRate = 60;
  bool InPhysicsStep = false;
} state;

}  // namespace

namespace Clock {

float Delta() { return state.InPhysicsStep ? StepLength : state.Delta; }
float RealDelta() { return state.RealDelta; }
float SmoothDelta() { return state.SmoothDelta; }
float Now() { return static_cast<float>(state.Now); }
float RealNow() { return static_cast<float>(state.RealNow); }
double PreciseNow() { return state.Now; }
double PreciseRealNow() { return state.RealNow; }
int Frame() { return state.Frame; }
float Scale() { return state.Scale; }
// A negative or NaN scale becomes 0, which stops game time.
void SetScale(float scale) { state.Scale = scale > 0 ? scale : 0; }
int TargetRate() { return state.TargetRate; }
void SetTargetRate(int framesPerSecond) { state.TargetRate = std::max(framesPerSecond, 1); }
int64_t UtcMs() { return state.StartUtcMs + static_cast<int64_t>(state.RealNow * 1000); }

int64_t LocalOffsetMs(int64_t utcMs) {
  const std::time_t moment = utcMs / 1000;
  std::tm local{};
  return localtime_r(&moment, &local) ? int64_t{local.tm_gmtoff} * 1000 : 0;
}

void Reset(int64_t startUtcMs) { state = {.StartUtcMs = startUtcMs}; }

void BeginFrame(double realSeconds) {
  const double played = std::min(realSeconds, LongestFrame), scaled = played * state.Scale;
  ++state.Frame;
  // Real time takes a stall whole, game time only the capped part: a 2 s frame at scale 1 adds 2
  // to RealNow but 0.25 to Now, and owes physics 15 steps.
  state.RealNow += realSeconds;
  state.Now += scaled;
  state.OwedToPhysics += scaled;
  state.RealDelta = static_cast<float>(played);
  const bool wasStill = state.Delta == 0;
  state.Delta = static_cast<float>(scaled);
  // Jumps to the new delta when time starts or stops, and otherwise goes a fifth of the way: from
  // 0.016 towards 0.026 gives 0.018.
  state.SmoothDelta += (state.Delta - state.SmoothDelta) * (wasStill || scaled == 0 ? 1.0f : 0.2f);
}

bool TakePhysicsStep() {
  constexpr double Step = 1.0 / 60;
  state.InPhysicsStep = state.OwedToPhysics >= Step - StepTolerance;
  // What is short of a step stays owed to later frames.
  if (state.InPhysicsStep) state.OwedToPhysics -= Step;
  return state.InPhysicsStep;
}

}  // namespace Clock
