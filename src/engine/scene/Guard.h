#pragma once

class Entity;

// Logs the exception being handled as an error, with the place of `owner` (which may be null) in the scene.
void ReportCaught(const Entity* owner, const char* during);

// Runs game code on the engine's behalf: whatever it throws is logged, and the game carries on.
template <class Work>
void Guard(const Entity* owner, const char* during, Work&& work) {
  try {
    work();
  } catch (...) {
    ReportCaught(owner, during);
  }
}
