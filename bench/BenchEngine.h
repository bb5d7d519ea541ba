#pragma once

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "support/ScratchFolder.h"

// A headless engine on a throw-away profile, for the length of one benchmark. Each benchmark prints its time, and each
// of its counters, as one "name value unit" line.
class BenchEngine {
 public:
  void Step(bool draw = false) { engine.Step(1.0 / 60, draw); }

 private:
  ScratchFolder profile;
  Engine engine{
      {.ContentFolder = Engine::DefaultContentFolder(), .ProfileFolder = profile.Path(), .Headless = true, .Seed = 1}};
};
