#pragma once

#include <cstdint>

// The one source of time, in seconds unless named otherwise. It moves only when the engine steps a frame, so a
// test can run faster than real time. "Real" time ignores the time scale.
namespace Clock {

inline constexpr float StepLength = 1.0f / 60;

// Scaled; StepLength while a physics step runs.
float Delta();
float RealDelta();
float SmoothDelta();
// Since start-up.
float Now();
float RealNow();
double PreciseNow();
double PreciseRealNow();
int Frame();

float Scale();
// Takes effect from the next frame.
void SetScale(float scale);
int TargetRate();
void SetTargetRate(int framesPerSecond);

// Milliseconds since 1970 UTC: the start time plus real time.
int64_t UtcMs();
// How far local time is ahead of UTC at that moment.
int64_t LocalOffsetMs(int64_t utcMs);

// For the frame loop.
void Reset(int64_t startUtcMs);
void BeginFrame(double realSeconds);
// Begins the next physics step that this frame owes; false when there is none left.
bool TakePhysicsStep();

}  // namespace Clock
